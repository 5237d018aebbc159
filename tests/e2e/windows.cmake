# The Windows end-to-end tests, included by tests/CMakeLists.txt: CMAKE_CURRENT_BINARY_DIR below
# is the build folder of tests/.

# The Windows program as a desk gets it, under Wine on a virtual X server: installed, used with
# real keys and uninstalled; and as a screen reader gets it, through UI Automation. Each test is
# given its output folder; the program, the installer and the tests' own Windows programs it
# reads from the window's description (described_files).
if(AGIRLIK_UI)
  add_test(NAME windows_e2e
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/virtual_screen
                   /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/windows_e2e.py
                   ${CMAKE_CURRENT_BINARY_DIR}/windows_e2e)
  set_tests_properties(windows_e2e PROPERTIES TIMEOUT 600 LABELS "e2e;real-path" ${window_description})

  # A screen reader's client of UI Automation, and a stand-in for the program's UI Automation
  # DLL that writes down the notifications the program raises; both on their own, without
  # the compiler's runtime DLLs.
  add_executable(uia_client ${CMAKE_CURRENT_LIST_DIR}/uia_client.cpp)
  add_library(uia_recorder SHARED ${CMAKE_CURRENT_LIST_DIR}/uia_recorder.cpp)
  set_target_properties(uia_recorder PROPERTIES OUTPUT_NAME UIAutomationCore PREFIX "")
  foreach(target uia_client uia_recorder)
    target_link_libraries(${target} PRIVATE agirlik_warnings ole32 oleaut32)
    target_link_options(${target} PRIVATE -static)
  endforeach()
  target_link_libraries(uia_client PRIVATE shell32) # its argument, as the command line has it
  add_test(NAME windows_screen_reader
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/virtual_screen
                   /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/windows_screen_reader.py
                   ${CMAKE_CURRENT_BINARY_DIR}/windows_screen_reader)
  set_tests_properties(windows_screen_reader PROPERTIES TIMEOUT 600
                       LABELS "screen-reader;real-path" ${window_description})
  list(APPEND described_files files.installer=${AGIRLIK_WINDOWS_SETUP}
       files.uia_client=$<TARGET_FILE:uia_client> files.uia_recorder=$<TARGET_FILE:uia_recorder>)
endif()
