# The full-screen window's hand-over of its picture is tested on one screen of 1920 x 1080 device
# pixels at Qt's scale factor 1.5, where a point does not always start on a device pixel.
set_tests_properties(full_screen_window_test PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/one_screen.json;QT_SCALE_FACTOR=1.5")
