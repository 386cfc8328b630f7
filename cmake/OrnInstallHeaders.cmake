# Installs the public headers, run by `cmake --install` (ORN_SOURCE_DIR is set by the
# install rule). Nobody keeps a list: a header is public when the umbrella headers reach
# it through #include, and internal otherwise.
#   library:   OrnUtl.h and what it includes, found the way the compiler finds it (the
#              including header's folder, then src/ and src/module/), installed under
#              include/OrnUtl/ in the folders of src/.
#   framework: the afx*.h umbrella headers and what they include, under include/AppFramework/.
# Every library header OrnUtl.h reaches must include OrnUtlApi.h, as headers that declare
# exports do. One that does not is an internal helper reached through a public header: the
# install stops and names who includes it, so no private header ever ships.
cmake_policy(VERSION 3.20)

# Follows #include "..." and #include <...> from the roots through the search folders;
# names that are not found there (platform and standard headers) are left alone.
# out: the headers reached, absolute; out_from: "header<TAB>includer" for each.
function(orn_header_closure out out_from roots search)
  set(todo ${roots})
  set(seen)
  set(from)
  while(todo)
    list(POP_FRONT todo header)
    if(header IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${header})
    file(STRINGS ${header} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
    get_filename_component(here ${header} DIRECTORY)
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]+)[\">].*" "\\1;\\2" parts "${line}")
      list(GET parts 0 quote)
      list(GET parts 1 name)
      set(dirs ${search})
      if(quote STREQUAL "\"")
        list(PREPEND dirs ${here})
      endif()
      foreach(dir IN LISTS dirs)
        if(EXISTS ${dir}/${name} AND NOT IS_DIRECTORY ${dir}/${name})
          get_filename_component(found ${dir}/${name} REALPATH)
          list(APPEND todo ${found})
          list(APPEND from "${found}\t${header}")
          break()
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
  set(${out_from} ${from} PARENT_SCOPE)
endfunction()

# Copies each header to dest, keeping its path below base.
function(orn_install_headers headers base dest)
  foreach(header IN LISTS headers)
    file(RELATIVE_PATH rel ${base} ${header})
    get_filename_component(sub ${rel} DIRECTORY)
    file(INSTALL ${header} DESTINATION ${CMAKE_INSTALL_PREFIX}/${dest}/${sub})
  endforeach()
endfunction()

get_filename_component(src ${ORN_SOURCE_DIR}/src REALPATH)
orn_header_closure(lib_headers lib_from "${src}/module/OrnUtl.h" "${src};${src}/module")
set(leaks)
foreach(header IN LISTS lib_headers)
  string(FIND ${header} "${src}/" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "OrnUtl.h reaches ${header}, which is outside src/")
  endif()
  get_filename_component(name ${header} NAME)
  if(name STREQUAL "OrnUtlApi.h")
    continue()
  endif()
  file(STRINGS ${header} api REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]OrnUtlApi\\.h[\">]")
  if(NOT api)
    set(by)
    foreach(edge IN LISTS lib_from)
      string(FIND "${edge}" "\t" tab)
      string(SUBSTRING "${edge}" 0 ${tab} included)
      if(included STREQUAL header)
        math(EXPR tab "${tab} + 1")
        string(SUBSTRING "${edge}" ${tab} -1 includer)
        file(RELATIVE_PATH rel ${src} ${includer})
        list(APPEND by ${rel})
      endif()
    endforeach()
    file(RELATIVE_PATH rel ${src} ${header})
    list(JOIN by ", " by)
    list(APPEND leaks "${rel} (included by ${by})")
  endif()
endforeach()
if(leaks)
  list(JOIN leaks "\n  " leaks)
  message(FATAL_ERROR "internal headers (they do not include OrnUtlApi.h) reached from OrnUtl.h:\n  ${leaks}\n"
                      "Include them from the .cpp files instead, or make them public.")
endif()
orn_install_headers("${lib_headers}" ${src} include/OrnUtl)

get_filename_component(fw ${ORN_SOURCE_DIR}/framework/include REALPATH)
file(GLOB fw_roots ${fw}/afx*.h)
orn_header_closure(fw_headers fw_from "${fw_roots}" "${fw}")
orn_install_headers("${fw_headers}" ${fw} include/AppFramework)
