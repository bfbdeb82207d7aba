# The monitor list, the Monitor menu and its preference run on three offscreen screens
# (DP-1 1280 x 1024, the primary; HDMI-A-1 800 x 600 points at two pixels each, through Qt's
# scale factor for it as in pattern_window.cmake; HEADLESS-3 1280 x 800), with a configuration directory of their own that the tests empty first.
set_tests_properties(monitors_test PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/three_screens.json;QT_SCREEN_SCALE_FACTORS=HDMI-A-1=2;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/monitors_test_config;CALVORIN_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
target_link_libraries(monitors_test PRIVATE Qt6::GuiPrivate)
