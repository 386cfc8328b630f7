# 64-bit Windows, kept building so the code stays portable.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ORN_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-common.cmake)
