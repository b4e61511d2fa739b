# Sets `result` to the sources and headers below the given folders. A new file needs no listing.
function(torchtown_sources result)
    set(patterns)
    foreach(folder IN LISTS ARGN)
        list(APPEND patterns ${folder}/*.cpp ${folder}/*.h)
    endforeach()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Precompiles the standard headers that nearly every file needs, and any others that are named.
function(torchtown_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
        <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> ${ARGN})
endfunction()

# Builds the tests in the current folder's `folder` into one program; each case is a CTest test.
function(torchtown_tests folder)
    torchtown_sources(sources ${folder})
    if(NOT sources)
        return()
    endif()
    set(target ${folder}-tests)
    add_executable(${target} ${sources})
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_options(${target} PRIVATE -O0)
    target_link_libraries(${target} PRIVATE test-main fmt::fmt ${ARGN})
    torchtown_precompile(${target} <gmock/gmock.h> <gtest/gtest.h>)
    gtest_discover_tests(${target}
        TEST_PREFIX ${folder}.
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 300)
endfunction()
