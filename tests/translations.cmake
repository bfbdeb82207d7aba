# The translations' checks: every marked text translated in each language, and the main window's
# menus in each language. They are enabled when the five translations are complete.
foreach(test translations_complete_test translated_menus_test)
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "CALVORIN_TRANSLATIONS=${CMAKE_BINARY_DIR}/translations")
  set_property(TEST ${test} PROPERTY DISABLED TRUE)
endforeach()
add_dependencies(translations_complete_test translations)
add_dependencies(translated_menus_test translations)

# A panel test's legend in Japanese, on X11: its glyphs, checked by legend_glyphs_check, are all in
# the fonts drawing them.
add_executable(legend_glyphs_check ${CMAKE_CURRENT_SOURCE_DIR}/e2e/legend_glyphs_check.cpp)
target_link_libraries(legend_glyphs_check PRIVATE calvorin_render)
add_test(NAME language_x11_e2e
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run_language_x11.sh $<TARGET_FILE:calvorin>
                 $<TARGET_FILE:calvorin-render> $<TARGET_FILE:legend_glyphs_check> ${CMAKE_BINARY_DIR}/translations)
set_tests_properties(language_x11_e2e PROPERTIES TIMEOUT 120)
