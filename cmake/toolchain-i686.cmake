# 32-bit Windows, the shipping target. The posix thread model is required: the win32-model
# compilers lack std::mutex and googletest does not build with them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(ORN_TRIPLE i686-w64-mingw32)
set(CMAKE_C_COMPILER   ${ORN_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORN_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER  ${ORN_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${ORN_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
