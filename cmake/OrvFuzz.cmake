# Coverage-guided fuzz targets (tests/fuzz/): ORV_FUZZ=ON builds them as
# libFuzzer programs, which needs clang with libFuzzer (Debian's clang-16 and
# libfuzzer-16-dev: CMAKE_CXX_COMPILER=clang++-16). Every target of the tree
# is then compiled with the fuzzer's coverage instrumentation and with
# AddressSanitizer and UndefinedBehaviorSanitizer, so that a memory fault or
# undefined behaviour stops the run with the input that caused it; only the
# fuzz programs link libFuzzer's main. docs/development.md tells how to run them.
include_guard(GLOBAL)

option(ORV_FUZZ "Build the fuzz targets in tests/fuzz (clang with libFuzzer)" OFF)
if(ORV_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "ORV_FUZZ needs clang with libFuzzer (CMAKE_CXX_COMPILER=clang++-16)")
    endif()
    if(ORV_SANITIZE)
        message(FATAL_ERROR "ORV_FUZZ brings its own sanitizers: leave ORV_SANITIZE empty")
    endif()
    set(orv_fuzz_sanitizers address,undefined,float-cast-overflow)
    add_compile_options(-fsanitize=fuzzer-no-link,${orv_fuzz_sanitizers}
        -fno-sanitize-recover=${orv_fuzz_sanitizers} -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${orv_fuzz_sanitizers})
    # libstdc++ 12 offers std::expected only above the concepts level 202002,
    # which clang announces from version 19 on; clang 16 already implements
    # what <expected> needs of it (conditionally trivial special members).
    if(CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
        add_compile_options(-U__cpp_concepts -D__cpp_concepts=202002L)
    endif()
endif()
