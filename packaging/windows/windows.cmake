# What the Windows build needs to know beyond the sources, included by the top CMakeLists.txt
# before any target of a Windows build: where the compiler's runtime DLLs and Qt's Turkish
# texts are, and, for the tests, how CTest runs a Windows program (under Wine, through
# wine-run). The install rules and the installer are in CMakeLists.txt beside this file.

# The Qt plugins the installer ships are named as targets (CMakeLists.txt beside this file);
# Debian's Qt sources leave their targets out of find_package unless asked.
set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF)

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
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${PROJECT_BINARY_DIR}/wine-run @ONLY)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run)
endif()
