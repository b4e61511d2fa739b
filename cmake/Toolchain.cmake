set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Line tables are enough for a stack trace and keep the build quick.
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g1")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g1")
set(CMAKE_CXX_FLAGS_SANITIZE
    "-O1 -g1 -fsanitize=address,undefined -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")
# For the server's threads. Races are looked for in the server alone, as Qt is not built for it.
set(CMAKE_CXX_FLAGS_THREAD "-O1 -g1 -fsanitize=thread -fno-omit-frame-pointer")
set(CMAKE_EXE_LINKER_FLAGS_THREAD "-fsanitize=thread")
set(CMAKE_SHARED_LINKER_FLAGS_THREAD "-fsanitize=thread")

# Prices and damage are defined in 32-bit floats, so a fused multiply-add would change them.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# Clang blames every user of std::stable_sort for a deprecated call inside libstdc++ 12.
add_compile_options(-Wno-deprecated-declarations)

# Older GCC destroys lambdas and aggregates twice when they are made inside a co_await expression.
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC before 13 miscompiles coroutines. Build with Clang, as ./dev does.")
endif()

# The build system keeps precompiled headers fresh. Left to check them itself, Clang would refuse
# one that ccache brings from another checkout.
if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp" "SHELL:-Xclang -fno-validate-pch")
    # CMake's own spelling hides an absolute path from ccache. With its sources embedded, the
    # header still works when the checkout that made it is gone.
    set(CMAKE_CXX_COMPILE_OPTIONS_CREATE_PCH
        -Xclang -emit-pch -Xclang -fmodules-embed-all-files -include <PCH_HEADER> -x c++-header)
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
    # Under its usual name, `-include` would pick up the old one while making the new.
    set(CMAKE_PCH_EXTENSION .clang.pch)
endif()

find_program(MOLD mold)
if(MOLD AND NOT ANDROID)
    add_link_options(-fuse-ld=mold)
endif()

# Paths are made relative, so that several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
        CCACHE_DEPEND=1
        CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE})
endif()
