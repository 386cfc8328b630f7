// CToolBar: a toolbar control ("ToolbarWindow32") filled from a toolbar resource.
//
// A toolbar resource (type RT_TOOLBAR, 241) is the list of the bar's command ids: WORD
// version (1), WORD image width, WORD image height, WORD count, then count WORD ids, 0 for a
// separator. The bitmap resource of the same id holds the images side by side, one per
// non-separator button in order. Both are found through the framework's resource search.
// The bitmap is owned by the bar and deleted with it.
#pragma once
#include "CControlBar.h"

#ifndef RT_TOOLBAR
#define RT_TOOLBAR MAKEINTRESOURCEW(241)
#endif
#define ID_SEPARATOR 0  // a separator's id in a button list

class FW_API CToolBar : public CControlBar {
  DECLARE_DYNAMIC(CToolBar)
 public:
  // Construction
  CToolBar() = default;
  ~CToolBar() override;  // destroys the window, then deletes the image bitmap
  // dwStyle: window styles and CBRS_* bar styles together.
  BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
  // dwCtrlStyle: TBSTYLE_* of the toolbar control (TBSTYLE_FLAT...).
  BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
                UINT nID = AFX_IDW_TOOLBAR);

  // Loading. FALSE when the resource is missing or malformed (the bar is then unchanged).
  BOOL LoadToolBar(LPCWSTR lpszResourceName);
  BOOL LoadToolBar(UINT nIDResource) { return LoadToolBar(MAKEINTRESOURCEW(nIDResource)); }
  BOOL LoadBitmap(LPCWSTR lpszResourceName);  // the image strip; replaces the previous one
  BOOL LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCEW(nIDResource)); }
  // Replaces the buttons: one per id, ID_SEPARATOR making a separator; images are numbered
  // in order over the non-separator buttons.
  BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
  void SetSizes(SIZE sizeButton, SIZE sizeImage);

  // Attributes
  int GetCount() const;
  UINT GetItemID(int nIndex) const;     // ID_SEPARATOR for a separator, 0 outside
  int CommandToIndex(UINT nIDFind) const;  // -1 when absent
  void GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const;

 protected:
  HBITMAP m_hbmImageWell = nullptr;  // the image strip given to the control, owned
  CSize m_sizeImage{16, 15};         // image size from the resource or SetSizes
};
