# The desktop's screen saver service is stood in for on a session bus of the test's own
# (dbus-daemon, scripts/packages/idle.txt), on two offscreen screens.
target_link_libraries(idle_inhibitor_test PRIVATE Qt6::DBus)
set_tests_properties(idle_inhibitor_test PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/two_screens.json;QT_SCREEN_SCALE_FACTORS=second=2")
