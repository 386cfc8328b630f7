// The owner-drawn menu: building from a menu resource, the item records and the objects
// made for pop-ups, images from a toolbar resource, measuring and the drawn pixels, and
// changing and removing items.
#include "SkinTestHelpers.h"
#include "GdiCount.h"
#include "ResourceModule.h"
#include "module/OrnPalette.h"

using orntest::ModuleResource;
using orntest::PixelCanvas;
using orntest::ResourceModule;

namespace {

const UINT kMenuSimple = 500;    // the bar item "&File" with a command, a separator and a sub-pop-up
const UINT kMenuStates = 501;    // checked, disabled, separators, two pop-ups, a shared id
const UINT kMenuMissing = 599;
const UINT kToolBar = 600;       // buttons 101, separator, 102; two 16 x 15 images
const UINT kToolBarEmpty = 601;  // separators only
const UINT kSideBitmap = 602;
const UINT kOpen = 101, kOne = 102, kClose = 105, kCut = 201, kCopy = 202, kPaste = 203, kX = 204, kY = 205;
const int kImage = 16, kImageHeight = 15;

// A menu template (the resource format LoadMenu reads) built from a tree.
struct Item {
  std::wstring text;
  UINT id;      // for commands
  UINT flags;   // MF_CHECKED, MF_GRAYED
  std::vector<Item> popup;
  bool isPopup = false;
};
Item Cmd(const wchar_t* text, UINT id, UINT flags = 0) { return {text, id, flags, {}, false}; }
Item Sep() { return {L"", 0, 0, {}, false}; }
Item Pop(const wchar_t* text, std::vector<Item> items) { return {text, 0, 0, std::move(items), true}; }

void Emit(std::vector<BYTE>& d, const std::vector<Item>& items) {
  auto word = [&d](WORD w) {
    d.push_back(LOBYTE(w));
    d.push_back(HIBYTE(w));
  };
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& it = items[i];
    WORD option = (WORD)(it.flags | (it.isPopup ? MF_POPUP : 0) | (i + 1 == items.size() ? MF_END : 0));
    word(option);
    if (!it.isPopup) word((WORD)it.id);
    for (wchar_t c : it.text) word(c);
    word(0);
    if (it.isPopup) Emit(d, it.popup);
  }
}

std::vector<BYTE> MenuResource(const std::vector<Item>& bar) {
  std::vector<BYTE> d(4, 0);  // version 0, header size 0
  Emit(d, bar);
  return d;
}

std::vector<BYTE> ToolBarResource(std::initializer_list<WORD> ids) {
  std::vector<WORD> w{1, kImage, kImageHeight, (WORD)ids.size()};
  w.insert(w.end(), ids);
  return std::vector<BYTE>((BYTE*)w.data(), (BYTE*)(w.data() + w.size()));
}

// Two images: the first in the selection grey, the second in the dark face; each with a
// one-pixel frame in the mask colour, which the image list leaves transparent.
COLORREF ImagePixel(int x, int y) {
  if (x % kImage == 0 || y == 0) return ornpal::menu::kImageMask;
  return x < kImage ? ornpal::kSelectionFace : ornpal::kDarkFace;
}
COLORREF SidePixel(int, int) { return ornpal::kDialogFace; }

class CTestMenu : public CMenuEx {
 public:
  using CMenuEx::GetImageFromToolBar;
  using CMenuEx::m_imageList;
  using CMenuEx::m_items;
  using CMenuEx::m_nImageHeight;
  using CMenuEx::m_nImageWidth;
  using CMenuEx::m_subMenus;
};

// Protected tables of any CMenuEx (a pop-up's object is a plain CMenuEx).
struct MenuAccess : CMenuEx {
  static int Records(CMenuEx& m) { return (int)(m.*(&MenuAccess::m_items)).GetSize(); }
  static int SubMenus(CMenuEx& m) { return (int)(m.*(&MenuAccess::m_subMenus)).GetSize(); }
};

tagMENUITEM* RecordAt(HMENU hMenu, int nPos) {
  MENUITEMINFOW mii{sizeof(mii), MIIM_DATA};
  ::GetMenuItemInfoW(hMenu, (UINT)nPos, TRUE, &mii);
  return (tagMENUITEM*)mii.dwItemData;
}

