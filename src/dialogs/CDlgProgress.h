// CDlgProgress: a small dialog on the painted frame of CGnomeDialog with one progress bar
// (a CTextProgressCtrl filling the client area) for a long operation of the host. The host
// drives the bar; the user cannot cancel the dialog (Escape and the close button leave it
// open), so the host ends or destroys it.
//
//   CDlgProgress dlg(pParent);       // the library stays the current resource module
//   dlg.Create(IDD_DLG_PROGRESS, pParent);
//   dlg.SetProcessBar(nFiles, 1);
//   for (...) { ...; dlg.UpdateBarStatus(); }
//   dlg.DestroyWindow();
#pragma once
#include "CGnomeDialog.h"
#include "OrnUtlApi.h"
#include "controls/CTextProgressCtrl.h"

class ORNUTL_API CDlgProgress : public CGnomeDialog {
 public:
  // Makes the library the current resource module for the object's whole life.
  explicit CDlgProgress(CWnd* pParent = nullptr);
  ~CDlgProgress() override;  // deletes the brush, restores the resource module

  // Range 0..nUpper when nUpper > 0 (the upper end packed in 16 bits, as PBM_SETRANGE
  // carries it), then the step in any case.
  void SetProcessBar(int nUpper, int nStep);
  void UpdateBarStatus();         // advances by the step
  void ResetProcessBar();         // back to 0
  // Moves the bar to nPos when it lies strictly inside the range; the ends are ignored.
  void SetCurProgress(int nPos);
  void SetParentWnd(HWND hParentWnd);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;       // nothing: only the host ends the dialog
  // The bar over the client area less 10 pixels each side and 4 above and below, and 5
  // pixels shorter.
  void LayoutBar();

  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  DECLARE_MESSAGE_MAP()

 protected:
  CTextProgressCtrl m_progress;   // the bar (control 5092)
  HBRUSH m_hDlgBrush;             // answered to the dialog's own colour request
  HINSTANCE m_hSavedResource;     // resource module to restore in the destructor
  HWND m_hParentWnd;              // stored by SetParentWnd; nothing depends on it
};
