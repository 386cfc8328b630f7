// The colour tab control: drawing types and their style, the strip around the headers,
// the tab faces, gradients and edges, text placement and ellipsis, and the shared
// custom-look word.
#include "SimpleControlHost.h"
#include "GdiCount.h"
#include "module/OrnPalette.h"
#include <algorithm>
#include <climits>

using namespace orntest;
using namespace simpletest;

namespace {

class CProbeTab : public CColorTabCtrl {
 public:
  CProbeTab() : CColorTabCtrl(2) {}
};

class TabTest : public ::testing::Test {
 protected:
  void Make(int nDrawType, const std::vector<const wchar_t*>& tabs = {L"One", L"Two", L"Three"}, DWORD style = 0) {
    TestApp();
    tmpl = OneControl(WC_TABCONTROLW, L"", style, 200, 80);
    host.m_ctrl.EnableDraw(nDrawType);
    ASSERT_TRUE(host.CreateIndirect(tmpl.Get()));
    for (size_t i = 0; i < tabs.size(); ++i) tab().InsertItem((int)i, tabs[i]);
  }
  void TearDown() override {
    CColorTabCtrl::EnableCustomLook(FALSE);
    if (host.m_hWnd) host.DestroyWindow();
  }
  CProbeTab& tab() { return host.m_ctrl; }
  CRect Item(int i) {
    CRect rc;
    tab().GetItemRect(i, &rc);
    return rc;
  }
  DialogTemplate tmpl{L"", 1, 1};
  CSingleHost<CProbeTab> host;
};

const COLORREF kFace = ornpal::tab::kFace;
const COLORREF kText = ornpal::tab::kText;

// The box around the text inside a rectangle: the white pixels and the smoothed ones at
// their edges (the ellipsis dots have only those), all far brighter than the tab face.
CRect TextBounds(const PixelCanvas& c, const CRect& area) {
  CRect box(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
  for (int y = std::max(0, (int)area.top); y < std::min(c.height(), (int)area.bottom); ++y)
    for (int x = std::max(0, (int)area.left); x < std::min(c.width(), (int)area.right); ++x)
      if (GetGValue(c.At(x, y)) > 0x90) box |= CRect(x, y, x + 1, y + 1);
  return box.left == INT_MAX ? CRect() : box;
}

}  // namespace

TEST_F(TabTest, DrawingTypesAndTheOwnerDrawStyle) {
  EXPECT_EQ(0, CColorTabCtrl(5).GetDrawType());   // out of range: platform drawing
  EXPECT_EQ(0, CColorTabCtrl(-1).GetDrawType());
  EXPECT_EQ(1, CColorTabCtrl(1).GetDrawType());
  Make(2);
  EXPECT_TRUE(tab().GetStyle() & TCS_OWNERDRAWFIXED);
  struct Case {
    const char* name;
    int type;
    BOOL result;
    int typeAfter;
    bool ownerDraw;
  };
  const Case cases[] = {
      {"3 is refused", 3, FALSE, 2, true},
      {"negative is refused", -1, FALSE, 2, true},
      {"0 removes owner drawing", 0, TRUE, 0, false},
      {"1 owner-draws the tabs", 1, TRUE, 1, true},
      {"2 paints everything", 2, TRUE, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.result, tab().EnableDraw(c.type));
    EXPECT_EQ(c.typeAfter, tab().GetDrawType());
    EXPECT_EQ(c.ownerDraw, (tab().GetStyle() & TCS_OWNERDRAWFIXED) != 0);
  }
}

TEST_F(TabTest, AnyCustomLookMakesSubclassedTabsOwnerDrawn) {
  CColorTabCtrl::EnableCustomLook(TRUE, CLOOK_TABBORDERS);
  EXPECT_EQ((DWORD)CLOOK_TABBORDERS, CColorTabCtrl::s_dwCustomLook);
  Make(0);
  EXPECT_TRUE(tab().GetStyle() & TCS_OWNERDRAWFIXED);
  CColorTabCtrl::EnableCustomLook(FALSE, CLOOK_TABBORDERS);
  EXPECT_EQ(0u, CColorTabCtrl::s_dwCustomLook);
}

TEST_F(TabTest, StripAroundTheHeaders) {
  Make(2);
  const CRect last = Item(2);
  auto canvas = Paint(tab());
  EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), canvas->At(last.right + 10, 2));  // CLR_NONE: the button face
  EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), canvas->At(0, 2));
  tab().SetBkgndColor(RGB(10, 20, 30));
  canvas = Paint(tab());
  EXPECT_EQ(RGB(10, 20, 30), canvas->At(last.right + 10, 2));
  EXPECT_EQ(RGB(10, 20, 30), canvas->At(last.right + 10, last.bottom - 2));
  EXPECT_EQ(RGB(10, 20, 30), canvas->At(0, last.CenterPoint().y));
}