UINT TypeAt(HMENU hMenu, int nPos) {
  MENUITEMINFOW mii{sizeof(mii), MIIM_FTYPE};
  ::GetMenuItemInfoW(hMenu, (UINT)nPos, TRUE, &mii);
  return mii.fType;
}

CMenuEx* ObjectOf(HMENU hMenu) { return dynamic_cast<CMenuEx*>(CMenu::FromHandlePermanent(hMenu)); }

int TextWidth(const CString& s) {
  HDC dc = ::GetDC(AfxGetMainWnd()->GetSafeHwnd());
  SIZE size{};
  ::GetTextExtentPoint32W(dc, s, s.GetLength(), &size);
  ::ReleaseDC(AfxGetMainWnd()->GetSafeHwnd(), dc);
  return size.cx;
}

class MenuExTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_module = new ResourceModule({
        {RT_MENU, kMenuSimple,
         MenuResource({Pop(L"&File", {Cmd(L"&Open\tCtrl+O", kOpen), Sep(), Pop(L"&Recent", {Cmd(L"One", kOne)})})})},
        {RT_MENU, kMenuStates,
         MenuResource({Pop(L"&Edit", {Cmd(L"Cu&t", kCut, MF_CHECKED | MF_GRAYED), Cmd(L"&Copy", kCopy, MF_CHECKED), Sep(), Sep(),
                                      Cmd(L"&Paste", kPaste, MF_GRAYED), Pop(L"Sub &A", {Cmd(L"X", kX)}),
                                      Pop(L"Sub &B", {Cmd(L"Y", kY)}), Cmd(L"&Close", kClose)}),
                       Cmd(L"Close &all", kClose)})},
        {RT_TOOLBAR, kToolBar, ToolBarResource({kOpen, 0, kOne})},
        {RT_BITMAP, kToolBar, orntest::MakeDibResource(2 * kImage, kImageHeight, &ImagePixel)},
        {RT_TOOLBAR, kToolBarEmpty, ToolBarResource({0, 0})},
        {RT_BITMAP, kToolBarEmpty, orntest::MakeDibResource(2 * kImage, kImageHeight, &ImagePixel)},
        {RT_BITMAP, kSideBitmap, orntest::MakeDibResource(20, 100, &SidePixel)},
    });
  }
  static void TearDownTestSuite() {
    delete s_module;
    s_module = nullptr;
  }
  void SetUp() override {
    ASSERT_NE(nullptr, s_module->module());
    ASSERT_TRUE(host.Make());
    orntest::TestApp().m_pMainWnd = &host;
  }
  void TearDown() override {
    orntest::TestApp().m_pMainWnd = nullptr;
    host.DestroyWindow();
  }
  HMENU Popup(CMenu& m, int nPos) { return ::GetSubMenu(m.m_hMenu, nPos); }

  // Draws one item of a pop-up through the object the platform would ask: the pop-up's.
  void Draw(PixelCanvas& canvas, HMENU hPopup, int nPos, UINT state, int cy = 19) {
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_MENU;
    dis.itemID = ::GetMenuItemID(hPopup, nPos);
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = state;
    dis.hwndItem = (HWND)hPopup;
    dis.hDC = canvas.dc();
    dis.rcItem = CRect(0, 0, canvas.width(), cy);
    dis.itemData = (ULONG_PTR)RecordAt(hPopup, nPos);
    ObjectOf(hPopup)->DrawItem(&dis);
  }
  MEASUREITEMSTRUCT Measure(HMENU hPopup, int nPos, UINT widthIn = 77) {
    MEASUREITEMSTRUCT mis{ODT_MENU, 0, ::GetMenuItemID(hPopup, nPos), widthIn, 0, (ULONG_PTR)RecordAt(hPopup, nPos)};
    ObjectOf(hPopup)->MeasureItem(&mis);
    return mis;
  }

  static ResourceModule* s_module;
  skintest::CEmptyHost host;
};
ResourceModule* MenuExTest::s_module = nullptr;

}  // namespace

