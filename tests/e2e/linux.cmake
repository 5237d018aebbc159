# The Linux end-to-end tests, included by tests/CMakeLists.txt: CMAKE_CURRENT_BINARY_DIR below
# is the build folder of tests/.

# add_x_test(NAME FOLDER TIMEOUT LABEL): the script NAME.py beside this file, run on a virtual
# X server of its own inside a session bus of its own, given its output folder (FOLDER under
# the tests' build folder); the program and its title it reads from the window's description.
function(add_x_test name folder timeout label)
  add_test(NAME ${name}
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/virtual_screen
                   dbus-run-session -- /usr/bin/python3 ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${name}.py
                   ${CMAKE_CURRENT_BINARY_DIR}/${folder})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout} LABELS "${label};real-path"
                       ${window_description})
endfunction()

if(AGIRLIK_UI AND NOT AGIRLIK_SANITIZE)
  # The built program itself, read back through the accessibility bus, each scenario on a
  # fresh program.
  add_x_test(e2e_window e2e 240 e2e)
  # The quote pasted into LibreOffice Calc on the same screen, in three locales.
  add_x_test(e2e_spreadsheet spreadsheet 300 e2e)
  # The printed offer: saved through the file dialog, printed to a CUPS server of the test's
  # own, both PDFs read back.
  add_x_test(e2e_offer offer 300 e2e)
  # A blind user's walk through the program with the Orca screen reader.
  add_x_test(e2e_screen_reader orca 180 screen-reader)
  # The README's keys of the quote window, against its table of actions.
  add_test(NAME readme_keys
           COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/readme_keys.py
                   ${PROJECT_SOURCE_DIR}/README.md)
  set_tests_properties(readme_keys PROPERTIES LABELS window ${window_description})
endif()
