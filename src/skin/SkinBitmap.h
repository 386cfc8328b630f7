// Helpers shared by the skinned scroll bar and the skin scroll window (internal, not
// exported): the skin's memory DC and loading the default skin.
#pragma once
#include <afxwin.h>
#include "module/CScopedSelect.h"
#include "resource.h"

namespace ornskin {

// A memory DC compatible with pDC holding the skin for one paint; the skin is selected
// out again and the DC deleted at the end of the scope.
class CSkinDC : public CDC {
 public:
  CSkinDC(CDC* pDC, HBITMAP hSkin) : m_bMade(CreateCompatibleDC(pDC)), m_select(m_hDC, hSkin) {}
  bool Ready() const { return m_bMade && m_select.Selected(); }

 private:
  BOOL m_bMade;
  CScopedSelect m_select;
};

// The skin's handle: hSkin itself, or the library's default skin (bitmap IDB_SCROLL_SKIN,
// found through the framework's resource search) loaded once into bmpDefault.
inline HBITMAP ChooseSkin(HBITMAP hSkin, CBitmap& bmpDefault) {
  if (hSkin) return hSkin;
  if (!bmpDefault.GetSafeHandle()) bmpDefault.LoadBitmap(IDB_SCROLL_SKIN);
  return (HBITMAP)bmpDefault.GetSafeHandle();
}

// Cell size of a skin: one ninth of its width; 0 without a bitmap.
inline int SkinCell(HBITMAP hSkin) {
  BITMAP bm{};
  if (!hSkin || !::GetObjectW(hSkin, sizeof(bm), &bm)) return 0;
  return bm.bmWidth / 9;
}

}  // namespace ornskin