TEST_F(TabTest, OwnPaintFacesEdgesAndText) {
  Make(2);
  tab().SetCurSel(1);
  auto canvas = Paint(tab());
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const CRect r = Item(i);
    EXPECT_EQ(kFace, canvas->At(r.left + 2, r.CenterPoint().y));
    EXPECT_FALSE(TextBounds(*canvas, r).IsRectEmpty());
  }
  // The selected tab's light top and left and dark right edge, raised by 2.
  const CRect sel = Item(1);
  const COLORREF light = RGB(0x87, 0x87, 0x87), dark = RGB(0x43, 0x43, 0x43);  // 0x5A x 1.5 and x 0.75
  EXPECT_EQ(light, canvas->At(sel.CenterPoint().x, sel.top - 2));
  EXPECT_EQ(light, canvas->At(sel.left, sel.CenterPoint().y));
  EXPECT_EQ(dark, canvas->At(sel.right - 1, sel.CenterPoint().y));
  // Unselected tabs: dark lines at both sides, no light top.
  const CRect other = Item(2);
  EXPECT_EQ(dark, canvas->At(other.right - 1, other.CenterPoint().y));
  EXPECT_EQ(dark, canvas->At(other.left - 1, other.CenterPoint().y));
  EXPECT_EQ(kFace, canvas->At(other.CenterPoint().x, other.top));
  // With the tab-borders look unselected tabs get the light edge too.
  CColorTabCtrl::EnableCustomLook(TRUE, CLOOK_TABBORDERS);
  canvas = Paint(tab());
  EXPECT_EQ(light, canvas->At(other.CenterPoint().x, other.top));
}

TEST_F(TabTest, NoSelectedTabSkipsTheRaisedTab) {
  Make(2);
  tab().SetCurSel(-1);
  ASSERT_EQ(-1, tab().GetCurSel());
  auto canvas = Paint(tab());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(kFace, canvas->At(Item(i).left + 2, Item(i).CenterPoint().y)) << i;
}

TEST_F(TabTest, PlatformFrameWithOwnerDrawnTabs) {
  Make(1);
  auto canvas = Paint(tab());
  const CRect r = Item(0);
  EXPECT_EQ(kFace, canvas->At(r.left + 4, r.CenterPoint().y));
  EXPECT_FALSE(TextBounds(*canvas, r).IsRectEmpty());
}

TEST_F(TabTest, GradientRunsToTheEndColour) {
  Make(2);
  tab().SetCurSel(0);
  CColorTabCtrl::EnableCustomLook(TRUE, CLOOK_GRADIENT);
  auto canvas = Paint(tab());
  const CRect sel = Item(0);
  const COLORREF top = canvas->At(sel.left + 2, sel.top - 1);
  const COLORREF bottom = canvas->At(sel.left + 2, sel.bottom);
  EXPECT_EQ(kFace, canvas->At(sel.left + 2, sel.top - 2 + 1));  // the first band
  EXPECT_GT(GetRValue(bottom), GetRValue(top));                   // lighter downwards
  // Unselected tabs fade into the darkened strip colour when that look is on.
  CColorTabCtrl::EnableCustomLook(TRUE, CLOOK_GRADIENT | CLOOK_BKGNDGRADIENT);
  tab().SetBkgndColor(RGB(0, 0, 200));
  canvas = Paint(tab());
  const CRect other = Item(2);
  const COLORREF low = canvas->At(other.left + 2, other.bottom - 1);
  EXPECT_GT(GetBValue(low), GetRValue(low));
}

TEST_F(TabTest, TextInsetWithAndWithoutImages) {
  Make(2, {L"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", L"x"}, TCS_FIXEDWIDTH);
  tab().SetItemSize(CSize(90, 20));
  tab().SetCurSel(1);
  CRect r = Item(0);
  auto canvas = Paint(tab());
  // The text is centred in its area: from 3 pixels right of the tab's left edge (22 with an
  // image list) to 3 pixels left of its right edge.
  auto centredFrom = [&](const CRect& text, int inset) {
    return std::abs((text.left - (r.left + inset)) - ((r.right - 3) - text.right)) <= 2;
  };
  CRect text = TextBounds(*canvas, r);
  ASSERT_FALSE(text.IsRectEmpty());
  EXPECT_TRUE(centredFrom(text, 3)) << text.left << ".." << text.right << " in " << r.left << ".." << r.right;
  EXPECT_GE(text.left, r.left + 3);
  // The text ends in an ellipsis: its last columns only hold pixels near the baseline.
  EXPECT_GE(TextBounds(*canvas, CRect(text.right - 2, r.top, text.right, r.bottom)).top, text.bottom - 2);

  CImageList images;
  ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32, 1, 0));
  tab().SetImageList(&images);
  r = Item(0);
  canvas = Paint(tab());
  text = TextBounds(*canvas, r);
  EXPECT_TRUE(centredFrom(text, 22)) << text.left << ".." << text.right << " in " << r.left << ".." << r.right;
  EXPECT_GE(text.left, r.left + 22);
  tab().SetImageList(nullptr);
}

TEST_F(TabTest, PaintingLeaksNoGdiObject) {
  if (!CanCountGdiObjects()) GTEST_SKIP() << "GDI objects cannot be counted here";
  Make(2);
  CColorTabCtrl::EnableCustomLook(TRUE, CLOOK_GRADIENT | CLOOK_TABBORDERS);
  EXPECT_EQ(0, PaintingGdiDelta(tab().m_hWnd, 500, 400, 200));
}