TEST_F(MenuExTest, LoadMenuMakesThePopupsOwnerDrawn) {
  CTestMenu menu;
  ASSERT_TRUE(menu.LoadMenu(kMenuSimple));
  ASSERT_EQ(1u, menu.GetMenuItemCount());
  EXPECT_FALSE(TypeAt(menu.m_hMenu, 0) & MFT_OWNERDRAW);  // the bar stays plain
  CString text;
  menu.GetMenuString(0, text, MF_BYPOSITION);
  EXPECT_EQ(L"&File", std::wstring((LPCWSTR)text));
  // Four records and two pop-up objects, all held by the root.
  EXPECT_EQ(4, (int)menu.m_items.GetSize());
  EXPECT_EQ(2, (int)menu.m_subMenus.GetSize());

  HMENU hFile = Popup(menu, 0);
  CMenuEx* pFile = ObjectOf(hFile);
  ASSERT_NE(nullptr, pFile);
  EXPECT_TRUE(pFile->IsKindOf(RUNTIME_CLASS(CMenuEx)));
  EXPECT_EQ(0, MenuAccess::Records(*pFile));
  EXPECT_EQ(0, MenuAccess::SubMenus(*pFile));
  ASSERT_EQ(3, ::GetMenuItemCount(hFile));

  tagMENUITEM* pOpen = RecordAt(hFile, 0);
  ASSERT_NE(nullptr, pOpen);
  EXPECT_TRUE(TypeAt(hFile, 0) & MFT_OWNERDRAW);
  EXPECT_EQ(kOpen, ::GetMenuItemID(hFile, 0));
  EXPECT_EQ(L"&Open\tCtrl+O", std::wstring((LPCWSTR)pOpen->strText));
  EXPECT_EQ(kOpen, pOpen->uID);
  EXPECT_EQ(-1, pOpen->nImageIndex);
  EXPECT_EQ(-1, pOpen->nSidePos);
  EXPECT_EQ(&menu.m_imageList, pOpen->pImageList);

  // The separator is drawn by us and still a separator: never selectable.
  EXPECT_EQ((UINT)(MFT_OWNERDRAW | MFT_SEPARATOR), TypeAt(hFile, 1) & (MFT_OWNERDRAW | MFT_SEPARATOR));
  ASSERT_NE(nullptr, RecordAt(hFile, 1));
  EXPECT_EQ(0u, RecordAt(hFile, 1)->uID);

  // The sub-pop-up item is drawn by us and still opens its pop-up.
  EXPECT_TRUE(TypeAt(hFile, 2) & MFT_OWNERDRAW);
  HMENU hRecent = ::GetSubMenu(hFile, 2);
  ASSERT_NE(nullptr, hRecent);
  EXPECT_EQ((UINT)-1, RecordAt(hFile, 2)->uID);
  EXPECT_EQ(L"&Recent", std::wstring((LPCWSTR)RecordAt(hFile, 2)->strText));
  ASSERT_NE(nullptr, ObjectOf(hRecent));
  EXPECT_EQ(L"One", std::wstring((LPCWSTR)RecordAt(hRecent, 0)->strText));
}

TEST_F(MenuExTest, LoadMenuKeepsStatesAndEachItemsOwnText) {
  CTestMenu menu;
  ASSERT_TRUE(menu.LoadMenu(kMenuStates));
  HMENU hEdit = Popup(menu, 0);
  EXPECT_EQ((UINT)(MF_CHECKED | MF_GRAYED), ::GetMenuState(hEdit, 0, MF_BYPOSITION) & (MF_CHECKED | MF_GRAYED));
  EXPECT_EQ((UINT)MF_CHECKED, ::GetMenuState(hEdit, 1, MF_BYPOSITION) & (MF_CHECKED | MF_GRAYED));
  EXPECT_EQ((UINT)MF_GRAYED, ::GetMenuState(hEdit, 4, MF_BYPOSITION) & (MF_CHECKED | MF_GRAYED));
  // The bar's "Close all" shares its id with the pop-up's "Close": each keeps its own text.
  CString text;
  menu.GetMenuString(1, text, MF_BYPOSITION);
  EXPECT_EQ(L"Close &all", std::wstring((LPCWSTR)text));
  EXPECT_EQ(L"&Close", std::wstring((LPCWSTR)RecordAt(hEdit, 7)->strText));
  EXPECT_EQ(10, (int)menu.m_items.GetSize());  // 8 in Edit, X and Y
  EXPECT_EQ(3, (int)menu.m_subMenus.GetSize());
}

