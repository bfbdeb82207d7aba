# The range of the broadcast bars is a preference of its own: these tests keep theirs in a
# configuration directory of their own, which they empty first.
set_tests_properties(video_levels_test PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/video_levels_test_config")
