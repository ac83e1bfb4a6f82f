# Compiler warnings of the project's own code. Every library, program and
# plug-in links orv_warnings, every target under tests/ the milder
# orv_test_warnings (orv_link_warnings, called once the whole tree is known,
# links them). ORV_WERROR turns every warning into an error: the test build,
# which CI runs, sets it (scripts/build.sh --tests).
include_guard(GLOBAL)

option(ORV_WERROR "Treat compiler warnings as errors" OFF)

# -Wall -Wextra, and for the product's code the shadow and conversion
# warnings too: they found a value that wraps, nested callbacks that reuse
# their outer callback's parameter names and locals that hide another, at the
# price of renaming constructor parameters that match their member.
# Left out: -Wmissing-field-initializers, which reports every aggregate whose
# trailing members keep their default member initialisers, the way the
# records and the tables of cases are written on purpose.
add_library(orv_warnings INTERFACE)
target_compile_options(orv_warnings INTERFACE
    -Wall -Wextra -Wshadow -Wconversion -Wsign-conversion
    -Wno-missing-field-initializers
    $<$<BOOL:${ORV_WERROR}>:-Werror>)

# Tests: -Wall -Wextra. Left out besides: -Wdangling-else, which GCC 12 reports
# for every unbraced `if (...) EXPECT_...(...);` although GoogleTest's check
# macros close their own else.
add_library(orv_test_warnings INTERFACE)
target_compile_options(orv_test_warnings INTERFACE
    -Wall -Wextra
    -Wno-missing-field-initializers -Wno-dangling-else
    $<$<BOOL:${ORV_WERROR}>:-Werror>)

# The C++ that qmlcachegen writes for a QML module's views is Qt's code, not
# ours: it nests callbacks whose parameters repeat the enclosing function's
# (thousands of -Wshadow reports) and narrows list sizes to int. Its units
# compile without warnings, outside the unity batches: the only way to give
# them other options than the rest of their target. Each view's unit spends
# nearly all its time on the same Qt QML headers, so the views compile in
# batches of their own (ORV_QML_CACHE_BATCH_SIZE views to a unit, each view in
# its own namespace): a generated batch file includes them, and the views stay
# sources of the target, not compiled on their own, so that Qt's commands that
# write them still run before the batch compiles.
set(ORV_QML_CACHE_BATCH_SIZE 32 CACHE STRING "QML views of a target compiled in one unit")
function(orv_quiet_generated_qml target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(binary_dir ${target} BINARY_DIR)
    set(views)
    foreach(source IN LISTS sources)
        if(source MATCHES "/\\.rcc/qmlcache/.*\\.cpp$" AND NOT source MATCHES "_qmlcache_loader\\.cpp$")
            list(APPEND views ${source})
        endif()
    endforeach()
    list(LENGTH views count)
    if(count EQUAL 0)
        return()
    endif()
    set_source_files_properties(${views} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
    set(batch_index 0)
    set(content)
    set(in_batch 0)
    foreach(view IN LISTS views)
        string(APPEND content "#include \"${view}\"\n")
        math(EXPR in_batch "${in_batch} + 1")
        math(EXPR count "${count} - 1")
        if(in_batch EQUAL ORV_QML_CACHE_BATCH_SIZE OR count EQUAL 0)
            set(batch ${binary_dir}/${target}_qmlviews/batch_${batch_index}.cpp)
            file(CONFIGURE OUTPUT ${batch} CONTENT "${content}")
            target_sources(${target} PRIVATE ${batch})
            set_source_files_properties(${batch} TARGET_DIRECTORY ${target} PROPERTIES
                SKIP_UNITY_BUILD_INCLUSION ON COMPILE_OPTIONS -w)
            math(EXPR batch_index "${batch_index} + 1")
            set(content)
            set(in_batch 0)
        endif()
    endforeach()
endfunction()

# The targets defined in <dir> and in every folder below it.
function(orv_collect_targets out_var dir)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(child IN LISTS children)
        orv_collect_targets(child_targets ${child})
        list(APPEND targets ${child_targets})
    endforeach()
    set(${out_var} ${targets} PARENT_SCOPE)
endfunction()

# Whether <target> compiles a source of the source tree (not only code that
# Qt's tools generate into the build folder, such as a QML module's plug-in).
function(orv_compiles_own_sources out_var target)
    set(${out_var} FALSE PARENT_SCOPE)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    if(NOT sources)
        return()
    endif()
    foreach(source IN LISTS sources)
        if(source MATCHES "^\\$<" OR NOT source MATCHES "\\.(cpp|cxx|cc)$")
            continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
        cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${source} generated)
        cmake_path(IS_PREFIX CMAKE_SOURCE_DIR ${source} own)
        if(own AND NOT generated)
            set(${out_var} TRUE PARENT_SCOPE)
            return()
        endif()
    endforeach()
endfunction()

# Links the warnings into every target of the tree that compiles its own
# sources: targets defined below tests/ get orv_test_warnings, all others
# orv_warnings. Called once, at the end of the top CMakeLists.txt, so that no
# target can be added without them.
function(orv_link_warnings)
    if(ARGN)
        message(FATAL_ERROR "orv_link_warnings takes no arguments, got: ${ARGN}")
    endif()
    orv_collect_targets(targets ${CMAKE_SOURCE_DIR})
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
            continue()
        endif()
        orv_compiles_own_sources(own ${target})
        if(NOT own)
            continue()
        endif()
        get_target_property(source_dir ${target} SOURCE_DIR)
        set(tests_dir ${CMAKE_SOURCE_DIR}/tests)
        cmake_path(IS_PREFIX tests_dir ${source_dir} is_test)
        if(is_test)
            target_link_libraries(${target} PRIVATE orv_test_warnings)
        else()
            target_link_libraries(${target} PRIVATE orv_warnings)
            orv_quiet_generated_qml(${target})
        endif()
    endforeach()
endfunction()
