// The shared check images of check list boxes.
#include "fw/AfxCheckListState.h"
#include "fw/ModuleState.h"

namespace {
const int kImagesInStrip = 3;  // unchecked, checked, indeterminate
}

// Loads the check strip from whichever module carries it. The strip holds three images side by
// side, so a 48-pixel-wide bitmap gives 16-pixel checks; if loading fails the size stays 0 by 0.
_AFX_CHECKLIST_STATE::_AFX_CHECKLIST_STATE() : m_sizeCheck(0, 0) {
  LPCWSTR id = MAKEINTRESOURCEW(AFX_IDB_CHECKLISTBOX_95);
  m_hbitmapCheck = ::LoadBitmapW(AfxFindResourceHandle(id, RT_BITMAP), id);
  BITMAP bm{};
  if (m_hbitmapCheck && ::GetObjectW(m_hbitmapCheck, sizeof(bm), &bm)) {
    m_sizeCheck.cx = bm.bmWidth / kImagesInStrip;
    m_sizeCheck.cy = bm.bmHeight;
  }
}

_AFX_CHECKLIST_STATE::~_AFX_CHECKLIST_STATE() {
  if (m_hbitmapCheck) ::DeleteObject(m_hbitmapCheck);
}