TEST_F(MenuExTest, LoadMenuReportsWhatItCouldNotDo) {
  CTestMenu menu;
  EXPECT_FALSE(menu.LoadMenu(kMenuMissing));
  EXPECT_EQ(nullptr, menu.m_hMenu);
  ASSERT_TRUE(menu.LoadMenu(kMenuSimple));
  HMENU hMenu = menu.m_hMenu;
  EXPECT_FALSE(menu.LoadMenu(kMenuSimple));  // one menu per object
  EXPECT_EQ(hMenu, menu.m_hMenu);
  EXPECT_EQ(4, (int)menu.m_items.GetSize());
}

TEST_F(MenuExTest, MeasuresSeparatorsItemsAndPopups) {
  CTestMenu menu;
  ASSERT_TRUE(menu.LoadMenu(kMenuSimple));
  HMENU hFile = Popup(menu, 0);
  MEASUREITEMSTRUCT sep = Measure(hFile, 1);
  EXPECT_EQ(10u, sep.itemHeight);
  EXPECT_EQ(77u, sep.itemWidth);  // left as the platform passed it
  MEASUREITEMSTRUCT open = Measure(hFile, 0);
  EXPECT_EQ((UINT)(kImageHeight + 4), open.itemHeight);
  EXPECT_EQ((UINT)(TextWidth(L"&Open\tCtrl+O") + kImage), open.itemWidth);
  MEASUREITEMSTRUCT recent = Measure(hFile, 2);
  EXPECT_EQ((UINT)(TextWidth(L"&Recent") + kImage + CMenuEx::kPopupWidthExtra), recent.itemWidth);

  // A side image widens the items there are now, not those added later.
  menu.SetImageLeft(kSideBitmap);
  menu.AppendMenuEx(MF_STRING, 900, L"&Later");
  EXPECT_EQ(open.itemWidth + CMenuEx::kSideWidthExtra, Measure(hFile, 0).itemWidth);
  const int nLast = (int)menu.GetMenuItemCount() - 1;
  EXPECT_EQ((UINT)(TextWidth(L"&Later") + kImage), Measure(menu.m_hMenu, nLast).itemWidth);
}

TEST_F(MenuExTest, WindowRoutesMeasuringToThePopupsObject) {
  CTestMenu menu;
  ASSERT_TRUE(menu.LoadMenu(kMenuSimple));
  ASSERT_TRUE(host.SetMenu(&menu));
  HMENU hFile = Popup(menu, 0);
  MEASUREITEMSTRUCT mis{ODT_MENU, 0, kOpen, 0, 0, (ULONG_PTR)RecordAt(hFile, 0)};
  host.SendMessage(WM_MEASUREITEM, 0, (LPARAM)&mis);
  EXPECT_EQ((UINT)(kImageHeight + 4), mis.itemHeight);
  EXPECT_EQ((UINT)(TextWidth(L"&Open\tCtrl+O") + kImage), mis.itemWidth);
  ::SetMenu(host.m_hWnd, nullptr);
}

TEST_F(MenuExTest, ItemPaintsBackgroundStripAndText) {
  CTestMenu menu;
  ASSERT_TRUE(menu.LoadMenu(kMenuSimple));
  HMENU hFile = Popup(menu, 0);
  PixelCanvas c(200, 19);
  Draw(c, hFile, 0, 0);
  const int nStrip = kImage + 5;
  EXPECT_EQ(nStrip * 19, c.Count(ornpal::menu::kSideStrip, CRect(0, 0, nStrip, 19)));
  EXPECT_EQ(ornpal::menu::kItemBk, c.At(nStrip, 1));
  EXPECT_EQ(ornpal::menu::kItemBk, c.At(199, 18));
  // The text starts right of the image column, four pixels down.
  const COLORREF text = ::GetSysColor(COLOR_MENUTEXT);
  EXPECT_GT(c.Count(text, CRect(kImage + 10, 4, 200, 19)), 10);
  EXPECT_EQ(0, c.Count(text, CRect(0, 0, kImage + 10, 19)));
  EXPECT_EQ(0, c.Count(text, CRect(0, 0, 200, 4)));
}

