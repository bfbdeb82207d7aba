# The Wayland end-to-end test drives the real program on a headless compositor with three outputs
# (scripts/packages/wayland.txt) and compares its full-screen output with calvorin-render.
add_test(NAME wayland_e2e COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run_wayland_e2e.sh
  $<TARGET_FILE:calvorin> $<TARGET_FILE:calvorin-render>)
set_tests_properties(wayland_e2e PROPERTIES TIMEOUT 300)
