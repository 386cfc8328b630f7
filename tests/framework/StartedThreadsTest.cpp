// The test programs' exit guard: a thread counts as starting until the system has set it up,
// and the guard waits for exactly that.
#include <gtest/gtest.h>
#include <windows.h>
#include "StartedThreads.h"

using orntest::StartedThreads;

namespace {
DWORD WINAPI WaitForEvent(void* event) {
  ::WaitForSingleObject(static_cast<HANDLE>(event), INFINITE);
  return 0;
}
}  // namespace

TEST(StartedThreads, ASuspendedNewThreadIsStartingUntilResumed) {
  ASSERT_TRUE(StartedThreads::WaitUntilNoneStarting(5000));  // earlier threads are all up
  HANDLE release = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE t = ::CreateThread(nullptr, 0, WaitForEvent, release, CREATE_SUSPENDED, nullptr);
  ASSERT_NE(nullptr, t);
  EXPECT_EQ(1, StartedThreads::Starting());
  EXPECT_FALSE(StartedThreads::WaitUntilNoneStarting(50));
  ::ResumeThread(t);
  EXPECT_TRUE(StartedThreads::WaitUntilNoneStarting(5000));
  EXPECT_EQ(0, StartedThreads::Starting());
  ::SetEvent(release);
  EXPECT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(t, 5000));
  EXPECT_EQ(0, StartedThreads::Starting());  // an ended thread is not starting
  ::CloseHandle(t);
  ::CloseHandle(release);
}
