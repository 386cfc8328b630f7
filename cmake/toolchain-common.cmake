# Shared by the toolchain files, which set ORN_TRIPLE and CMAKE_SYSTEM_PROCESSOR first.
# The posix thread model is required: the win32-model compilers lack std::mutex and
# googletest does not build with them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER   ${ORN_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORN_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER  ${ORN_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${ORN_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Test programs run under Wine, through the loader of their own width when the toolchain
# file names one (ORN_WINE): a 64-bit program given to the 32-bit loader is started through
# an extra launcher process, which under load now and then fails to start it.
if(NOT ORN_WINE)
  set(ORN_WINE wine)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${ORN_WINE})
