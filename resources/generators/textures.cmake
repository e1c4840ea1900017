file(GLOB texture_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/drawing/*.py ${CMAKE_CURRENT_SOURCE_DIR}/Tsv/*.tsv)
set(textures_stamp ${CMAKE_CURRENT_BINARY_DIR}/textures.stamp)
add_custom_command(OUTPUT ${textures_stamp}
    COMMAND Python3::Interpreter -B ${CMAKE_CURRENT_LIST_DIR}/textures.py ${generated_dir}/Textures
    COMMAND ${CMAKE_COMMAND} -E touch ${textures_stamp}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/textures.py ${texture_sources}
    COMMENT "Drawing the picture families")
list(APPEND generated ${textures_stamp})
