// Which threads of this test program have finished starting, so that the program never
// ends while one is still starting.
//
// Under Wine 8 a process that ends while one of its threads is still being set up (before
// that thread first runs Windows code) can be killed by SIGSEGV, or hang, during its exit:
// the terminating signal reaches a thread whose Wine state is half made. GoogleTest starts
// such a thread in every test program: the watcher of its per-thread data, created when
// the first test begins. A test of a few milliseconds can end before the watcher has
// started, so about one test process in a thousand died after "[  PASSED  ]".
//
// Every thread runs this program's thread-attach callback once it is set up; a thread the
// system lists for the process that has not run it is still starting.
#pragma once
#include <windows.h>

namespace orntest {

class StartedThreads {
 public:
  // Threads of this process that are neither set up nor ended.
  static int Starting();
  // Waits until Starting() is 0; false when timeoutMs passed first.
  static bool WaitUntilNoneStarting(DWORD timeoutMs);
};

}  // namespace orntest
