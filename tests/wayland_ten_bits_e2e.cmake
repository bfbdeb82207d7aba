# Ten bits a channel through the program's own sub-surface on a headless compositor that composes
# in 10 bits, at scale 1 and 1.5 (scripts/packages/wayland.txt).
add_test(NAME wayland_ten_bits_e2e COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run_wayland_ten_bits_e2e.sh
  $<TARGET_FILE:calvorin> $<TARGET_FILE:calvorin-render>)
set_tests_properties(wayland_ten_bits_e2e PROPERTIES TIMEOUT 300)
