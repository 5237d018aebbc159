# Installs the build into a fresh folder and checks that a desktop finds the program there.
#   cmake -DBUILD=<build folder> -DOUT=<folder> -DPROGRAM=... -DID=... -DTITLE=...
#         -DICON_SIZES=<sizes> -P check_install.cmake
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${OUT} RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()
set(expected bin/${PROGRAM} share/applications/${ID}.desktop share/metainfo/${ID}.metainfo.xml
    share/doc/${PROGRAM}/copyright share/doc/${PROGRAM}/changelog.gz share/man/man1/${PROGRAM}.1.gz)
foreach(size ${ICON_SIZES})
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${ID}.png)
endforeach()
foreach(path ${expected})
  if(NOT EXISTS ${OUT}/${path})
    message(FATAL_ERROR "missing after install: ${path}")
  endif()
endforeach()
file(READ ${OUT}/share/applications/${ID}.desktop entry)
if(NOT entry MATCHES "Name=${TITLE}" OR NOT entry MATCHES "Icon=${ID}" OR NOT entry MATCHES "Exec=${PROGRAM}")
  message(FATAL_ERROR "the desktop entry does not name the program and its icon")
endif()
message(STATUS "installed: ${expected}")
