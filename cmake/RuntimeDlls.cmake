# The C++ runtime is linked dynamically so that exceptions thrown inside a DLL reach the
# host (with static runtimes on i686 the program terminates). Its DLLs are copied next to
# every binary we run.
function(orn_copy_runtime_dlls dest)
  foreach(name libstdc++-6.dll libgcc_s_dw2-1.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(IS_ABSOLUTE "${path}" AND EXISTS "${path}")
      file(COPY "${path}" DESTINATION "${dest}")
    endif()
  endforeach()
endfunction()
