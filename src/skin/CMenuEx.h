// CMenuEx: a menu whose pop-up items are owner-drawn: a light background, a coloured strip
// down the left side, a dark selection box, "√" for checked items and images taken from a
// toolbar resource, matched to the commands by id.
//
// LoadMenu builds the menu from a menu resource: the bar keeps plain items; every item of
// every pop-up below it becomes owner-drawn with a tagMENUITEM record as its item data. The
// object LoadMenu runs on (the root) makes one further CMenuEx per pop-up, attached to it,
// and owns them and every record. The platform measures and draws a pop-up's items through
// the object attached to that pop-up, so those items use that object's sizes; the text,
// background and highlight setters reach every object, the side colour and the image size
// stay with the object they were set on.
//
// Not done: a pop-up item inside a pop-up is not measured through the framework's routing
// (its item id names no command), so it keeps the platform's default width.
#pragma once
#include "OrnUtlApi.h"
#include <afxwin.h>
#include <afxcmn.h>
#include <afxext.h>
#include <afxtempl.h>

// One owner-drawn item; its address is the item's data.
struct tagMENUITEM {
  CString strText;                    // as in the resource: '&' marks and "\t" accelerator
  UINT uID = 0;                       // command id; 0 separator; (UINT)-1 an item opening a pop-up
  int nImageIndex = -1;               // image in pImageList, -1 none
  int nSidePos = -1;                  // side-image position, -1 none
  CImageList* pImageList = nullptr;   // the images of the object that made the record
};

class ORNUTL_API CMenuEx : public CMenu {
  DECLARE_DYNAMIC(CMenuEx)
 public:
  // Construction
  CMenuEx();
  ~CMenuEx() override;  // frees the images, the side bitmap, the pop-up objects, the records, the menu

  // Building
  // FALSE when the object holds a menu already or the resource cannot be loaded.
  BOOL LoadMenu(UINT nIDResource);
  // Images from a toolbar resource (and the bitmap of the same id): a command gets the
  // image of the toolbar button with its id. Needs the application's main window.
  void LoadToolBar(UINT nToolBar, UINT nUnused = 0);
  BOOL AppendMenuEx(UINT nFlags, UINT nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
  // Change and remove act on the item's own record; flags and positions as for the
  // platform's ModifyMenu and RemoveMenu.
  BOOL ModifyMenuEx(UINT nPosition, UINT nFlags, UINT nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
  BOOL RemoveMenuEx(UINT nPosition, UINT nFlags);
  // A bitmap for the side (kept for derived classes' drawing); items existing now measure
  // 30 pixels wider.
  void SetImageLeft(UINT nIDBmpLeftImage, int nUnused = 0);

  // Colours; the host repaints.
  void SetTextColor(COLORREF clrText);       // also on every pop-up object
  void SetBackColor(COLORREF clrBack);       // also on every pop-up object
  void SetHighLightColor(COLORREF clrHilight);  // also on every pop-up object
  void SetSideColor(COLORREF clrSide);       // this object only

  // Owner drawing
  void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override;
  void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;

  enum : int { kSideWidthExtra = 30 };  // measured width added by a side image
  enum : int { kPopupWidthExtra = 15 };  // measured width added for a pop-up's arrow

 protected:
  // Copies the items of pMenu into hNewMenu as owner-drawn items, recursively.
  void ChangeMenuStyle(CMenu* pMenu, HMENU hNewMenu);
  // Fills the image list from a toolbar's buttons and a bitmap; the number of images.
  int GetImageFromToolBar(UINT nBitmapID, CToolBar* pBar, COLORREF crMask, UINT nBitmapSeparate);
  void TextMenu(CDC* pDC, CRect rect, CRect rcText, BOOL bSelected, BOOL bGrayed, tagMENUITEM* pItem);
  void DrawMenuItemImage(CDC* pDC, CRect& rect, BOOL bSelected, BOOL bChecked, BOOL bGrayed, BOOL bHasImage,
                         tagMENUITEM* pItem);
  void GrayStringW(CDC* pDC, const CString& str, CRect rect);
  // For derived classes: the side bitmap at the item's left, and side positions counted
  // from the last item.
  void DrawImageLeft(CDC* pDC, CRect& rect, tagMENUITEM* pItem);
  void CalculateLeftImagePos(CMenu* pPopup);

  int m_nSeparatorHeight;     // height of a separator item
  int m_nSideImageWidth;      // size of the side bitmap
  int m_nSideImageHeight;
  CBitmap m_bmpSide;          // side bitmap from SetImageLeft
  BOOL m_bHasSideImage;       // m_bmpSide holds a bitmap
  COLORREF m_clrBack;         // item background
  COLORREF m_clrHighlightText;  // text of the selected item
  COLORREF m_clrSide;         // left side strip
  CImageList m_imageList;     // item images (LoadToolBar)
  COLORREF m_clrText;         // text of other items and the check marks
  int m_nImageWidth;          // image width; also sets the strip's width
  int m_nImageHeight;         // image height; sets the item height
  CArray<CMenuEx*, CMenuEx*> m_subMenus;       // objects made for pop-ups, owned
  CArray<tagMENUITEM*, tagMENUITEM*> m_items;  // item records, owned

 private:
  tagMENUITEM* NewRecord(const CString& strText, UINT uID);
  // The record this object holds for an item (by its item data), or null.
  tagMENUITEM* RecordOf(UINT nPosition, UINT nFlags);
  void ForgetRecord(tagMENUITEM* pItem);  // removes it from m_items and deletes it
};
