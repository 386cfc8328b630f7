# What `cmake --install` lays out, and the CMake package a host finds it by:
#   bin/                OrnUtl.dll, AppFramework.dll and the shared C++ runtime DLLs they load
#   lib/                import libraries, the executables' entry-point library
#   lib/cmake/OrnUtl/   OrnUtlConfig.cmake, its version file, the imported targets
#                       OrnUtl::OrnUtl, OrnUtl::AppFramework, OrnUtl::AppFrameworkMain
#                       (a WIN32 program linking OrnUtl::OrnUtl gets the last one with it)
#   include/OrnUtl/     the library's public headers, in the folders of src/
#   include/AppFramework/  the framework's public headers
# A header is public when OrnUtl.h reaches it (the framework's: when an afx*.h header
# reaches it); see cmake/OrnInstallHeaders.cmake.
include(CMakePackageConfigHelpers)

set(ORN_PKG_DIR lib/cmake/OrnUtl)

# In the build tree the targets keep their source include folders; an installed package
# sees only its own include/ folders. The build is not changed by this.
function(orn_package_include_dirs target)
  get_target_property(dirs ${target} INTERFACE_INCLUDE_DIRECTORIES)
  if(NOT dirs)
    set(dirs)
  endif()
  set(wrapped)
  foreach(dir IN LISTS dirs)
    list(APPEND wrapped "$<BUILD_INTERFACE:${dir}>")
  endforeach()
  foreach(dir IN LISTS ARGN)
    list(APPEND wrapped "$<INSTALL_INTERFACE:${dir}>")
  endforeach()
  set_property(TARGET ${target} PROPERTY INTERFACE_INCLUDE_DIRECTORIES ${wrapped})
endfunction()
orn_package_include_dirs(AppFramework include/AppFramework)
orn_package_include_dirs(OrnUtl include/OrnUtl include/OrnUtl/module)

# The framework's headers are compiled as Unicode, for the same Windows version, with the
# same language level; a host built otherwise would see other structure layouts and TCHAR.
get_directory_property(orn_pkg_defines DIRECTORY ${PROJECT_SOURCE_DIR} COMPILE_DEFINITIONS)
foreach(def IN LISTS orn_pkg_defines)
  target_compile_definitions(AppFramework INTERFACE "$<INSTALL_INTERFACE:${def}>")
endforeach()
target_compile_features(AppFramework PUBLIC cxx_std_17)
# A WIN32 program linking the library gets the framework's entry point with it, so that
# OrnUtl::OrnUtl is the one target a host names. Console programs keep their own main (a
# test program's main comes from its test library) and add OrnUtl::AppFrameworkMain when
# they want the framework's. The archive member is only pulled in when nothing earlier on
# the link line defines main, so a program with its own main in its sources keeps it.
# The export writes names inside a condition as they stand, hence the two spellings.
target_link_libraries(OrnUtl INTERFACE
  "$<$<BOOL:$<TARGET_PROPERTY:WIN32_EXECUTABLE>>:$<BUILD_INTERFACE:AppFrameworkMain>$<INSTALL_INTERFACE:OrnUtl::AppFrameworkMain>>")
# A CString handed to a variable argument list (Format) without the LPCTSTR cast compiles
# silently and formats the object's bytes: a host gets that as an error.
target_compile_options(AppFramework INTERFACE "$<INSTALL_INTERFACE:-Werror=conditionally-supported>")

# Dependencies of the installed DLLs are read with the cross objdump.
install(CODE "set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND \"${CMAKE_OBJDUMP}\")")
install(TARGETS AppFramework AppFrameworkMain OrnUtl EXPORT OrnUtlTargets
        RUNTIME_DEPENDENCY_SET orn_runtime
        RUNTIME DESTINATION bin LIBRARY DESTINATION bin ARCHIVE DESTINATION lib)
# The C++ runtime DLLs the two DLLs import, found where the build copied them; system DLLs
# are left to the system.
install(RUNTIME_DEPENDENCY_SET orn_runtime DESTINATION bin
        DIRECTORIES ${CMAKE_BINARY_DIR}/bin
        PRE_INCLUDE_REGEXES "^lib.*\\.dll$"
        PRE_EXCLUDE_REGEXES ".*")
install(CODE "set(ORN_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
include(\"${PROJECT_SOURCE_DIR}/cmake/OrnInstallHeaders.cmake\")")

install(EXPORT OrnUtlTargets NAMESPACE OrnUtl:: DESTINATION ${ORN_PKG_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/OrnUtlConfig.cmake.in
                              ${CMAKE_BINARY_DIR}/OrnUtlPackage/OrnUtlConfig.cmake
                              INSTALL_DESTINATION ${ORN_PKG_DIR})
# Same major version: a host asking for 2.0 takes any 2.x at least 2.0. The file also
# refuses a package built for the other pointer size.
write_basic_package_version_file(${CMAKE_BINARY_DIR}/OrnUtlPackage/OrnUtlConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
# The toolchain files come along, so a host on Linux builds with the same compiler.
install(FILES ${CMAKE_BINARY_DIR}/OrnUtlPackage/OrnUtlConfig.cmake
              ${CMAKE_BINARY_DIR}/OrnUtlPackage/OrnUtlConfigVersion.cmake
              ${PROJECT_SOURCE_DIR}/cmake/toolchain-common.cmake
              ${PROJECT_SOURCE_DIR}/cmake/toolchain-${CMAKE_SYSTEM_PROCESSOR}.cmake
        DESTINATION ${ORN_PKG_DIR})

# The consumer test: the release archive made from this build as scripts/package.sh makes
# it (install, debug information split off, zip), unpacked into a folder of the build; then
# examples/host configured against that folder alone, built, and run under Wine.
if(ORN_BUILD_TESTS)
  set(ORN_STAGE ${CMAKE_BINARY_DIR}/stage)
  add_test(NAME package.archive
           COMMAND ${CMAKE_COMMAND} -DORN_BINARY_DIR=${CMAKE_BINARY_DIR} -DORN_ARCH=${CMAKE_SYSTEM_PROCESSOR}
                   -DORN_WORK=${ORN_STAGE}/archive -DORN_OUT=${ORN_STAGE} -DORN_UNPACK=${ORN_STAGE}/unpacked
                   -P ${PROJECT_SOURCE_DIR}/cmake/OrnArchive.cmake)
  set_tests_properties(package.archive PROPERTIES FIXTURES_SETUP orn_stage)
  add_test(NAME package.host
           COMMAND ${CMAKE_COMMAND} -DORN_PREFIX=${ORN_STAGE}/unpacked/OrnUtl-${PROJECT_VERSION}-${CMAKE_SYSTEM_PROCESSOR}
                   -DORN_HOST_BUILD=${CMAKE_BINARY_DIR}/examples-host
                   -DORN_ARCH=${CMAKE_SYSTEM_PROCESSOR} -DORN_HOST_SOURCE=${PROJECT_SOURCE_DIR}/examples/host
                   -DORN_WINE=${CMAKE_CROSSCOMPILING_EMULATOR}
                   -P ${PROJECT_SOURCE_DIR}/cmake/OrnHostCheck.cmake)
  set_tests_properties(package.host PROPERTIES FIXTURES_REQUIRED orn_stage)
endif()
