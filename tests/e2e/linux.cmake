# The Linux end-to-end tests, included by tests/CMakeLists.txt: CMAKE_CURRENT_BINARY_DIR below
# is the build folder of tests/.

# The built program itself on a virtual X server, read back through the accessibility bus.
if(AGIRLIK_UI AND NOT AGIRLIK_SANITIZE)
  add_test(NAME e2e_window
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/virtual_screen
                   dbus-run-session -- /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/e2e_window.py
                   ${CMAKE_CURRENT_BINARY_DIR}/e2e $<TARGET_FILE:${AGIRLIK_PROGRAM}>
                   ${AGIRLIK_TITLE})
  set_tests_properties(e2e_window PROPERTIES TIMEOUT 120 LABELS "e2e;real-path" ${window_description})

  # The quote pasted into LibreOffice Calc on the same screen, in three locales.
  add_test(NAME e2e_spreadsheet
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/virtual_screen
                   dbus-run-session -- /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/e2e_spreadsheet.py
                   ${CMAKE_CURRENT_BINARY_DIR}/spreadsheet $<TARGET_FILE:${AGIRLIK_PROGRAM}>
                   ${AGIRLIK_TITLE})
  set_tests_properties(e2e_spreadsheet PROPERTIES TIMEOUT 300 LABELS "e2e;real-path"
                       ${window_description})

  # A blind user's walk through the program with the Orca screen reader.
  add_test(NAME e2e_screen_reader
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/virtual_screen
                   dbus-run-session -- /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/e2e_screen_reader.py
                   ${CMAKE_CURRENT_BINARY_DIR}/orca $<TARGET_FILE:${AGIRLIK_PROGRAM}>
                   ${AGIRLIK_TITLE})
  set_tests_properties(e2e_screen_reader PROPERTIES TIMEOUT 180 LABELS "screen-reader;real-path"
                       ${window_description})
endif()
