// Page: colour tab controls in their own paint and with owner-drawn tabs in the platform's
// frame, enabled and disabled; range edits (0..100) enabled and disabled; and group boxes
// in the three line styles with the three caption alignments, and one disabled.
#include "DarkGalleryPage.h"

namespace {

// Consecutive id ranges; DoDataExchange attaches each control by base id plus index.
const UINT kFirstTabId = 4300;
const UINT kFirstEditId = 4400;
const UINT kFirstBoxId = 4500;
const int kTabs = 3;
const int kBoxes = 4;
const wchar_t* const kTabTexts[] = {L"Series", L"Measurements", L"Report"};

// Builds tab, edit and group-box controls in the template, attaches them by id and sets their
// contents, colours and enabled state in OnInitDialog.
class CPageTabsEditsGroups : public CDarkGalleryPage {
 public:
  const wchar_t* Name() const override { return L"tabs-edits-group-boxes"; }
  const wchar_t* Title() const override { return L"Colour tabs, range edits, group boxes"; }
  short Width() const override { return 370; }
  short Height() const override { return 190; }
  // Three tab controls 122 units apart, each with its label just above.
  void BuildTemplate(orntest::DialogTemplate& t) override {
    const wchar_t* tabLabels[kTabs] = {L"Own paint", L"Own paint, disabled", L"Owner-drawn tabs"};
    for (int i = 0; i < kTabs; ++i) {
      const short x = (short)(4 + i * 122);
      Label(t, tabLabels[i], x, 3, 118);
      t.Add({WC_TABCONTROLW, L"", (WORD)(kFirstTabId + i), WS_TABSTOP, x, 13, 118, 50});
    }
    Label(t, L"Range 0..100", 4, 70, 60);
    t.Add({L"Edit", L"", (WORD)kFirstEditId, ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, 66, 68, 50, 12});
    // This edit is disabled from the template already; the tab and the last group box are disabled
    // later in code.
    t.Add({L"Edit", L"", (WORD)(kFirstEditId + 1), ES_LEFT | ES_AUTOHSCROLL | WS_DISABLED, 122, 68, 50, 12});
    const wchar_t* boxTexts[kBoxes] = {L"Flat, left", L"Etched, centred", L"Double, right", L"Disabled"};
    const DWORD aligns[kBoxes] = {BS_LEFT, BS_CENTER, BS_RIGHT, BS_LEFT};
    // Boxes are 91 units apart; the fourth takes BS_LEFT like the first.
    for (int i = 0; i < kBoxes; ++i)
      t.Add({L"Button", boxTexts[i], (WORD)(kFirstBoxId + i), BS_GROUPBOX | aligns[i], (short)(4 + i * 91), 90, 87,
             92});
  }

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDarkGalleryPage::DoDataExchange(pDX);
    for (int i = 0; i < kTabs; ++i) DDX_Control(pDX, kFirstTabId + i, m_tabs[i]);
    for (int i = 0; i < 2; ++i) DDX_Control(pDX, kFirstEditId + i, m_edits[i]);
    for (int i = 0; i < kBoxes; ++i) DDX_Control(pDX, kFirstBoxId + i, m_boxes[i]);
  }
  BOOL OnInitDialog() override {
    CDarkGalleryPage::OnInitDialog();
    for (int i = 0; i < kTabs; ++i) {
      // Each control gets the same three tabs, with the middle one selected.
      for (int k = 0; k < 3; ++k) m_tabs[i].InsertItem(k, kTabTexts[k]);
      m_tabs[i].SetCurSel(1);
      m_tabs[i].SetBkgndColor(ornpal::kDialogFace);
    }
    m_tabs[1].EnableWindow(FALSE);
    // Only the third control, constructed with 0 instead of 2, also gets EnableDraw(1).
    m_tabs[2].EnableDraw(1);
    for (CRangeEdit& e : m_edits) e.SetRange(0, 100);
    m_edits[0].SetWindowText(L"0075");  // leading zeros go as the text arrives
    m_edits[1].SetWindowText(L"42");
    // Index for index with the boxes: the disabled box uses the etched line.
    const int styles[kBoxes] = {CSxGroupBox::kLineFlat, CSxGroupBox::kLineEtched, CSxGroupBox::kLineDouble,
                                CSxGroupBox::kLineEtched};
    for (int i = 0; i < kBoxes; ++i) {
      m_boxes[i].SetLineStyle(styles[i]);
      m_boxes[i].SetBoxColors(ornpal::kSelectionFace, ornpal::kFieldFace, false);
    }
    m_boxes[kBoxes - 1].EnableWindow(FALSE);
    // FALSE keeps Windows from setting the default focus.
    return FALSE;
  }

  // Each control takes its constructor argument here, in the same order as the tab labels in
  // BuildTemplate.
  CColorTabCtrl m_tabs[kTabs] = {CColorTabCtrl(2), CColorTabCtrl(2), CColorTabCtrl(0)};
  CRangeEdit m_edits[2];
  CSxGroupBox m_boxes[kBoxes];
};

}  // namespace

REGISTER_GALLERY_PAGE(CPageTabsEditsGroups)
