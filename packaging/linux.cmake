# The Linux part of the build, included by the top CMakeLists.txt before any target: the
# functions through which the rest of the build does what the platforms do differently.
# packaging/windows/windows.cmake defines the same functions for Windows.

set(AGIRLIK_PLATFORM linux) # names the end-to-end tests' file, tests/e2e/<platform>.cmake

# qpdf's library, linked in whole: Debian 12's shared one (libqpdf29) is not in Debian 13,
# where the same .deb installs too. What it links itself (GnuTLS, libjpeg, zlib) stays shared,
# and the .deb depends on those (dpkg-shlibdeps).
set(AGIRLIK_QPDF_LIBRARY qpdf::libqpdf_static)

# The program file: an ordinary executable.
function(agirlik_program_file target)
endfunction()

# The window's library: nothing beyond what ui/CMakeLists.txt sets.
function(agirlik_ui_library target)
endfunction()

# The install rules and the .deb, and the drawing program of the assets.
function(agirlik_add_packaging)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tools ${PROJECT_BINARY_DIR}/tools)
  add_subdirectory(${PROJECT_SOURCE_DIR}/packaging ${PROJECT_BINARY_DIR}/packaging)
endfunction()

# A GoogleTest program's tests, one CTest test each, listed from the program before the tests
# run; the arguments after the target are gtest_discover_tests' own.
function(agirlik_add_gtests target)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST ${ARGN})
endfunction()

# A window test: headless, on Qt's offscreen platform.
function(agirlik_window_test name)
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

# A window test run again on a virtual X server with no window manager and with the
# accessibility bus up (NAME_on_x, tests/ui/on_x.sh): there a window shown without asking for
# the keyboard does not get it, and announcements reach the accessibility layer; the headless
# platform gives every window it shows the keyboard and has no accessibility.
function(agirlik_window_test_on_a_desktop name)
  get_test_property(${name} TIMEOUT timeout)
  add_test(NAME ${name}_on_x COMMAND ${PROJECT_SOURCE_DIR}/tests/ui/on_x.sh $<TARGET_FILE:${name}>)
  set_tests_properties(${name}_on_x PROPERTIES LABELS window TIMEOUT ${timeout})
endfunction()

# A window test run again in each other system a desk of the platform may have: none here.
function(agirlik_window_test_on_other_systems name)
endfunction()

# The environment of a window test on a screen at 200 %: Qt's own scale factor.
set(AGIRLIK_HIGH_DENSITY_ENVIRONMENT QT_SCALE_FACTOR=2)

# glpsol, the test oracle of the cut plans' bar counts: Debian's glpk-utils.
set(AGIRLIK_GLPSOL_TESTS ON)
