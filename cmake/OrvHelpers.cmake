# Build helpers shared by every folder of the project.
include_guard(GLOBAL)
include(GoogleTest)

# "$<LINK_LIBRARY:ORV_KEEP_LINKED,lib>": links a shared library even though no
# symbol of it is referenced. The toolchain links with --as-needed, which
# would drop a library whose only work is done when it is loaded (a QML module
# that registers its types and resources through static initialisation).
set(CMAKE_LINK_LIBRARY_USING_ORV_KEEP_LINKED
    "LINKER:--push-state,--no-as-needed" "<LINK_ITEM>" "LINKER:--pop-state")
set(CMAKE_LINK_LIBRARY_USING_ORV_KEEP_LINKED_SUPPORTED TRUE)

# Stops with an error when a helper was given an argument it does not know,
# which cmake_parse_arguments(<prefix> ...) leaves in <prefix>_UNPARSED_ARGUMENTS:
# a misspelt keyword would otherwise pass for a value of the keyword before it
# or be dropped without a word.
macro(orv_refuse_unknown_arguments prefix)
    if(${prefix}_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "${CMAKE_CURRENT_FUNCTION}: unknown arguments: ${${prefix}_UNPARSED_ARGUMENTS}")
    endif()
endmacro()

# Every C++ source and header below <dir>, found anew when files are added.
# Folders named in EXCLUDE_DIRS (relative to <dir>) are left out.
function(orv_collect_sources out_var dir)
    cmake_parse_arguments(ARG "" "" "EXCLUDE_DIRS" ${ARGN})
    orv_refuse_unknown_arguments(ARG)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
        ${dir}/*.cpp ${dir}/*.h ${dir}/*.hpp)
    foreach(excluded IN LISTS ARG_EXCLUDE_DIRS)
        list(FILTER found EXCLUDE REGEX "^${dir}/${excluded}/")
    endforeach()
    set(${out_var} ${found} PARENT_SCOPE)
endfunction()

# Precompiled headers of the project's libraries: what nearly every unit of
# them includes. LOGGING adds spdlog for targets that log through libtessal
# (the driver logs through Qt's categories and never includes spdlog).
function(orv_precompile_common target)
    cmake_parse_arguments(ARG "LOGGING" "" "" ${ARGN})
    orv_refuse_unknown_arguments(ARG)
    set(headers
        <memory> <string> <string_view> <vector> <map> <optional> <functional>
        <QObject> <QString> <QVariant> <QList> <QHash>
        ${PROJECT_SOURCE_DIR}/foundation/util/fmtformat.h)
    if(ARG_LOGGING)
        list(APPEND headers <spdlog/spdlog.h>)
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# Adds every folder below <dir> that has a CMakeLists.txt, at any depth, so new
# test folders need no registration. Folders that a CMakeLists.txt already adds
# itself are skipped.
function(orv_add_subdirectories dir)
    cmake_parse_arguments(ARG "" "" "SKIP" ${ARGN})
    orv_refuse_unknown_arguments(ARG)
    file(GLOB children LIST_DIRECTORIES true ${dir}/*)
    list(SORT children)
    foreach(child IN LISTS children)
        if(NOT IS_DIRECTORY ${child} OR child IN_LIST ARG_SKIP)
            continue()
        endif()
        set(skip ${ARG_SKIP})
        if(EXISTS ${child}/CMakeLists.txt)
            add_subdirectory(${child})
            get_property(added DIRECTORY ${child} PROPERTY SUBDIRECTORIES)
            list(APPEND skip ${added})
        endif()
        orv_add_subdirectories(${child} SKIP ${skip})
    endforeach()
endfunction()

# The test programs' one precompiled header is the support library's
# (tests/support/CMakeLists.txt sees that flags and definitions match). The
# file of moc output that AUTOMOC adds to every program is left without it:
# for most programs that file is empty, and loading the header would cost
# more than compiling what moc wrote.
function(orv_reuse_test_pch name)
    target_precompile_headers(${name} REUSE_FROM orv_testsupport)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Test programs compile as few units as possible: each unit of a test program
# loads the large shared precompiled header and instantiates the record and
# container templates its tests use anew, so one unit per program (up to this
# many sources) costs far less than batches of 8. Keep test files unity-safe
# across the whole program.
set(ORV_TEST_UNITY_BATCH_SIZE 32 CACHE STRING "Sources per unity unit of a test program")

# AUTOMOC only for targets whose own sources need moc: without it a test
# program skips the moc scan of all its files and the extra unit of (empty)
# moc output. A target keeps AUTOMOC when a listed source or any source or
# header in its folder declares a Qt meta-object or includes moc output.
function(orv_automoc_only_when_needed target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    file(GLOB folder_files ${source_dir}/*.cpp ${source_dir}/*.h)
    foreach(source IN LISTS sources folder_files)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
        if(NOT EXISTS ${source} OR NOT source MATCHES "\\.(cpp|h|hpp)$")
            continue()
        endif()
        file(STRINGS ${source} meta LIMIT_COUNT 1
            REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|#include +[\"<](moc_[^\">]*|[^\">]*\\.moc)[\">]")
        if(meta)
            return()
        endif()
    endforeach()
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

# orv_scaled_test_timeout(<variable> <seconds>)
# Sets <variable> to a test's time-out: <seconds> times ORV_TEST_TIMEOUT_FACTOR,
# which a sanitizer build raises (cmake/OrvSanitize.cmake).
function(orv_scaled_test_timeout variable seconds)
    math(EXPR scaled "${seconds} * ${ORV_TEST_TIMEOUT_FACTOR}")
    set(${variable} ${scaled} PARENT_SCOPE)
endfunction()

# orv_add_test(<name> SOURCES ... [LINK ...] [LABELS ...] [TIMEOUT s]
#              [RESOURCE_LOCK ...] [ENVIRONMENT ...])
# A GoogleTest program in the test output folder. The test-support main gives
# each process its own temporary HOME and XDG folders, so `ctest -j` runs stay
# independent; the offscreen platform keeps GUI tests headless.
function(orv_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT"
        "SOURCES;LINK;LABELS;RESOURCE_LOCK;ENVIRONMENT" ${ARGN})
    orv_refuse_unknown_arguments(ARG)
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    orv_scaled_test_timeout(ARG_TIMEOUT ${ARG_TIMEOUT})
    if(NOT ARG_LABELS)
        set(ARG_LABELS unit)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ORV_TEST_BIN_DIR})
    target_link_libraries(${name} PRIVATE orv_testsupport ${ARG_LINK})
    orv_reuse_test_pch(${name})
    set_target_properties(${name} PROPERTIES UNITY_BUILD_BATCH_SIZE ${ORV_TEST_UNITY_BATCH_SIZE})
    orv_automoc_only_when_needed(${name})
    # The environment is a list itself: escape its separators so that it stays
    # one property value when the properties are passed on as a list.
    set(environment QT_QPA_PLATFORM=offscreen ${ARG_ENVIRONMENT})
    string(REPLACE ";" "\\;" environment "${environment}")
    # CMake 3.25's test discovery splits a list value of PROPERTIES into
    # separate arguments, which shifts every later property (labels, time-out,
    # resource lock) out of place. Further variables are therefore set by
    # running the program through `cmake -E env`; the property keeps one value.
    set(extra_environment ${ORV_SANITIZE_TEST_ENVIRONMENT} ${ARG_ENVIRONMENT})
    if(extra_environment)
        set_target_properties(${name} PROPERTIES
            CROSSCOMPILING_EMULATOR "${CMAKE_COMMAND};-E;env;${extra_environment}")
        set(environment QT_QPA_PLATFORM=offscreen)
    endif()
    set(props
        ENVIRONMENT "${environment}"
        LABELS "${ARG_LABELS}"
        TIMEOUT ${ARG_TIMEOUT})
    if(ARG_RESOURCE_LOCK)
        list(APPEND props RESOURCE_LOCK "${ARG_RESOURCE_LOCK}")
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        WORKING_DIRECTORY ${ORV_TEST_BIN_DIR}
        PROPERTIES ${props})
endfunction()

# orv_add_qml_test(<name> QML_DIR <dir> [SOURCES ...] [LINK ...] [TIMEOUT s]
#                  [ENVIRONMENT ...] [XVFB] [RUN_SERIAL])
# A Qt Quick Test program running every tst_*.qml in QML_DIR. The support
# main sets up temporary folders, the "qrc:/qt/qml" import path and the
# application's Qt Quick Controls configuration. Programs run offscreen on
# Qt Quick's software back-end, where shader effects draw nothing. With XVFB
# the program runs in a virtual X server with Mesa's software OpenGL, so that
# shader effects draw; one CTest lock keeps two such servers from starting
# together. RUN_SERIAL runs the program while no other test runs: views over
# simulated readers that start up under the driver's real reply time-outs,
# which a machine loaded by the rest of the suite can stretch.
function(orv_add_qml_test name)
    cmake_parse_arguments(ARG "XVFB;RUN_SERIAL" "QML_DIR;TIMEOUT" "SOURCES;LINK;ENVIRONMENT" ${ARGN})
    orv_refuse_unknown_arguments(ARG)
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    orv_scaled_test_timeout(ARG_TIMEOUT ${ARG_TIMEOUT})
    # The shared main (orv_qmltestmain) reads the program's name and test
    # folder from this generated source (declared in qmltestsetup.h). It
    # includes nothing and compiles on its own, without the precompiled
    # header, whose loading alone would take longer.
    set(naming_source ${CMAKE_CURRENT_BINARY_DIR}/${name}_qmltestnaming.cpp)
    file(CONFIGURE OUTPUT ${naming_source} CONTENT [=[
// Generated by orv_add_qml_test: the name and test folder of this program.
namespace orv::test {
extern const char* const qml_test_name;
extern const char* const qml_test_folder;
const char* const qml_test_name = "@name@";
const char* const qml_test_folder = "@ARG_QML_DIR@";
} // namespace orv::test
]=] @ONLY)
    set_source_files_properties(${naming_source} PROPERTIES
        SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON)
    add_executable(${name} ${ARG_SOURCES} ${naming_source})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ORV_TEST_BIN_DIR})
    target_link_libraries(${name} PRIVATE orv_qmltestsupport ${ARG_LINK})
    orv_reuse_test_pch(${name})
    set_target_properties(${name} PROPERTIES UNITY_BUILD_BATCH_SIZE ${ORV_TEST_UNITY_BATCH_SIZE})
    orv_automoc_only_when_needed(${name})
    if(ARG_XVFB)
        # -noreset as in orv_add_xvfb_test: no server reset between clients.
        add_test(NAME ${name}
            COMMAND xvfb-run -a -s "-noreset -screen 0 1280x1024x24" $<TARGET_FILE:${name}> -input ${ARG_QML_DIR}
            WORKING_DIRECTORY ${ORV_TEST_BIN_DIR})
        set(environment QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 ${ORV_SANITIZE_XVFB_ENVIRONMENT} ${ARG_ENVIRONMENT})
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "${environment}"
            RESOURCE_LOCK xvfb)
    else()
        add_test(NAME ${name} COMMAND ${name} -input ${ARG_QML_DIR}
            WORKING_DIRECTORY ${ORV_TEST_BIN_DIR})
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;${ARG_ENVIRONMENT}")
    endif()
    set_tests_properties(${name} PROPERTIES
        LABELS qml
        TIMEOUT ${ARG_TIMEOUT})
    if(ARG_RUN_SERIAL)
        set_tests_properties(${name} PROPERTIES RUN_SERIAL ON)
    endif()
endfunction()

# orv_add_test_objects(<name> SOURCES ... [LINK ...] [DEFINITIONS ...])
# Sources that several test programs share (fixtures, engine set-ups),
# compiled once as an object library. A program that names <name> under LINK
# gets its object files, each linked whole, so that static objects that
# register something always come along; LINK gives the libraries whose
# headers the sources include, passed on to the programs.
function(orv_add_test_objects name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINK;DEFINITIONS" ${ARGN})
    orv_refuse_unknown_arguments(ARG)
    add_library(${name} OBJECT ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
    if(ARG_DEFINITIONS)
        target_compile_definitions(${name} PRIVATE ${ARG_DEFINITIONS})
    endif()
endfunction()

# orv_test_with_driver_plugins(<test target> PLUGINS <plugin target>...)
# For a test program that loads driver plug-ins through liborvdevices' init(),
# which searches "devicedrivers" beside the executable: the program gets a
# folder of its own, <test bin>/<target>/, and each plug-in is copied into its
# "devicedrivers" subfolder whenever the plug-in changes. The shared test
# folder and the test drivers other programs load from it stay untouched.
function(orv_test_with_driver_plugins target)
    cmake_parse_arguments(ARG "" "" "PLUGINS" ${ARGN})
    orv_refuse_unknown_arguments(ARG)
    set(folder ${ORV_TEST_BIN_DIR}/${target})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${folder})
    foreach(plugin IN LISTS ARG_PLUGINS)
        # A stamp stands for the copy: OUTPUT takes no target expressions.
        set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_${plugin}_plugin.stamp)
        add_custom_command(OUTPUT ${stamp}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/devicedrivers
            COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${plugin}> ${folder}/devicedrivers/
            COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
            DEPENDS ${plugin}
            COMMENT "Copying ${plugin} beside ${target}"
            VERBATIM)
        add_custom_target(${target}_${plugin}_plugin DEPENDS ${stamp})
        add_dependencies(${target} ${target}_${plugin}_plugin)
    endforeach()
endfunction()

# orv_add_benchmark(<name> SOURCES ... [LINK ...])
# A benchmark program in the build's "bench" folder, linked with the small
# timing harness of bench/support. It is built, never registered as a test.
function(orv_add_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
    orv_refuse_unknown_arguments(ARG)
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
    target_link_libraries(${name} PRIVATE orv_benchsupport ${ARG_LINK})
endfunction()
