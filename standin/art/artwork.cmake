# The stand-in's drawings are compiled into it, so that none of them ships with the app.

find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(generators ${PROJECT_SOURCE_DIR}/resources/generators)
file(GLOB artwork_sources CONFIGURE_DEPENDS ${generators}/drawing/*.py ${PROJECT_SOURCE_DIR}/resources/Tsv/*.tsv)
set(artwork ${CMAKE_CURRENT_BINARY_DIR}/artwork)
add_custom_command(OUTPUT ${artwork}.cpp
    COMMAND ${CMAKE_COMMAND} -E env PYTHONPATH=${generators}
            ${Python3_EXECUTABLE} -B ${CMAKE_CURRENT_LIST_DIR}/artwork.py ${artwork} ${artwork}.qrc
    COMMAND Qt6::rcc --name artwork ${artwork}.qrc -o ${artwork}.cpp
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/artwork.py ${CMAKE_CURRENT_LIST_DIR}/reward_materials.tsv ${artwork_sources}
    COMMENT "Drawing the stand-in's artwork")
target_sources(standin PRIVATE ${artwork}.cpp)
