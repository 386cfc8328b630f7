// The toolbar: creation, the toolbar resource and the image strip.
#include "fw/CToolBar.h"
#include <commctrl.h>
#include <vector>

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

namespace {
// Header of a toolbar resource; the ids follow it.
struct ToolBarResource {
  // Must equal kToolBarResourceVersion, or LoadToolBar refuses the resource.
  WORD wVersion;
  // Width and height of one image in the strip; buttons are this plus the margins.
  WORD wWidth;
  WORD wHeight;
  // Number of WORD ids that follow the header; ID_SEPARATOR entries become separators.
  WORD wItemCount;
};
const WORD kToolBarResourceVersion = 1;
// Space around an image inside its button, as the toolbar control draws it.
const int kButtonMarginX = 7;
const int kButtonMarginY = 7;
// Goes into iBitmap of separator buttons, which the toolbar control reads as the separator's width
// in pixels.
const int kSeparatorWidth = 8;
}  // namespace

CToolBar::~CToolBar() {
  if (m_hWnd) DestroyWindow();
  // The image strip belongs to this object (see LoadBitmap) and is freed only after the window is
  // gone.
  if (m_hbmImageWell) ::DeleteObject(m_hbmImageWell);
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
  return CreateEx(pParentWnd, 0, dwStyle, CRect(0, 0, 0, 0), nID);
}

// The rectangle argument is unused: the control starts at zero size, and CCS_NORESIZE with
// CCS_NOPARENTALIGN keeps it from sizing or placing itself.
BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect, UINT nID) {
  SetBarStyle(dwStyle);
  // The bar styles share bits with the control's own styles: they stay in m_dwStyle.
  DWORD dwWndStyle = (dwStyle & ~CBRS_ALL) | dwCtrlStyle | CCS_NOPARENTALIGN | CCS_NOMOVEY | CCS_NODIVIDER | CCS_NORESIZE;
  if (!CWnd::CreateEx(0, TOOLBARCLASSNAMEW, nullptr, dwWndStyle | WS_CHILD, CRect(0, 0, 0, 0), pParentWnd, nID))
    return FALSE;
  // The control needs the TBBUTTON size before any button is added.
  SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  return TRUE;
}

BOOL CToolBar::LoadToolBar(LPCWSTR lpszResourceName) {
  if (!m_hWnd) return FALSE;
  HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_TOOLBAR);
  HRSRC hRsrc = ::FindResourceW(hInst, lpszResourceName, RT_TOOLBAR);
  if (!hRsrc) return FALSE;
  const DWORD cb = ::SizeofResource(hInst, hRsrc);
  HGLOBAL hGlobal = ::LoadResource(hInst, hRsrc);
  auto* pData = hGlobal ? (const ToolBarResource*)::LockResource(hGlobal) : nullptr;
  // Every count is checked against the resource's size before anything is read past it.
  if (!pData || cb < sizeof(ToolBarResource) || pData->wVersion != kToolBarResourceVersion ||
      cb < sizeof(ToolBarResource) + pData->wItemCount * sizeof(WORD))
    return FALSE;
  const WORD* pIds = (const WORD*)(pData + 1);
  std::vector<UINT> ids(pIds, pIds + pData->wItemCount);
  // Sizes go first so LoadBitmap can count images from m_sizeImage; e.g. 16x15 images give 23x22
  // buttons. The bitmap shares the toolbar resource's name.
  SetSizes(CSize(pData->wWidth + kButtonMarginX, pData->wHeight + kButtonMarginY), CSize(pData->wWidth, pData->wHeight));
  if (!SetButtons(ids.data(), (int)ids.size())) return FALSE;
  return LoadBitmap(lpszResourceName);
}

