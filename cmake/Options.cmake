# GCC 12 frees a temporary lambda or aggregate inside co_await twice, and says nothing.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
    message(FATAL_ERROR "Sawline needs Clang 16 or newer: other compilers miscompile its coroutines.")
endif()

option(SAWLINE_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(SAWLINE_FUZZ "Measure coverage for libFuzzer, and build the fuzzer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Prices and hit points are rounded from float products, so every step must round the same way everywhere.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers -Werror)
# Clang 19 blames its callers for a deprecated function that libstdc++ 12 uses inside std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL)

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

if(SAWLINE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(SAWLINE_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link -fsanitize-coverage-ignorelist=${PROJECT_SOURCE_DIR}/cmake/Unmeasured.txt)
endif()
