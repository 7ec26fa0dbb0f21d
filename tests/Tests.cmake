include(GoogleTest)

# The models and shaders that only tests use.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests/data ${PROJECT_BINARY_DIR}/test-data SYMBOLIC)

sawline_sources(supportSources tests/support)
add_library(test_support OBJECT ${supportSources})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC engine GTest::gtest GTest::gmock ${HttpLib_LINK_LIBRARIES} OpenSSL::SSL)
set_source_files_properties(tests/support/TlsServer.cpp PROPERTIES COMPILE_OPTIONS "${HttpLib_CFLAGS}")
target_precompile_headers(test_support PRIVATE ${SAWLINE_COMMON_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)

# The game keeps process-wide state, so CTest gives every test a process of its own.
# Suites named Long... are play-throughs, which the sanitizer run leaves out.
function(sawline_tests name library)
    add_executable(${name} ${ARGN} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE test_support ${library})
    target_precompile_headers(${name} REUSE_FROM test_support)
    gtest_discover_tests(${name} TEST_FILTER "-Long*:*/Long*" NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60)
    gtest_discover_tests(${name} TEST_FILTER "Long*:*/Long*" NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS long)
endfunction()

sawline_sources(engineTests tests/engine)
sawline_tests(engine_tests engine ${engineTests})
# The window's tests hand it events as the desktop does, and read the window's pixels beyond the game.
target_link_libraries(engine_tests PRIVATE PkgConfig::SDL PkgConfig::GLES)

sawline_sources(coreTests tests/core)
sawline_tests(core_tests core ${coreTests})

# Every build compiles the fuzz targets and tests them. Only the fuzz preset builds the fuzzer's driver, which needs
# libFuzzer's coverage sections.
sawline_sources(fuzzSources tests/fuzz)
list(FILTER fuzzSources EXCLUDE REGEX "Test\\.cpp$")
set(fuzzDriver tests/fuzz/Fuzzer.cpp)
list(REMOVE_ITEM fuzzSources ${fuzzDriver})
sawline_library(fuzzing ${fuzzSources})
target_include_directories(fuzzing PUBLIC tests)
target_link_libraries(fuzzing PUBLIC tooling)
if(SAWLINE_FUZZ)
    sawline_executable(fuzzer ${fuzzDriver})
    target_link_libraries(fuzzer PRIVATE fuzzing)
    target_link_options(fuzzer PRIVATE -fsanitize=fuzzer)
endif()

sawline_sources(gameTests tests)
list(FILTER gameTests EXCLUDE REGEX "^tests/(engine|core|support|app/desktop)/")
list(REMOVE_ITEM gameTests ${fuzzSources})
list(REMOVE_ITEM gameTests ${fuzzDriver})
sawline_tests(game_tests fuzzing ${gameTests})

file(GLOB scenarios CONFIGURE_DEPENDS tests/scenarios/*.txt)
foreach(scenario IN LISTS scenarios)
    cmake_path(GET scenario STEM name)
    add_test(NAME Scenario.${name}
        COMMAND ${PROJECT_SOURCE_DIR}/tools/playtest/run-scenario.sh $<TARGET_FILE:playtest> ${scenario})
    if(name MATCHES "^long-")
        set_tests_properties(Scenario.${name} PROPERTIES LABELS long)
    endif()
endforeach()

# The real game in a real window, on a virtual X server that the test starts. It is skipped where there is none.
find_package(X11)
if(X11_FOUND AND TARGET sawline)
    add_executable(close-window tests/app/desktop/CloseWindow.cpp)
    target_link_libraries(close-window PRIVATE X11::X11)
    add_test(NAME Desktop.TheWindowTakesAClickAndClosesCleanly
        COMMAND ${PROJECT_SOURCE_DIR}/tests/app/desktop/desktop-window.sh
                $<TARGET_FILE:sawline> $<TARGET_FILE:playtest> $<TARGET_FILE:close-window>)
    set_tests_properties(Desktop.TheWindowTakesAClickAndClosesCleanly PROPERTIES SKIP_RETURN_CODE 77)
    add_test(NAME Desktop.ASecondStartOnTheSameFolderSaysSoAndEnds
        COMMAND ${PROJECT_SOURCE_DIR}/tests/app/desktop/second-start.sh
                $<TARGET_FILE:sawline> $<TARGET_FILE:close-window>)
    set_tests_properties(Desktop.ASecondStartOnTheSameFolderSaysSoAndEnds PROPERTIES SKIP_RETURN_CODE 77)
endif()
