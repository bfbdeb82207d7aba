# Full screen in the output's own pixels at fractional scales on a headless compositor, through
# the program's own sub-surface (scripts/packages/wayland.txt).
add_test(NAME wayland_native_e2e COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run_wayland_native_e2e.sh
  $<TARGET_FILE:calvorin> $<TARGET_FILE:calvorin-render>)
set_tests_properties(wayland_native_e2e PROPERTIES TIMEOUT 400)
