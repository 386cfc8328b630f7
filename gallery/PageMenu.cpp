// Page: the owner-drawn menu. The window's menu bar comes from the menu resource through
// CMenuEx; below it the "Study" pop-up is drawn open twice, item by item through the menu
// object the platform would ask: in the default light look with toolbar images (the first
// item selected), and in the dark look of the library's dialogs.
#include "GalleryPage.h"
#include <OrnUtl.h>
#include "GallerySkinResources.h"
#include "module/CXTPPenDC.h"
#include "module/CScopedSelect.h"
#include "module/OrnPalette.h"

namespace {

const int kPanelMargin = 12;
const int kPanelExtra = 24;  // room right of the widest text, where the pop-up arrow goes

class CPageMenu : public CGalleryPage {
 public:
  const wchar_t* Name() const override { return L"owner-drawn-menu"; }
  const wchar_t* Title() const override { return L"Owner-drawn menu"; }
  short Width() const override { return 330; }
  short Height() const override { return 150; }
  void BuildTemplate(orntest::DialogTemplate&) override {}

 protected:
  BOOL OnInitDialog() override {
    CGalleryPage::OnInitDialog();
    // The toolbar is read through a temporary bar on the main window: the page is that
    // window while the images are loaded.
    CWinThread* pThread = AfxGetApp();
    CWnd* pMainBefore = pThread->m_pMainWnd;
    pThread->m_pMainWnd = this;
    for (CMenuEx* pMenu : {&m_light, &m_dark}) {
      pMenu->LoadMenu(IDR_GALLERY_MENU);
      pMenu->LoadToolBar(IDR_GALLERY_MENU);
    }
    pThread->m_pMainWnd = pMainBefore;
    m_dark.SetBackColor(ornpal::kDialogFace);
    m_dark.SetTextColor(ornpal::kWhite);
    m_dark.SetHighLightColor(ornpal::kSelectionText);
    if (CMenuEx* pStudy = StudyOf(m_dark)) pStudy->SetSideColor(ornpal::kDarkFace);
    SetMenu(&m_light);
    return TRUE;
  }

  void OnDestroyPage() {
    ::SetMenu(m_hWnd, nullptr);  // the menu object destroys its menu, not the window
  }

  static CMenuEx* StudyOf(CMenuEx& menu) {
    return dynamic_cast<CMenuEx*>(CMenu::FromHandlePermanent(::GetSubMenu(menu.m_hMenu, 0)));
  }

  // Draws the open pop-up with its top-left corner at (x, y): the items as the platform
  // would have them measured and drawn, inside a one-pixel frame.
  void DrawPopup(CDC& dc, CMenuEx& menu, int x, int y, int nSelected) {
    CMenuEx* pStudy = StudyOf(menu);
    if (!pStudy) return;
    HMENU hPopup = pStudy->m_hMenu;
    const int n = ::GetMenuItemCount(hPopup);
    std::vector<MEASUREITEMSTRUCT> sizes((size_t)n);
    int width = 0, height = 0;
    for (int i = 0; i < n; ++i) {
      MENUITEMINFOW mii{sizeof(mii), MIIM_DATA | MIIM_ID};
      ::GetMenuItemInfoW(hPopup, (UINT)i, TRUE, &mii);
      sizes[(size_t)i] = MEASUREITEMSTRUCT{ODT_MENU, 0, mii.wID, 0, 0, mii.dwItemData};
      pStudy->MeasureItem(&sizes[(size_t)i]);
      width = std::max(width, (int)sizes[(size_t)i].itemWidth);
      height += (int)sizes[(size_t)i].itemHeight;
    }
    width += kPanelExtra;
    int top = y + 1;
    for (int i = 0; i < n; ++i) {
      const UINT state = ::GetMenuState(hPopup, (UINT)i, MF_BYPOSITION);
      DRAWITEMSTRUCT dis{};
      dis.CtlType = ODT_MENU;
      dis.itemID = sizes[(size_t)i].itemID;
      dis.itemAction = ODA_DRAWENTIRE;
      dis.itemState = (i == nSelected ? ODS_SELECTED : 0) | ((state & MF_GRAYED) ? ODS_GRAYED : 0) |
                      ((state & MF_CHECKED) ? ODS_CHECKED : 0);
      dis.hwndItem = (HWND)hPopup;
      dis.hDC = dc.GetSafeHdc();
      dis.rcItem = CRect(x + 1, top, x + 1 + width, top + (int)sizes[(size_t)i].itemHeight);
      dis.itemData = sizes[(size_t)i].itemData;
      pStudy->DrawItem(&dis);
      top += (int)sizes[(size_t)i].itemHeight;
    }
    CXTPPenDC pen(dc.GetSafeHdc(), ornpal::kDarkFace);
    CScopedSelect hollow(dc.GetSafeHdc(), ::GetStockObject(NULL_BRUSH));
    dc.Rectangle(x, y, x + width + 2, y + height + 2);
  }

  afx_msg void OnPaint() {
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    dc.FillSolidRect(&rc, kGalleryFace);
    DrawPopup(dc, m_light, kPanelMargin, kPanelMargin, 0);
    DrawPopup(dc, m_dark, rc.Width() / 2 + kPanelMargin, kPanelMargin, 8);
  }
  afx_msg void OnDestroy() {
    OnDestroyPage();
    CGalleryPage::OnDestroy();
  }
  DECLARE_MESSAGE_MAP()

  CMenuEx m_light, m_dark;
};

BEGIN_MESSAGE_MAP(CPageMenu, CGalleryPage)
  ON_WM_PAINT()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

}  // namespace

REGISTER_GALLERY_PAGE(CPageMenu)
