# Every monitor at once on a headless Wayland compositor with three outputs
# (scripts/packages/wayland.txt): each output pixel for pixel like calvorin-render at its size.
add_test(NAME every_monitor_e2e COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run_every_monitor_wayland.sh
  $<TARGET_FILE:calvorin> $<TARGET_FILE:calvorin-render>)
set_tests_properties(every_monitor_e2e PROPERTIES TIMEOUT 300)
