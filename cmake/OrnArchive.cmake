# Makes the release archives of one build tree, as scripts/package.sh ships them and as the
# test suite checks them:
#   <ORN_OUT>/OrnUtl-<version>-<arch>.zip        the installed package, DLLs stripped
#   <ORN_OUT>/OrnUtl-<version>-<arch>-debug.zip  bin/*.dll.debug, each DLL's debug information
# ORN_BINARY_DIR is the build tree, ORN_ARCH its architecture, ORN_WORK a scratch folder
# (emptied first). With ORN_UNPACK, the package archive is then unpacked into that folder
# (emptied first), as a host developer gets it.
# The version is the project's, read from the build tree's cache.
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/OrnScriptSupport.cmake)
orn_require(ORN_BINARY_DIR ORN_ARCH ORN_WORK ORN_OUT)
load_cache(${ORN_BINARY_DIR} READ_WITH_PREFIX orn_ CMAKE_PROJECT_VERSION CMAKE_OBJCOPY CMAKE_OBJDUMP)
set(name OrnUtl-${orn_CMAKE_PROJECT_VERSION}-${ORN_ARCH})
set(pkg ${ORN_WORK}/${name})
set(debug ${ORN_WORK}/debug)

# The sections of a PE file, by name.
function(orn_sections out file)
  execute_process(COMMAND ${orn_CMAKE_OBJDUMP} -h ${file} OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "reading the sections of ${file} failed (${rc})")
  endif()
  string(REGEX MATCHALL "\n *[0-9]+ +[^ \n]+" rows "${dump}")
  set(names)
  foreach(row IN LISTS rows)
    string(REGEX REPLACE "^\n *[0-9]+ +" "" section "${row}")
    list(APPEND names ${section})
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${ORN_WORK})
file(MAKE_DIRECTORY ${debug}/bin ${ORN_OUT})
orn_run("installing ${ORN_BINARY_DIR}" ${CMAKE_COMMAND} --install ${ORN_BINARY_DIR} --prefix ${pkg})

# The library's DLLs lose their debug information to a file of their own, and keep a link
# to it by which the debugger finds it beside them. The C++ runtime DLLs are the
# toolchain's: they are stripped of their symbol table (half of libstdc++-6.dll), which
# their exports do not need, and get no debug file.
file(GLOB dlls ${pkg}/bin/*.dll)
foreach(dll IN LISTS dlls)
  get_filename_component(base ${dll} NAME)
  if(base MATCHES "^lib")
    orn_run("stripping ${base}" ${orn_CMAKE_OBJCOPY} --strip-all ${dll})
    continue()
  endif()
  orn_run("keeping the debug information of ${base}"
          ${orn_CMAKE_OBJCOPY} --only-keep-debug ${dll} ${debug}/bin/${base}.debug)
  orn_run("stripping ${base}" ${orn_CMAKE_OBJCOPY} --strip-all --add-gnu-debuglink=${debug}/bin/${base}.debug ${dll})
  # A build without debug information would ship empty debug files: stop instead.
  orn_sections(kept ${debug}/bin/${base}.debug)
  orn_sections(left ${dll})
  if(NOT ".debug_info" IN_LIST kept)
    message(FATAL_ERROR "${base} was built without debug information; its debug file would be empty")
  endif()
  if(".debug_info" IN_LIST left OR NOT ".gnu_debuglink" IN_LIST left)
    message(FATAL_ERROR "${base} kept debug information or has no link to its debug file")
  endif()
endforeach()

file(REMOVE ${ORN_OUT}/${name}.zip ${ORN_OUT}/${name}-debug.zip)
orn_run("writing ${name}.zip" ${CMAKE_COMMAND} -E chdir ${ORN_WORK}
        ${CMAKE_COMMAND} -E tar cf ${ORN_OUT}/${name}.zip --format=zip ${name})
orn_run("writing ${name}-debug.zip" ${CMAKE_COMMAND} -E chdir ${debug}
        ${CMAKE_COMMAND} -E tar cf ${ORN_OUT}/${name}-debug.zip --format=zip bin)
foreach(zip ${name}.zip ${name}-debug.zip)
  file(SIZE ${ORN_OUT}/${zip} bytes)
  math(EXPR kib "(${bytes} + 1023) / 1024")
  message(STATUS "${ORN_OUT}/${zip}: ${kib} KiB")
endforeach()

if(DEFINED ORN_UNPACK)
  file(REMOVE_RECURSE ${ORN_UNPACK})
  file(MAKE_DIRECTORY ${ORN_UNPACK})
  orn_run("unpacking ${name}.zip" ${CMAKE_COMMAND} -E chdir ${ORN_UNPACK}
          ${CMAKE_COMMAND} -E tar xf ${ORN_OUT}/${name}.zip)
  message(STATUS "unpacked: ${ORN_UNPACK}/${name}")
endif()
