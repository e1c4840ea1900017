# The headers that nearly every source needs, compiled once for each target.
set(VELMOR_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <ranges> <set> <span>
    <unordered_map> <vector> <QByteArray> <QDateTime> <QHash> <QPointer> <QString> <QStringList> <QVariant>)
set(VELMOR_ENGINE_HEADERS
    <platform/codec/Json.h> <platform/core/Log.h> <platform/engine/SingletonBehavior.h> <platform/engine/Widget.h>)
set(VELMOR_SCREEN_HEADERS
    ${VELMOR_ENGINE_HEADERS} <framework/loaders/RemoteImage.h> <framework/overlay/LoadingView.h>
    <framework/popup/TextPopup.h> <model/UserBasic.h> <model/store/DatabaseModel.h> <platform/engine/Child.h>
    <screens/shell/VelmorSceneControllerWithPager.h> <server/Api.h>)

# Lets `target` and its users include "<folder>/..." and nothing else of the source tree, so that an include which
# points up a layer does not compile.
function(velmor_expose_folder target folder)
    set(view ${CMAKE_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${view})
endfunction()

# Makes the library `name` of every source in the top-level folder of that name, but for a main.cpp and the folders
# named APART, which are libraries of their own.
function(velmor_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ABOVE;PRECOMPILE;APART")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    foreach(folder IN LISTS arg_APART)
        list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${name}/${folder}/")
    endforeach()
    add_library(${name} STATIC ${sources})
    velmor_expose_folder(${name} ${name})
    target_link_libraries(${name} PUBLIC Qt6::Core ${arg_ABOVE})
    target_precompile_headers(${name} PRIVATE ${VELMOR_COMMON_HEADERS} ${arg_PRECOMPILE})
endfunction()
