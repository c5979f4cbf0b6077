set(QUENDRIX_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Makes a target whose only job is to hold a precompiled header for others to reuse.
function(quendrix_precompiled_header name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${QUENDRIX_COMMON_HEADERS} ${ARGN})
endfunction()

quendrix_precompiled_header(common_headers)

# Collects the sources below the given folders.
function(quendrix_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# quendrix_layer(<name> [FOLDERS ...] [ABOVE <layers it may call>] [USES <libraries, kept out of its headers>])
function(quendrix_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;ABOVE;USES")
    if(NOT layer_FOLDERS)
        set(layer_FOLDERS ${name})
    endif()
    quendrix_sources(sources ${layer_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${layer_ABOVE} PkgConfig::Fmt PRIVATE ${layer_USES})
    target_precompile_headers(${name} REUSE_FROM common_headers)
    target_sources(${name} PRIVATE ${PROJECT_BINARY_DIR}/common_headers.cpp)
endfunction()