TEST_F(MenuExTest, SelectedItemHasTheDarkBox) {
  CTestMenu menu;
  ASSERT_TRUE(menu.LoadMenu(kMenuSimple));
  PixelCanvas c(200, 19);
  Draw(c, Popup(menu, 0), 0, ODS_SELECTED);
  EXPECT_EQ(ornpal::menu::kSelectionFrame, c.At(0, 0));
  EXPECT_EQ(ornpal::menu::kSelectionFrame, c.At(199, 18));
  EXPECT_EQ(ornpal::menu::kSelectionFill, c.At(2, 10));  // over the strip too
  EXPECT_EQ(ornpal::menu::kSelectionFill, c.At(150, 2));
  EXPECT_GT(c.Count(::GetSysColor(COLOR_HIGHLIGHTTEXT), CRect(kImage + 10, 4, 200, 19)), 10);
}

TEST_F(MenuExTest, SeparatorIsATwoPixelLine) {
  CTestMenu menu;
  ASSERT_TRUE(menu.LoadMenu(kMenuSimple));
  PixelCanvas c(200, 10);
  Draw(c, Popup(menu, 0), 1, 0, 10);
  const int nLeft = kImage + 10, nMid = 5;
  EXPECT_EQ(ornpal::menu::kSeparatorDark, c.At(nLeft, nMid));
  EXPECT_EQ(ornpal::menu::kSeparatorDark, c.At(150, nMid));
  EXPECT_EQ(ornpal::menu::kSeparatorLight, c.At(150, nMid + 1));
  EXPECT_EQ(ornpal::menu::kSeparatorLight, c.At(197, nMid));  // the right end
  EXPECT_EQ(ornpal::menu::kItemBk, c.At(198, nMid));
  EXPECT_EQ(ornpal::menu::kItemBk, c.At(150, nMid - 1));
  EXPECT_EQ(ornpal::menu::kSideStrip, c.At(3, nMid));
}

TEST_F(MenuExTest, ToolbarImagesMatchCommandsById) {
  CTestMenu menu;
  ASSERT_TRUE(menu.LoadMenu(kMenuSimple));
  menu.LoadToolBar(kToolBar);
  HMENU hFile = Popup(menu, 0);
  EXPECT_EQ(0, RecordAt(hFile, 0)->nImageIndex);                 // Open: the first button
  EXPECT_EQ(1, RecordAt(::GetSubMenu(hFile, 2), 0)->nImageIndex);  // One: after the separator
  EXPECT_EQ(-1, RecordAt(hFile, 1)->nImageIndex);
  EXPECT_EQ(2, menu.m_imageList.GetImageCount());
  EXPECT_EQ(kImage, menu.m_nImageWidth);  // the strip's width over the two images
  EXPECT_EQ(kImageHeight, menu.m_nImageHeight);

  PixelCanvas c(200, 19);
  Draw(c, hFile, 0, 0);
  EXPECT_EQ(ornpal::kSelectionFace, c.At(2 + 5, 2 + 5));
  EXPECT_EQ(ornpal::menu::kSideStrip, c.At(2, 2));  // the mask colour is transparent
  EXPECT_EQ(ornpal::kSelectionFace, c.At(2 + 5, 2 + 1));
  Draw(c, hFile, 0, ODS_SELECTED);  // one pixel higher when selected
  EXPECT_EQ(ornpal::kSelectionFace, c.At(2 + 5, 1 + 1));
  EXPECT_EQ(ornpal::menu::kSelectionFill, c.At(2 + 5, 1));
}

TEST_F(MenuExTest, ToolbarNeedsAMainWindowAndButtons) {
  CTestMenu menu;
  ASSERT_TRUE(menu.LoadMenu(kMenuSimple));
  orntest::TestApp().m_pMainWnd = nullptr;
  menu.LoadToolBar(kToolBar);
  EXPECT_EQ(-1, RecordAt(Popup(menu, 0), 0)->nImageIndex);
  EXPECT_EQ(nullptr, menu.m_imageList.GetSafeHandle());
  orntest::TestApp().m_pMainWnd = &host;
  // Only separators: no image width to cut the strip by, nothing changes.
  menu.LoadToolBar(kToolBarEmpty);
  EXPECT_EQ(nullptr, menu.m_imageList.GetSafeHandle());
  EXPECT_EQ(kImage, menu.m_nImageWidth);
  EXPECT_EQ(0, menu.GetImageFromToolBar(kToolBar, nullptr, ornpal::menu::kImageMask, 0));
}

