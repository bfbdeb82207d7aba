# The end-to-end test drives the real program under a virtual X server (scripts/packages/e2e.txt).
add_test(NAME e2e COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run_e2e.sh $<TARGET_FILE:calvorin>)
set_tests_properties(e2e PROPERTIES TIMEOUT 300)

# Full screen pixel for pixel on X11 at Qt's scale factors 1 and 1.5, and the monitor options.
add_test(NAME e2e_monitors_x11
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run_monitors_x11.sh $<TARGET_FILE:calvorin> $<TARGET_FILE:calvorin-render>)
set_tests_properties(e2e_monitors_x11 PROPERTIES TIMEOUT 300)

# Ten bits per channel reach an X server of depth 30, full screen and in the window; eight at
# depth 24. ten_bits_check reads xwd's screenshots (scripts/packages/e2e.txt).
add_executable(ten_bits_check ${CMAKE_CURRENT_SOURCE_DIR}/e2e/ten_bits_check.cpp)
target_link_libraries(ten_bits_check PRIVATE calvorin_surfaces)
add_test(NAME e2e_ten_bits_x11
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run_ten_bits_x11.sh $<TARGET_FILE:calvorin> $<TARGET_FILE:ten_bits_check>)
set_tests_properties(e2e_ten_bits_x11 PROPERTIES TIMEOUT 400)
