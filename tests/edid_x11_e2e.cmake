# A monitor's EDID read from the RandR output property on X11: set_output_edid sets a real
# monitor's EDID on a virtual X server's output (scripts/packages/e2e.txt, monitors.txt).
if(XCB_RANDR_FOUND)
  add_executable(set_output_edid ${CMAKE_CURRENT_SOURCE_DIR}/e2e/set_output_edid.cpp)
  target_link_libraries(set_output_edid PRIVATE PkgConfig::XCB_RANDR)
  add_test(NAME edid_x11_e2e
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run_edid_x11.sh $<TARGET_FILE:calvorin>
                   $<TARGET_FILE:calvorin-render> $<TARGET_FILE:set_output_edid>
                   ${CMAKE_CURRENT_SOURCE_DIR}/edid/corpus/dell-p2415q-dp)
  set_tests_properties(edid_x11_e2e PROPERTIES TIMEOUT 240)
endif()
