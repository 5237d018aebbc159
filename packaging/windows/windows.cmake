# What the Windows build needs to know beyond the sources, included by the top CMakeLists.txt
# before any target of a Windows build: where the compiler's runtime DLLs and Qt's Turkish
# texts are, how CTest runs a Windows program (under Wine, through wine-run), and the
# functions through which the rest of the build does what the platforms do differently
# (packaging/linux.cmake defines the same for Linux). The install rules and the installer are
# in CMakeLists.txt beside this file.

if(NOT CMAKE_CROSSCOMPILING)
  message(FATAL_ERROR "The Windows program is cross-built: scripts/windows, or the preset 'windows'.")
endif()
set(AGIRLIK_PLATFORM windows) # names the end-to-end tests' file, tests/e2e/<platform>.cmake

# The style the program sets, the style of Windows 10 on every Windows (ui/platform.cpp says
# why), and the Qt plugin that holds it, which the installer ships.
set(AGIRLIK_STYLE windowsvista)
set(AGIRLIK_STYLE_PLUGIN Qt6::QModernWindowsStylePlugin)

# The Qt plugins the installer ships are named as targets (CMakeLists.txt beside this file);
# Debian's Qt sources leave their targets out of find_package unless asked.
set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF)

# qpdf's static library for Windows, built once per machine (qpdf.sh): found as its own CMake
# package, in its cache folder, by the window's library.
if(NOT IS_DIRECTORY "${AGIRLIK_QPDF_WINDOWS}")
  message(FATAL_ERROR "No qpdf for Windows in '${AGIRLIK_QPDF_WINDOWS}': scripts/windows builds it.")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${AGIRLIK_QPDF_WINDOWS})
set(AGIRLIK_QPDF_LIBRARY qpdf::libqpdf) # static: qpdf.sh builds no DLL

# The compiler's runtime DLLs, which every program of the build loads.
set(AGIRLIK_WINDOWS_RUNTIME libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
set(AGIRLIK_WINDOWS_RUNTIME_PATHS "")
foreach(library ${AGIRLIK_WINDOWS_RUNTIME})
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}")
    # MinGW-w64 keeps the threads library beside its import libraries.
    find_file(path_${library} ${library} PATHS /usr/${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32/lib
              NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(path ${path_${library}})
  endif()
  list(APPEND AGIRLIK_WINDOWS_RUNTIME_PATHS ${path})
endforeach()

# Qt's own Turkish texts ("Tamam" for OK), of the same Qt version, beside the program.
find_file(AGIRLIK_QT_TURKISH qtbase_tr.qm PATHS /usr/share/qt6/translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

if(AGIRLIK_TESTS)
  # CTest runs the Windows tests under Wine, through a script that finds Qt's and the
  # compiler's DLLs (set before any target, which takes it when made).
  find_package(Qt6 6.4 REQUIRED COMPONENTS Core)
  get_filename_component(qt_prefix ${Qt6_DIR}/../../.. ABSOLUTE)
  set(wine_path "Z:${qt_prefix}/bin")
  foreach(path ${AGIRLIK_WINDOWS_RUNTIME_PATHS})
    get_filename_component(folder ${path} DIRECTORY)
    string(APPEND wine_path ";Z:${folder}")
  endforeach()
  string(REPLACE "/" "\\" wine_path "${wine_path}")
  set(wine_prefix ${PROJECT_BINARY_DIR}/wine)
  set(wine_env ${CMAKE_CURRENT_LIST_DIR}/wine.env)
  set(made_once ${CMAKE_CURRENT_LIST_DIR}/../made_once.sh)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${PROJECT_BINARY_DIR}/wine-run @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${wine_env})
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run)

  # A cross build finds no GoogleTest for its target: it builds Debian's sources of it.
  if(NOT GTest_FOUND)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  endif()
endif()

# The program file: a windowed program, with the program icon and version information in it.
function(agirlik_program_file target)
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  configure_file(${PROJECT_SOURCE_DIR}/app/program.rc.in ${PROJECT_BINARY_DIR}/generated/program.rc
                 @ONLY)
  target_sources(${target} PRIVATE ${PROJECT_BINARY_DIR}/generated/program.rc)
endfunction()

# The window's library: its style, and its resources readable by the target's Qt (the host's
# rcc compresses with zstd where the host's Qt has it; the target's Qt may not read that).
function(agirlik_ui_library target)
  target_compile_definitions(${target} PRIVATE AGIRLIK_STYLE="${AGIRLIK_STYLE}")
  set_property(TARGET ${target} APPEND PROPERTY AUTORCC_OPTIONS --no-zstd)
endfunction()

# What is installed, and the installer.
function(agirlik_add_packaging)
  add_subdirectory(${CMAKE_CURRENT_FUNCTION_LIST_DIR} ${PROJECT_BINARY_DIR}/packaging/windows)
  set(AGIRLIK_WINDOWS_SETUP ${AGIRLIK_WINDOWS_SETUP} PARENT_SCOPE)
endfunction()

# A GoogleTest program's tests: under the emulator, one CTest test a program (its test list
# cannot be read from it while building). Of gtest_discover_tests' arguments, the labels hold.
function(agirlik_add_gtests target)
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES LABELS core)
endfunction()

# A window test: on Qt's Windows platform, on the one desktop of the build's Wine prefix (see
# wine-run). A desktop has one active window, and the tests check where the focus goes: they
# take turns, as two programs on one desk would fight over it. Qt's Turkish texts are beside
# the test programs, where the installer puts them for the program.
function(agirlik_window_test name)
  set_tests_properties(${name} PROPERTIES RESOURCE_LOCK wine_desktop)
  file(COPY ${AGIRLIK_QT_TURKISH} DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/translations)
endfunction()

# A window test run again where a window shown without asking for the keyboard does not get
# it, and announcements reach the accessibility layer: on Windows, Wine's desktop, where every
# window test runs already.
function(agirlik_window_test_on_a_desktop name)
endfunction()

# A window test run again on Windows 11 (NAME_windows11), in a prefix that reports it
# (wine-run): Qt chooses another style there unless the program names its own, and the
# window's fixed places are made for the Windows 10 style's control sizes.
function(agirlik_window_test_on_other_systems name)
  get_test_property(${name} ENVIRONMENT environment)
  if(NOT environment)
    set(environment "")
  endif()
  list(APPEND environment AGIRLIK_WINE_WINDOWS=11)
  get_test_property(${name} LABELS labels)
  get_test_property(${name} TIMEOUT timeout)
  add_test(NAME ${name}_windows11 COMMAND ${name})
  set_tests_properties(${name}_windows11 PROPERTIES
                       ENVIRONMENT "${environment}"
                       LABELS "${labels}" TIMEOUT ${timeout})
  agirlik_window_test(${name}_windows11)
endfunction()

# The environment of a window test on a screen at 200 %: the desktop's dots per inch, as a
# desk sets it.
set(AGIRLIK_HIGH_DENSITY_ENVIRONMENT AGIRLIK_WINE_DPI=192)

# glpsol, the test oracle of the cut plans' bar counts: none: the container installs no glpk-utils, and the cut plans are the core's, tested on Linux.
set(AGIRLIK_GLPSOL_TESTS OFF)
