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
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KORV_RUN_DIR=${KORV_RUN_DIR};KORV_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
        TIMEOUT 600)
    if(TARGET korv_images)
        add_dependencies(${name} korv_images)
    endif()
endfunction()
