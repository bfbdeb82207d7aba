# The tests a user steers and the slideshow, full screen on a virtual X server (scripts/packages/e2e.txt).
add_test(NAME steered_e2e COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run_steered_x11.sh $<TARGET_FILE:calvorin>)
set_tests_properties(steered_e2e PROPERTIES TIMEOUT 170)