TEST_F(MenuExTest, CheckMarksReplaceImages) {
  CTestMenu menu;
  ASSERT_TRUE(menu.LoadMenu(kMenuStates));
  HMENU hEdit = Popup(menu, 0);
  RecordAt(hEdit, 0)->nImageIndex = 0;  // Cut: checked and disabled, with an image
  RecordAt(hEdit, 1)->nImageIndex = 0;  // Copy: checked
  menu.LoadToolBar(kToolBar);           // makes the image list
  const CRect box(0, 0, kImage + 4, kImageHeight + 4);
  PixelCanvas c(200, 19);
  Draw(c, hEdit, 0, ODS_CHECKED | ODS_GRAYED);
  EXPECT_EQ(0, c.Count(ornpal::kSelectionFace, box));
  EXPECT_GT(c.Count(ornpal::menu::kEmbossShadow, box), 3);  // the embossed mark: its shadow,
  EXPECT_GT(c.Count(ornpal::menu::kEmbossLight, box), 0);   // and its light edge beside it
  Draw(c, hEdit, 1, ODS_CHECKED);
  EXPECT_EQ(0, c.Count(ornpal::kSelectionFace, box));
  EXPECT_GT(c.Count(::GetSysColor(COLOR_MENUTEXT), box), 3);
  Draw(c, hEdit, 4, ODS_GRAYED);  // disabled text, no check mark
  EXPECT_EQ(0, c.Count(::GetSysColor(COLOR_MENUTEXT), box));
}

// The last column the item's text reaches (the item's background everywhere right of it).
int TextEnd(const PixelCanvas& c) {
  for (int x = c.width() - 1; x >= kImage + 10; --x)
    for (int y = 0; y < c.height(); ++y)
      if (c.At(x, y) != ornpal::menu::kItemBk) return x;
  return -1;
}

TEST_F(MenuExTest, DisabledItemsAcceleratorLinesUpWithTheOthers) {
  CTestMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  ASSERT_TRUE(menu.AppendMenuEx(MF_STRING, 301, L"&Print\tCtrl+P"));
  ASSERT_TRUE(menu.AppendMenuEx(MF_STRING | MF_GRAYED, 302, L"&Print\tCtrl+P"));
  PixelCanvas enabled(200, 19), grayed(200, 19);
  Draw(enabled, menu.m_hMenu, 0, 0);
  Draw(grayed, menu.m_hMenu, 1, ODS_GRAYED);
  const int nEnabledEnd = TextEnd(enabled);
  ASSERT_GT(nEnabledEnd, kImage + 10 + TextWidth(L"Print"));  // the accelerator is drawn past a tab stop
  // The embossed copy of the same text ends where it does, give or take its one-pixel edge,
  // not a tab glyph's width short of it.
  EXPECT_NEAR(nEnabledEnd, TextEnd(grayed), 1);
}

TEST_F(MenuExTest, ColoursReachThePopupsButTheSideStaysPerObject) {
  CTestMenu menu;
  ASSERT_TRUE(menu.LoadMenu(kMenuSimple));
  HMENU hFile = Popup(menu, 0);
  menu.SetSideColor(ornpal::kDarkFace);
  menu.SetBackColor(ornpal::kFieldFace);
  menu.SetTextColor(ornpal::kSelectionText);
  PixelCanvas c(200, 19);
  Draw(c, hFile, 0, 0);
  EXPECT_EQ(ornpal::menu::kSideStrip, c.At(2, 10));  // the root's side colour is its own
  EXPECT_EQ(ornpal::kFieldFace, c.At(150, 1));
  EXPECT_GT(c.Count(ornpal::kSelectionText, CRect(kImage + 10, 4, 200, 19)), 10);
  ObjectOf(hFile)->SetSideColor(ornpal::kDarkFace);
  menu.SetHighLightColor(ornpal::kWhite);
  Draw(c, hFile, 0, ODS_SELECTED);
  EXPECT_GT(c.Count(ornpal::kWhite, CRect(kImage + 10, 4, 200, 19)), 10);
  Draw(c, hFile, 0, 0);
  EXPECT_EQ(ornpal::kDarkFace, c.At(2, 10));
}

