// Page: check list boxes. The stock look (system colours, three-state checks, one
// disabled item) enabled and disabled, and the same lists with a host's DrawItem in the
// dark look, enabled and disabled.
#include "DarkGalleryPage.h"

namespace {

// The four lists take ids 4000 to 4003 in label order: stock, stock disabled, dark, dark disabled.
const UINT kFirstListId = 4000;
const int kLists = 4;
const wchar_t* const kSeries[] = {L"Axial T1", L"Axial T2 FLAIR", L"Sagittal T1", L"Coronal STIR",
                                  L"Diffusion b1000", L"ADC map", L"Localizer"};

// A host's check list drawn in the dark look: field grey rows, the selection colours.
class CDarkCheckList : public CCustomCheckListBox {
 public:
  void DrawItem(LPDRAWITEMSTRUCT lpDIS) override {
    // A negative itemID comes with an empty list. Actions other than a full draw or a selection
    // change, such as a focus change alone, are skipped, so no focus rectangle is drawn.
    if ((int)lpDIS->itemID < 0 || !(lpDIS->itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) return;
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    const bool enabled = IsWindowEnabled() && IsEnabled((int)lpDIS->itemID);
    // The selection shows only when both the window and the item are enabled. For example, item 4,
    // disabled below, draws on the field grey in kDisabledText even in the enabled list.
    const bool selected = enabled && (lpDIS->itemState & ODS_SELECTED);
    pDC->FillSolidRect(&lpDIS->rcItem, selected ? ornpal::kSelectionFace : ornpal::kFieldFace);
    CString text;
    GetText((int)lpDIS->itemID, text);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(selected ? ornpal::kSelectionText : enabled ? ornpal::kBlack : ornpal::kDisabledText);
    CRect rc(lpDIS->rcItem);
    rc.left += 3;
    pDC->DrawText(text, &rc, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  }
};

class CPageCheckLists : public CDarkGalleryPage {
 public:
  const wchar_t* Name() const override { return L"check-lists"; }
  const wchar_t* Title() const override { return L"Check list boxes"; }
  short Width() const override { return 4 * 96 + 10; }
  short Height() const override { return 100; }
  void BuildTemplate(orntest::DialogTemplate& t) override {
    const wchar_t* labels[kLists] = {L"Stock look", L"Stock, disabled", L"Host's dark rows", L"Dark, disabled"};
    for (int i = 0; i < kLists; ++i) {
      // Columns are 96 units apart starting at x = 7 (7, 103, 199, 295), and each list is 90 wide,
      // so the last one ends at 385, inside the 394-unit width.
      const short x = (short)(7 + i * 96);
      Label(t, labels[i], x, 5);
      t.Add({L"ListBox", L"", (WORD)(kFirstListId + i),
             LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP, x, 16,
             90, 78});
    }
  }

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDarkGalleryPage::DoDataExchange(pDX);
    DDX_Control(pDX, kFirstListId, m_stock[0]);
    DDX_Control(pDX, kFirstListId + 1, m_stock[1]);
    DDX_Control(pDX, kFirstListId + 2, m_dark[0]);
    DDX_Control(pDX, kFirstListId + 3, m_dark[1]);
  }
  BOOL OnInitDialog() override {
    CDarkGalleryPage::OnInitDialog();
    // The array order matches the ids, so an odd i, the second list of each pair, is the one that
    // gets disabled.
    CCustomCheckListBox* lists[kLists] = {&m_stock[0], &m_stock[1], &m_dark[0], &m_dark[1]};
    for (int i = 0; i < kLists; ++i) {
      CCustomCheckListBox& lb = *lists[i];
      lb.SetCheckStyle(BS_AUTO3STATE);
      for (const wchar_t* s : kSeries) lb.AddString(s);
      lb.SetCheck(0, 1);
      lb.SetCheck(1, 1);
      // With BS_AUTO3STATE set above, 2 is the third state. Every index used here lies within the
      // seven series.
      lb.SetCheck(3, 2);
      lb.Enable(4, FALSE);
      lb.SetCurSel(1);
      if (i % 2) lb.EnableWindow(FALSE);
    }
    return FALSE;  // no focus rectangle in the picture
  }

  CCustomCheckListBox m_stock[2];
  CDarkCheckList m_dark[2];
};

}  // namespace

// Registers this page's factory in GalleryPages().
REGISTER_GALLERY_PAGE(CPageCheckLists)
