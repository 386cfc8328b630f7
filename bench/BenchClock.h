// The benchmarks' clock: seconds from the performance counter.
#pragma once
#include <windows.h>
#include <functional>

inline double Now() {
  static const LARGE_INTEGER freq = [] {
    LARGE_INTEGER f;
    ::QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER t;
  ::QueryPerformanceCounter(&t);
  return (double)t.QuadPart / (double)freq.QuadPart;
}

// Seconds per call of the fastest of `batches` batches sharing n calls; a first call ahead
// of them warms caches up (loads, font caches). GDI is flushed inside each batch's time.
inline double BestPerCall(int n, const std::function<void()>& work, int batches = 10) {
  work();
  const int per = n / batches > 0 ? n / batches : 1;
  double best = 1e30;
  for (int b = 0; b < batches; ++b) {
    const double t0 = Now();
    for (int i = 0; i < per; ++i) work();
    ::GdiFlush();
    const double t = (Now() - t0) / per;
    if (t < best) best = t;
  }
  return best;
}
