# The program on KDE's and GNOME's compositors: full screen 1:1 at scale 1.5 under KWin, and a
# life under mutter, at scale 1.5 where it takes one (scripts/packages/wayland.txt).
add_test(NAME wayland_desktops_e2e COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run_wayland_desktops_e2e.sh
  $<TARGET_FILE:calvorin> $<TARGET_FILE:calvorin-render>)
set_tests_properties(wayland_desktops_e2e PROPERTIES TIMEOUT 400)
