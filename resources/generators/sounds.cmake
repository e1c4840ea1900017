# The app's music and effects are synthesised. The stand-in links the same library for the tracks that it serves.

add_library(synth STATIC generators/synth/Arranger.cpp generators/synth/Songs.cpp generators/synth/Sound.cpp)
target_include_directories(synth PUBLIC generators)
# Every build and many tests wait for it, so it is optimised in debug builds too.
target_compile_options(synth PRIVATE -O2 -fno-sanitize=all)

add_executable(velmor-synth generators/synth/main.cpp)
target_link_libraries(velmor-synth PRIVATE synth)

set(stamp ${CMAKE_CURRENT_BINARY_DIR}/sounds.stamp)
add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${generated_dir}/audio
    COMMAND velmor-synth ${generated_dir}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS velmor-synth
    COMMENT "Synthesising music and sound effects")
list(APPEND generated ${stamp})
