// Counting live GDI objects of this process, to prove that code does not leak them.
//
// Under Wine GetGuiResources reports 0, so the count comes from probing Wine's GDI handle
// table: Wine accepts a handle made of the table index alone (the low word) for the object
// that lives at that index, and GetObjectType then says whether a live object is there and
// of which kind. The probe costs about 65 000 calls and takes a millisecond. On Windows,
// where that form of handle is refused, the total comes from GetGuiResources.
//
// Use:
//   GdiLeakCheck check;                   // takes the count now
//   for (int i = 0; i < 1000; ++i) PaintSomething();
//   EXPECT_EQ(check.Delta(), 0);          // objects made and not deleted since
//
// Count after the code under test has released what it may keep on purpose (caches,
// temporary framework wrappers: call AfxUnlockTempMaps first when the code uses them).
// Lazily made system objects (the first memory DC makes a few stock objects) show up as a
// one-time delta: warm the path up once before taking the first count.
//
// The other proof that needs no count: run the code more often than the process may hold
// GDI objects (Wine 8 refuses creation past about 65 470 live objects) and check that the
// last result is still right. kGdiHandleLimitLoops is a loop count safely past that limit
// for code that would leak at least one object per iteration.
#pragma once
#include <windows.h>

namespace orntest {

constexpr int kGdiHandleLimitLoops = 70000;

// Live GDI objects of this process; of one kind (OBJ_PEN, OBJ_BRUSH, OBJ_FONT, OBJ_BITMAP,
// OBJ_DC, OBJ_MEMDC, OBJ_REGION, ...) when type is not 0.
int CountGdiObjects(DWORD type = 0);

// Whether CountGdiObjects can see objects in this environment (it is when the probe
// finds the stock objects, or GetGuiResources answers).
bool CanCountGdiObjects();

// The count at construction, and the change since.
class GdiLeakCheck {
 public:
  explicit GdiLeakCheck(DWORD type = 0) : m_type(type), m_start(CountGdiObjects(type)) {}
  int Delta() const { return CountGdiObjects(m_type) - m_start; }

 private:
  DWORD m_type;
  int m_start;
};

}  // namespace orntest
