# calvorin --exercise on a virtual X server (scripts/packages/e2e.txt).
add_test(NAME exerciser_e2e COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run_exerciser_x11.sh $<TARGET_FILE:calvorin>)
set_tests_properties(exerciser_e2e PROPERTIES TIMEOUT 120)
