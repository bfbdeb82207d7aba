# The pixel exerciser runs on two offscreen screens, the second at two device pixels per point,
# with a configuration directory of its own that the tests empty first.
set_tests_properties(exerciser_test PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/two_screens.json;QT_SCREEN_SCALE_FACTORS=second=2;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/exerciser_test_config;CALVORIN_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
