// CStatic: the platform's static control ("Static" class): text, icons, bitmaps and frames.
// A thin wrapper; an owner-drawn static (SS_OWNERDRAW) gets WM_DRAWITEM back from its
// parent through OnChildNotify and paints in DrawItem.
#pragma once
#include "CWnd.h"

class FW_API CStatic : public CWnd {
  DECLARE_DYNAMIC(CStatic)
 public:
  // Construction
  CStatic() = default;
  ~CStatic() override;
  // Makes a "Static" window; the style carries the SS_ kind.
  virtual BOOL Create(LPCWSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xFFFF);

  // Images (each returns the previous one)
  HICON SetIcon(HICON hIcon) { return (HICON)::SendMessageW(m_hWnd, STM_SETICON, (WPARAM)hIcon, 0); }
  HICON GetIcon() const { return (HICON)::SendMessageW(m_hWnd, STM_GETICON, 0, 0); }
  HENHMETAFILE SetEnhMetaFile(HENHMETAFILE hMetaFile) { return (HENHMETAFILE)::SendMessageW(m_hWnd, STM_SETIMAGE, IMAGE_ENHMETAFILE, (LPARAM)hMetaFile); }
  HENHMETAFILE GetEnhMetaFile() const { return (HENHMETAFILE)::SendMessageW(m_hWnd, STM_GETIMAGE, IMAGE_ENHMETAFILE, 0); }
  HBITMAP SetBitmap(HBITMAP hBitmap) { return (HBITMAP)::SendMessageW(m_hWnd, STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)hBitmap); }
  HBITMAP GetBitmap() const { return (HBITMAP)::SendMessageW(m_hWnd, STM_GETIMAGE, IMAGE_BITMAP, 0); }
  HCURSOR SetCursor(HCURSOR hCursor) { return (HCURSOR)::SendMessageW(m_hWnd, STM_SETIMAGE, IMAGE_CURSOR, (LPARAM)hCursor); }
  HCURSOR GetCursor() { return (HCURSOR)::SendMessageW(m_hWnd, STM_GETIMAGE, IMAGE_CURSOR, 0); }

  // Overridables: paints an owner-drawn static; the base paints nothing.
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

 protected:
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
