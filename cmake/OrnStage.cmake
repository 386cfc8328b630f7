# Installs the build in ORN_BINARY_DIR into a fresh ORN_PREFIX, so that nothing an earlier
# install put there (a header since made internal) lingers.
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE ${ORN_PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${ORN_BINARY_DIR} --prefix ${ORN_PREFIX} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install into ${ORN_PREFIX} failed")
endif()
