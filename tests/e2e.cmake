# The end-to-end test drives the real program under a virtual X server (scripts/packages/e2e.txt).
add_test(NAME e2e COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run_e2e.sh $<TARGET_FILE:calvorin>)
set_tests_properties(e2e PROPERTIES TIMEOUT 300)
