// Storage for the framework's strings: an allocator whose failure is the framework's
// memory exception (CMemoryException*), which host code catches, never std::bad_alloc.
#pragma once
#include "FwDefs.h"
#include <cstddef>
#include <cstdint>
#include <new>

[[noreturn]] FW_API void AFXAPI AfxThrowMemoryException();

namespace fw_detail {

template <class T>
struct CFwAllocator {
  typedef T value_type;
  CFwAllocator() noexcept = default;
  template <class U>
  CFwAllocator(const CFwAllocator<U>&) noexcept {}

  T* allocate(size_t n) {
    if (n > (size_t)PTRDIFF_MAX / sizeof(T)) AfxThrowMemoryException();
    void* p = ::operator new(n * sizeof(T), std::nothrow);
    if (!p) AfxThrowMemoryException();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, size_t) noexcept { ::operator delete(p); }

  template <class U>
  bool operator==(const CFwAllocator<U>&) const noexcept { return true; }
  template <class U>
  bool operator!=(const CFwAllocator<U>&) const noexcept { return false; }
};

}  // namespace fw_detail
