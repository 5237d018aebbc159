# The worked examples (worked_examples.ini) for the C++ tests and the benchmark: the file's text
# is compiled into them, so a test program reads it wherever it runs (under Wine too), and a
# change to the file rebuilds them. It uses the core's types; each user links its core.
if(NOT TARGET agirlik_worked_examples)
  set(examples_file ${CMAKE_CURRENT_LIST_DIR}/worked_examples.ini)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${examples_file})
  file(READ ${examples_file} AGIRLIK_WORKED_EXAMPLES)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/worked_examples_text.h.in
                 ${PROJECT_BINARY_DIR}/generated/worked_examples_text.h @ONLY)
  add_library(agirlik_worked_examples INTERFACE)
  target_include_directories(agirlik_worked_examples INTERFACE ${CMAKE_CURRENT_LIST_DIR}
                             ${PROJECT_BINARY_DIR}/generated)
endif()
