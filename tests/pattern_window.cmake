# The full-screen window is tested on two screens: a 1280 x 1024 primary, whose 5:4 shape
# stretches the canvas, and an 800 x 600 one at two device pixels per point to its right. (The
# offscreen platform makes the screen whose name sorts first the primary.) The second one is 1600
# x 1200 pixels at Qt's scale factor 2, as on X11: from Qt 6.6 on, the offscreen platform draws
# its windows at one pixel a point whatever ratio its screens are given in the file.
set_tests_properties(pattern_window_test PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/two_screens.json;QT_SCREEN_SCALE_FACTORS=second=2;CALVORIN_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
