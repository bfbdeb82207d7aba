# calvorin --monitor-info --edid over a corpus of real EDIDs, checked against edid-decode
# (scripts/packages/monitors.txt). Each of the two programs is bounded per file in the script.
add_test(NAME edid_decode_crosscheck COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/edid/check_edid_decode.py
  $<TARGET_FILE:calvorin> ${CMAKE_CURRENT_SOURCE_DIR}/edid/corpus)
set_tests_properties(edid_decode_crosscheck PROPERTIES TIMEOUT 300)
