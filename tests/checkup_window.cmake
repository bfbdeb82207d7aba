# The checkup window is tested on the two screens of the full-screen window's test: a 1280 x 1024
# primary and an 800 x 600 one at two device pixels per point.
set_tests_properties(checkup_window_test PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/two_screens.json;QT_SCREEN_SCALE_FACTORS=second=2;CALVORIN_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
