// The entry point of every test program: GoogleTest's usual main, and an exit only once
// no thread of the program is still starting (see StartedThreads.h).
#include <gtest/gtest.h>
#include <cstdio>
#include "StartedThreads.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  if (!orntest::StartedThreads::WaitUntilNoneStarting(10000))
    std::fprintf(stderr, "test program: a thread was still starting after 10 s; exiting anyway\n");
  return result;
}
