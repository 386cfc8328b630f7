# Shared by the scripts run with `cmake -P` (OrnArchive.cmake, OrnHostCheck.cmake).

# Stops unless every variable named is set on the command line.
macro(orn_require)
  foreach(orn_var ${ARGN})
    if(NOT DEFINED ${orn_var})
      message(FATAL_ERROR "${orn_var} is not set")
    endif()
  endforeach()
endmacro()

# Runs a command; stops with "<what> failed (<result>)" unless it succeeds.
function(orn_run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc})")
  endif()
endfunction()
