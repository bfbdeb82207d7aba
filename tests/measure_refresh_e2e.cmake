# calvorin --measure-refresh on a headless Wayland compositor and a virtual X server
# (scripts/packages/motion.txt, e2e.txt).
add_test(NAME measure_refresh_e2e COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run_measure_refresh.sh
  $<TARGET_FILE:calvorin>)
set_tests_properties(measure_refresh_e2e PROPERTIES TIMEOUT 120)
