# 64-bit Windows, kept building so the code stays portable.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ORN_TRIPLE x86_64-w64-mingw32)
# Wine's 64-bit loader runs 64-bit programs directly (the `wine` command is the 32-bit one).
find_program(ORN_WINE64 NAMES wine64 PATHS /usr/lib/wine /usr/lib64/wine NO_CMAKE_FIND_ROOT_PATH)
if(ORN_WINE64)
  set(ORN_WINE ${ORN_WINE64})
endif()
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-common.cmake)
