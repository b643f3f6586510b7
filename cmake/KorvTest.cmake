# The sanitizers stop at the first report; allocations that system libraries keep for the life of
# the process are not leaks of ours.
set(KORV_SANITIZER_ENV
    "ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/scripts/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")

# korv_add_test(<name> SOURCES <files...> [LIBS <targets...>])
# One GoogleTest executable run by ctest under the offscreen Qt platform, with the run folder and
# the source folder in its environment so that tests can reach the generated pictures, the solver
# and their fixtures.
function(korv_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KORV_RUN_DIR=${KORV_RUN_DIR};KORV_SOURCE_DIR=${PROJECT_SOURCE_DIR};${KORV_SANITIZER_ENV}"
        TIMEOUT 600)
    if(TARGET korv_images)
        add_dependencies(${name} korv_images)
    endif()
endfunction()
