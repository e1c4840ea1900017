set(character_sets ${generated_dir}/Text/ascii.txt ${generated_dir}/Text/ascii_jis.txt)
add_custom_command(OUTPUT ${character_sets}
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/character_sets.py ${generated_dir}/Text
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/character_sets.py
    COMMENT "Writing the character sets")
list(APPEND generated ${character_sets})