BOOL CToolBar::LoadBitmap(LPCWSTR lpszResourceName) {
  if (!m_hWnd) return FALSE;
  HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_BITMAP);
  HBITMAP hbm = ::LoadBitmapW(hInst, lpszResourceName);
  if (!hbm) return FALSE;
  BITMAP bm{};
  ::GetObjectW(hbm, sizeof(bm), &bm);
  TBADDBITMAP ab{nullptr, (UINT_PTR)hbm};
  // Strip width divided by image width, e.g. 160 / 16 = 10 images; with no image size set the
  // count is 0.
  const int nImages = m_sizeImage.cx > 0 ? bm.bmWidth / m_sizeImage.cx : 0;
  // The control copies the images; the strip stays ours until the next one replaces it.
  if (SendMessage(TB_ADDBITMAP, nImages, (LPARAM)&ab) == -1) {
    ::DeleteObject(hbm);
    return FALSE;
  }
  // The old strip is freed only once the control has taken the new one, so a failed load leaves
  // the old one in place.
  if (m_hbmImageWell) ::DeleteObject(m_hbmImageWell);
  m_hbmImageWell = hbm;
  return TRUE;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount) {
  if (!m_hWnd || nIDCount < 0 || (nIDCount > 0 && !lpIDArray)) return FALSE;
  // Deleting from the last index down keeps the remaining indices valid.
  for (int i = GetCount(); i > 0; --i) SendMessage(TB_DELETEBUTTON, i - 1, 0);
  std::vector<TBBUTTON> buttons((size_t)nIDCount);
  int nImage = 0;
  for (int i = 0; i < nIDCount; ++i) {
    TBBUTTON& b = buttons[(size_t)i];
    b.idCommand = (int)lpIDArray[i];
    if (lpIDArray[i] == ID_SEPARATOR) {
      b.fsStyle = TBSTYLE_SEP;
      b.iBitmap = kSeparatorWidth;
    } else {
      b.fsStyle = TBSTYLE_BUTTON;
      b.fsState = TBSTATE_ENABLED;
      // Image numbers count only the non-separator ids, so {A, ID_SEPARATOR, B} gives A image 0
      // and B image 1.
      b.iBitmap = nImage++;
    }
  }
  // An empty array succeeds without a message and leaves the bar with no buttons.
  return nIDCount == 0 || (BOOL)SendMessage(TB_ADDBUTTONSW, nIDCount, (LPARAM)buttons.data());
}

void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage) {
  // Stored even without a window, so a later LoadBitmap can still count images.
  m_sizeImage = sizeImage;
  if (!m_hWnd) return;
  SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(sizeImage.cx, sizeImage.cy));
  SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(sizeButton.cx, sizeButton.cy));
}

int CToolBar::GetCount() const { return m_hWnd ? (int)::SendMessageW(m_hWnd, TB_BUTTONCOUNT, 0, 0) : 0; }

UINT CToolBar::GetItemID(int nIndex) const {
  TBBUTTON b{};
  if (!m_hWnd || !::SendMessageW(m_hWnd, TB_GETBUTTON, nIndex, (LPARAM)&b)) return 0;
  // Separators report ID_SEPARATOR whatever their idCommand holds; a failed lookup gives 0.
  return (b.fsStyle & TBSTYLE_SEP) ? ID_SEPARATOR : (UINT)b.idCommand;
}

// Linear search that returns the first match, or -1 when none matches.
int CToolBar::CommandToIndex(UINT nIDFind) const {
  const int n = GetCount();
  for (int i = 0; i < n; ++i)
    if (GetItemID(i) == nIDFind) return i;
  return -1;
}

void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const {
  TBBUTTON b{};
  if (!m_hWnd || !::SendMessageW(m_hWnd, TB_GETBUTTON, nIndex, (LPARAM)&b)) {
    nID = 0;
    nStyle = 0;
    iImage = 0;
    return;
  }
  nID = (b.fsStyle & TBSTYLE_SEP) ? ID_SEPARATOR : (UINT)b.idCommand;
  // fsStyle stays in the low bits and fsState moves into bits 16-23, so both come back in one
  // value.
  nStyle = b.fsStyle | ((UINT)b.fsState << 16);
  iImage = b.iBitmap;
}
