# What nearly every file includes. It is compiled once, with the engine.
set(SAWLINE_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional>
    <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <boost/describe.hpp> <boost/mp11/algorithm.hpp> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Lists the sources under the given folders, so that a new file needs no entry anywhere.
function(sawline_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(sawline_library name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} STATIC ${ARGN} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_include_directories(${name} PUBLIC src)
    if(NOT name STREQUAL engine)
        target_precompile_headers(${name} REUSE_FROM engine)
    endif()
endfunction()

function(sawline_executable name)
    add_executable(${name} ${ARGN})
    target_precompile_headers(${name} REUSE_FROM engine)
endfunction()
