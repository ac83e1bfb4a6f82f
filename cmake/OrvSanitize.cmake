# Sanitizer builds: ORV_SANITIZE lists the sanitizers every target of the tree
# is compiled and linked with, separated by commas: address and undefined
# together (the whole suite), or thread (the driver's programs: Qt itself is
# not instrumented, so elsewhere its own synchronisation shows as races).
# Undefined behaviour stops the program, so a test that meets it fails; GCC's
# "undefined" leaves out float-cast-overflow, which is added.
# tests/sanitizers/lsan.supp names the toolkit's own leaks (scripts/test.sh
# hands it to LeakSanitizer).
include_guard(GLOBAL)

set(ORV_SANITIZE "" CACHE STRING "Sanitizers to build with: address,undefined or thread")
if(ORV_SANITIZE)
    string(REPLACE "," ";" orv_sanitizers "${ORV_SANITIZE}")
    foreach(sanitizer IN LISTS orv_sanitizers)
        if(NOT sanitizer MATCHES "^(address|undefined|thread)$")
            message(FATAL_ERROR "ORV_SANITIZE: unknown sanitizer '${sanitizer}' (address, undefined, thread)")
        endif()
    endforeach()
    if("thread" IN_LIST orv_sanitizers AND "address" IN_LIST orv_sanitizers)
        message(FATAL_ERROR "ORV_SANITIZE: thread cannot be combined with address")
    endif()
    set(orv_sanitize_flags -fsanitize=${ORV_SANITIZE} -fno-omit-frame-pointer)
    if("undefined" IN_LIST orv_sanitizers)
        list(APPEND orv_sanitize_flags -fsanitize=float-cast-overflow -fno-sanitize-recover=undefined,float-cast-overflow)
    endif()
    # GCC warns that ThreadSanitizer does not model std::atomic_thread_fence,
    # which Qt's headers use: a warning about Qt's code that -Werror would
    # turn into a failed build. What only such a fence orders may show as a
    # race in the reports.
    if("thread" IN_LIST orv_sanitizers AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-Wno-tsan)
    endif()
    add_compile_options(${orv_sanitize_flags})
    add_link_options(${orv_sanitize_flags})
endif()