TEST_F(MenuExTest, ModifyAndRemoveActOnTheItemsOwnRecord) {
  CTestMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  ASSERT_TRUE(menu.AppendMenuEx(MF_STRING, 301, L"A"));
  ASSERT_TRUE(menu.AppendMenuEx(MF_SEPARATOR));
  ASSERT_TRUE(menu.AppendMenuEx(MF_STRING, 302, L"B"));
  ASSERT_TRUE(menu.AppendMenuEx(MF_SEPARATOR));
  ASSERT_EQ(4, (int)menu.m_items.GetSize());
  tagMENUITEM* pFirstSep = RecordAt(menu.m_hMenu, 1);
  // The second separator becomes an item: the first keeps its record.
  ASSERT_TRUE(menu.ModifyMenuEx(3, MF_BYPOSITION | MF_STRING, 303, L"C"));
  EXPECT_EQ(0u, pFirstSep->uID);
  EXPECT_EQ(303u, RecordAt(menu.m_hMenu, 3)->uID);
  EXPECT_EQ(L"C", std::wstring((LPCWSTR)RecordAt(menu.m_hMenu, 3)->strText));
  EXPECT_EQ(4, (int)menu.m_items.GetSize());
  // By command: the item with that id, its own record.
  ASSERT_TRUE(menu.ModifyMenuEx(302, MF_BYCOMMAND | MF_STRING, 0, L"B2"));
  EXPECT_EQ(302u, RecordAt(menu.m_hMenu, 2)->uID);  // a new id of 0 keeps the old one
  EXPECT_EQ(L"B2", std::wstring((LPCWSTR)RecordAt(menu.m_hMenu, 2)->strText));
  // Removing frees exactly that item's record.
  ASSERT_TRUE(menu.RemoveMenuEx(1, MF_BYPOSITION));
  EXPECT_EQ(3, (int)menu.m_items.GetSize());
  for (INT_PTR i = 0; i < menu.m_items.GetSize(); ++i) EXPECT_NE(pFirstSep, menu.m_items[i]);
  EXPECT_FALSE(menu.RemoveMenuEx(9, MF_BYPOSITION));
  EXPECT_EQ(3, (int)menu.m_items.GetSize());
}

