# The entry point that every test program shares: it defaults the run and source folders to this
# build's and carries the sanitizer options, so a test started by hand behaves as under ctest.
add_library(korv_test_main STATIC "${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp")
target_link_libraries(korv_test_main PUBLIC GTest::gtest)
target_compile_definitions(korv_test_main PRIVATE
    KORV_TEST_RUN_DIR="${KORV_RUN_DIR}"
    KORV_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# korv_add_test(<name> SOURCES <files...> [LIBS <targets...>])
# One GoogleTest executable run by ctest under the offscreen Qt platform; tests reach the generated
# pictures, the solver and their fixtures through KORV_RUN_DIR and KORV_SOURCE_DIR.
function(korv_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} korv_test_main Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
    if(TARGET korv_images)
        add_dependencies(${name} korv_images)
    endif()
endfunction()
