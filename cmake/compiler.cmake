if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
    message(FATAL_ERROR "Quendrix needs clang 16 or later: g++ 12 silently miscompiles coroutines. "
                        "Run 'make build', or configure with '--preset release'.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wshadow -Wsuggest-override -Wimplicit-fallthrough -Werror
                    -Wno-missing-field-initializers)
# A seed must give the same match on every machine, so no fused multiply-add.
add_compile_options(-ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED FMT_SHARED)

if(QUENDRIX_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(QUENDRIX_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# A library named by a package's flags but never called, such as the physics library's soft bodies, is not loaded:
# each library loaded costs its relocated pages and its start-up whether used or not.
add_link_options(-Wl,--as-needed)

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
    # Every page of the game's code is resident once it runs, so functions compiled alike (templates over types of
    # one layout, most of them) are kept once: 0.3 MB less code. Only those whose address is never taken are folded,
    # as clang marks them. Not with the sanitizers, whose objects this linker's folding crashes on.
    if(NOT QUENDRIX_SANITIZE)
        add_link_options(-Wl,--icf=safe)
    endif()
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/tools/cached-compile ${PROJECT_SOURCE_DIR})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