// Bytes in use in every heap of the process: what stays allocated after a loop of appends
// and removals is what the removals did not free.
size_t HeapBytesInUse() {
  HANDLE heaps[64];
  const DWORD n = ::GetProcessHeaps(64, heaps);
  size_t total = 0;
  for (DWORD i = 0; i < n && i < 64; ++i) {
    if (!::HeapLock(heaps[i])) continue;
    PROCESS_HEAP_ENTRY e{};
    while (::HeapWalk(heaps[i], &e))
      if (e.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += e.cbData;
    ::HeapUnlock(heaps[i]);
  }
  return total;
}

TEST_F(MenuExTest, RemovedRecordsAreFreed) {
  CTestMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  const CString strText(L"An item with a text long enough to be seen in the heap");
  auto cycle = [&] {
    menu.AppendMenuEx(MF_STRING, 301, strText);
    menu.RemoveMenuEx(0, MF_BYPOSITION);
  };
  for (int i = 0; i < 100; ++i) cycle();  // the menu's and the table's own storage settle
  const size_t nBefore = HeapBytesInUse();
  const int kCycles = 5000;
  for (int i = 0; i < kCycles; ++i) cycle();
  const size_t nGrowth = HeapBytesInUse() - std::min(nBefore, HeapBytesInUse());
  EXPECT_EQ(0, (int)menu.m_items.GetSize());
  // A record kept per removal would be over a hundred bytes each.
  EXPECT_LT(nGrowth, (size_t)kCycles * 16);
}

TEST_F(MenuExTest, ModifyingOnePopupLeavesTheOther) {
  CTestMenu menu;
  ASSERT_TRUE(menu.LoadMenu(kMenuStates));
  HMENU hEdit = Popup(menu, 0);
  tagMENUITEM* pA = RecordAt(hEdit, 5);
  tagMENUITEM* pB = RecordAt(hEdit, 6);
  const INT_PTR nRecords = menu.m_items.GetSize();
  // The bar's pop-up item has no record; the records of deeper pop-ups, held by the root,
  // share its id (-1) but are not its own.
  ASSERT_TRUE(menu.ModifyMenuEx(0, MF_BYPOSITION | MF_POPUP, (UINT)(UINT_PTR)hEdit, L"&Edit"));
  EXPECT_EQ(L"Sub &A", std::wstring((LPCWSTR)pA->strText));
  EXPECT_EQ(L"Sub &B", std::wstring((LPCWSTR)pB->strText));
  EXPECT_EQ(nRecords + 1, menu.m_items.GetSize());
  EXPECT_EQ(L"&Edit", std::wstring((LPCWSTR)RecordAt(menu.m_hMenu, 0)->strText));
  EXPECT_EQ(hEdit, Popup(menu, 0));
  // On the pop-up's own object: the second pop-up item changes, the first does not.
  HMENU hSubB = ::GetSubMenu(hEdit, 6);
  ASSERT_TRUE(ObjectOf(hEdit)->ModifyMenuEx(6, MF_BYPOSITION | MF_POPUP, (UINT)(UINT_PTR)hSubB, L"Sub &Z"));
  EXPECT_EQ(L"Sub &A", std::wstring((LPCWSTR)RecordAt(hEdit, 5)->strText));
  EXPECT_EQ(L"Sub &Z", std::wstring((LPCWSTR)RecordAt(hEdit, 6)->strText));
  EXPECT_EQ(hSubB, ::GetSubMenu(hEdit, 6));
}

TEST_F(MenuExTest, ModifyGivesARecordToAnItemWithout) {
  CTestMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  menu.AppendMenu(MF_STRING, 401, L"plain");
  ASSERT_TRUE(menu.ModifyMenuEx(0, MF_BYPOSITION | MF_STRING, 401, L"drawn"));
  ASSERT_EQ(1, (int)menu.m_items.GetSize());
  EXPECT_EQ(menu.m_items[0], RecordAt(menu.m_hMenu, 0));
  EXPECT_TRUE(TypeAt(menu.m_hMenu, 0) & MFT_OWNERDRAW);
  // A failed change keeps no record for it.
  EXPECT_FALSE(menu.ModifyMenuEx(7, MF_BYPOSITION | MF_STRING, 402, L"none"));
  EXPECT_EQ(1, (int)menu.m_items.GetSize());
}

TEST_F(MenuExTest, OnlyTheRootDestroysPopups) {
  HMENU hFile = nullptr, hRecent = nullptr;
  {
    CTestMenu menu;
    ASSERT_TRUE(menu.LoadMenu(kMenuSimple));
    hFile = Popup(menu, 0);
    hRecent = ::GetSubMenu(hFile, 2);
  }
  EXPECT_FALSE(::IsMenu(hFile));
  EXPECT_FALSE(::IsMenu(hRecent));
  // A pop-up removed from the menu belongs to whoever removed it.
  {
    CTestMenu menu;
    ASSERT_TRUE(menu.LoadMenu(kMenuSimple));
    hFile = Popup(menu, 0);
    hRecent = ::GetSubMenu(hFile, 2);
    ASSERT_TRUE(ObjectOf(hFile)->RemoveMenuEx(2, MF_BYPOSITION));
  }
  EXPECT_FALSE(::IsMenu(hFile));
  EXPECT_TRUE(::IsMenu(hRecent));
  ::DestroyMenu(hRecent);
}

TEST_F(MenuExTest, DrawingLeaksNoGdiObject) {
  if (!orntest::CanCountGdiObjects()) GTEST_SKIP() << "GDI objects cannot be counted here";
  CTestMenu menu;
  ASSERT_TRUE(menu.LoadMenu(kMenuStates));
  menu.LoadToolBar(kToolBar);
  HMENU hEdit = Popup(menu, 0);
  PixelCanvas c(200, 19);
  Draw(c, hEdit, 1, ODS_SELECTED);
  AfxUnlockTempMaps();
  orntest::GdiLeakCheck check;
  const UINT states[] = {0, ODS_SELECTED, ODS_CHECKED, ODS_CHECKED | ODS_GRAYED, ODS_GRAYED};
  for (int i = 0; i < 1000; ++i) {
    Draw(c, hEdit, i % 8 == 2 ? 2 : i % 8, states[i % 5]);
    Measure(hEdit, i % 8);
  }
  AfxUnlockTempMaps();
  EXPECT_EQ(0, check.Delta());
}
