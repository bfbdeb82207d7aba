# The end-to-end test drives the real program under a virtual X server (scripts/packages/e2e.txt).
add_test(NAME e2e COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run_e2e.sh $<TARGET_FILE:calvorin>)
set_tests_properties(e2e PROPERTIES TIMEOUT 300)

# Full screen pixel for pixel on X11 at Qt's scale factors 1 and 1.5, and the monitor options.
add_test(NAME e2e_monitors_x11
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run_monitors_x11.sh $<TARGET_FILE:calvorin> $<TARGET_FILE:calvorin-render>)
set_tests_properties(e2e_monitors_x11 PROPERTIES TIMEOUT 300)
