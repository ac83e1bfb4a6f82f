# Sanitizer builds: ORV_SANITIZE lists the sanitizers every target of the tree
# is compiled and linked with, separated by commas: address and undefined
# together (the whole suite), or thread (the driver's programs: Qt itself is
# not instrumented, so elsewhere its own synchronisation shows as races).
# Undefined behaviour stops the program, so a test that meets it fails; GCC's
# "undefined" leaves out float-cast-overflow, which is added.
# tests/sanitizers/lsan.supp names the toolkit's own leaks (scripts/test.sh
# hands it to LeakSanitizer).
# ORV_SANITIZE_XVFB_ENVIRONMENT holds what the tests that run under Xvfb add to
# their environment in such a build (empty otherwise), and
# ORV_SANITIZE_TEST_ENVIRONMENT what every GoogleTest program adds;
# ORV_TEST_TIMEOUT_FACTOR multiplies every test's time-out
# (orv_scaled_test_timeout), ORV_TEST_MEMORY_FACTOR the memory a test lets a
# step take (the sanitizers' shadow memory counts in a process's size).
include_guard(GLOBAL)

set(ORV_SANITIZE "" CACHE STRING "Sanitizers to build with: address,undefined or thread")
# The sanitizers slow the programs down three- to fivefold: under
# address,undefined the screenshot scenario took 105 to 150 s instead of some
# 30 s, close to its time-out of 180 s.
set(ORV_TEST_TIMEOUT_FACTOR 1)
if(ORV_SANITIZE)
    set(ORV_TEST_TIMEOUT_FACTOR 3)
endif()
# ThreadSanitizer maps shadow and meta memory for every page the program
# touches, several times the page's size; AddressSanitizer keeps freed blocks
# in quarantine.
set(ORV_TEST_MEMORY_FACTOR 1)
if(ORV_SANITIZE MATCHES "thread")
    set(ORV_TEST_MEMORY_FACTOR 8)
elseif(ORV_SANITIZE MATCHES "address")
    set(ORV_TEST_MEMORY_FACTOR 3)
endif()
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

# Mesa unloads its software OpenGL driver when a program closes its X display.
# LeakSanitizer then finds the driver's blocks that live until the end under an
# unknown module, where the driver's suppression cannot name them. Programs
# under Xvfb therefore keep the driver loaded from their start; the driver then
# comes before the sanitizer's runtime, which AddressSanitizer has to be told.
set(ORV_SANITIZE_XVFB_ENVIRONMENT "")
if("address" IN_LIST orv_sanitizers)
    find_file(ORV_MESA_SOFTWARE_DRIVER swrast_dri.so
        PATHS /usr/lib/${CMAKE_CXX_LIBRARY_ARCHITECTURE}/dri NO_DEFAULT_PATH)
    if(ORV_MESA_SOFTWARE_DRIVER)
        set(ORV_SANITIZE_XVFB_ENVIRONMENT
            LD_PRELOAD=${ORV_MESA_SOFTWARE_DRIVER} ASAN_OPTIONS=verify_asan_link_order=0)
    endif()
endif()

# Under ThreadSanitizer every test program preloads tests/sanitizers/'
# orv_tsan_plain_clone, which turns Qt's clone(CLONE_VM | CLONE_VFORK) of a
# child process into a plain fork that ThreadSanitizer follows: its clone
# interceptor would otherwise run a forked child's bookkeeping in the parent's
# own memory, and every later access of the parent shows as a race.
set(ORV_SANITIZE_TEST_ENVIRONMENT "")
set(ORV_TSAN_PRELOAD_DIR ${CMAKE_BINARY_DIR}/sanitizers)
if("thread" IN_LIST orv_sanitizers)
    set(ORV_SANITIZE_TEST_ENVIRONMENT LD_PRELOAD=${ORV_TSAN_PRELOAD_DIR}/liborv_tsan_plain_clone.so)
endif()
