# A whole guided checkup of the real program under a virtual X server (scripts/packages/e2e.txt).
add_test(NAME checkup_e2e COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run_checkup_e2e.sh $<TARGET_FILE:calvorin>)
set_tests_properties(checkup_e2e PROPERTIES TIMEOUT 120)
