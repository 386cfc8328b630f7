// A gallery page in the library's dark look, as a host dialog gives it: the dialog face,
// white labels, edit fields on the field grey. The library's own controls colour
// themselves.
#pragma once
#include "GalleryPage.h"
#include <OrnUtl.h>
#include "module/OrnPalette.h"

class CDarkGalleryPage : public CGalleryPage {
 public:
  CDarkGalleryPage() {
    m_brFace.CreateSolidBrush(ornpal::kDialogFace);
    m_brField.CreateSolidBrush(ornpal::kFieldFace);
  }

 protected:
  afx_msg BOOL OnEraseBkgnd(CDC* pDC) {
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, ornpal::kDialogFace);
    return TRUE;
  }
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    wchar_t cls[16] = {};
    ::GetClassNameW(pWnd->GetSafeHwnd(), cls, 16);
    if (_wcsicmp(cls, L"Edit") == 0) {
      pDC->SetTextColor(ornpal::kBlack);
      pDC->SetBkColor(ornpal::kFieldFace);
      return (HBRUSH)m_brField.GetSafeHandle();
    }
    if (nCtlColor == CTLCOLOR_STATIC && !CWnd::FromHandlePermanent(pWnd->GetSafeHwnd())) {
      pDC->SetTextColor(ornpal::kWhite);
      pDC->SetBkColor(ornpal::kDialogFace);
      return (HBRUSH)m_brFace.GetSafeHandle();
    }
    return CGalleryPage::OnCtlColor(pDC, pWnd, nCtlColor);
  }
  // A white label.
  static void Label(orntest::DialogTemplate& t, const wchar_t* text, short x, short y, short cx = 80) {
    t.Add({L"Static", text, 0xFFFF, SS_LEFT, x, y, cx, 9});
  }

  CBrush m_brFace, m_brField;
  DECLARE_MESSAGE_MAP()
};
