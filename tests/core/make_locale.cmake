# Compiles tr_TR.UTF-8 into OUT for the core tests; a machine without the locale sources
# (Debian's "locales") gets a message instead, and the test that needs the locale skips.
#   cmake -DOUT=<folder> -P make_locale.cmake
execute_process(COMMAND localedef -c -i tr_TR -f UTF-8 ${OUT}/tr_TR.UTF-8
                RESULT_VARIABLE failed ERROR_VARIABLE errors)
if(EXISTS ${OUT}/tr_TR.UTF-8/LC_NUMERIC)
  message(STATUS "tr_TR.UTF-8 compiled into ${OUT}")
else()
  message(STATUS "tr_TR.UTF-8 could not be compiled (${failed}): ${errors}")
endif()
