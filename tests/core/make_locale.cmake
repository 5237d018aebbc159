# Compiles tr_TR.UTF-8 into OUT for the core tests. A machine without the locale sources
# (Debian's "locales") gets a message instead, and the test that needs the locale skips; where
# the sources are there, failing to compile them fails this test.
#   cmake -DOUT=<folder> -P make_locale.cmake
if(NOT EXISTS /usr/share/i18n/locales/tr_TR)
  message(STATUS "no tr_TR locale source on this machine: the locale test will skip")
  return()
endif()
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND localedef -c -i tr_TR -f UTF-8 ${OUT}/tr_TR.UTF-8
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT EXISTS ${OUT}/tr_TR.UTF-8/LC_NUMERIC)
  message(FATAL_ERROR "tr_TR.UTF-8 could not be compiled into ${OUT} (${result}): ${errors}")
endif()
message(STATUS "tr_TR.UTF-8 compiled into ${OUT}")
