// Page: the multi-mode button in all twelve kinds, each enabled and disabled, plain and with
// a bitmap on a gradient face; a group of check-push buttons of which one is checked at a
// time; and a split button whose arrow opens a menu.
#include "GalleryPage.h"
#include <OrnUtl.h>
#include <resource.h>

namespace {

// Rows follow the button's Type enum: row k is cast straight to CMultiModeButton::Type, so
// kKindNames must list the kinds in that enum's order.
const int kKinds = 12;
// Variant v works as two bits: v >= 2 adds the bitmap and gradient, and an odd v disables the
// button, so 0 to 3 give the four columns named below.
const int kVariants = 4;  // plain, plain disabled, bitmap + gradient, bitmap + gradient disabled
const int kGroupSize = 3;
// Kind button ids are kFirstKindId + k * kVariants + v. For example, k = 2, v = 3 gives 1011, and
// the last, k = 11, v = 3, is 1047, which stays below kFirstGroupId.
const UINT kFirstKindId = 1000;
const UINT kFirstGroupId = 1100;
const UINT kSplitId = 1200;
const UINT kResultId = 1201;

const wchar_t* const kKindNames[kKinds] = {L"Frameless", L"Push",      L"Push, hot",  L"Drop-down",
                                           L"Drop-down, hot", L"Split", L"Split, hot", L"Check push",
                                           L"Check push, hot", L"Check box", L"Radio",     L"Hyperlink"};
const wchar_t* const kVariantNames[kVariants] = {L"Plain", L"Disabled", L"Bitmap, gradient", L"... disabled"};

const short kLabelW = 60, kColW = 74, kRowH = 17, kTop = 16, kLeft = 6;

class CPageButtons : public CGalleryPage {
 public:
  const wchar_t* Name() const override { return L"multi-mode-buttons"; }
  const wchar_t* Title() const override { return L"Multi-mode buttons"; }
  // Dialog units: 6 + 60 + 4 * 74 + 100 = 462 wide, enough for the side column that starts at 6 +
  // 60 + 296 + 6 = 368 and is 88 wide. Height() is 16 + 12 * 17 + 8 = 228.
  short Width() const override { return kLeft + kLabelW + kVariants * kColW + 100; }
  short Height() const override { return kTop + kKinds * kRowH + 8; }

  void BuildTemplate(orntest::DialogTemplate& t) override {
    for (int v = 0; v < kVariants; ++v)
      t.Add({L"Static", kVariantNames[v], 0xFFFF, SS_LEFT, (short)(kLeft + kLabelW + v * kColW), 4, kColW - 4, 9});
    for (int k = 0; k < kKinds; ++k) {
      const short y = (short)(kTop + k * kRowH);
      t.Add({L"Static", kKindNames[k], 0xFFFF, SS_LEFT, kLeft, (short)(y + 3), kLabelW - 2, 9});
      for (int v = 0; v < kVariants; ++v)
        t.Add({L"Button", kKindNames[k], (WORD)(kFirstKindId + k * kVariants + v), BS_PUSHBUTTON | WS_TABSTOP,
               (short)(kLeft + kLabelW + v * kColW), y, kColW - 4, kRowH - 2});
    }
    const short x = (short)(kLeft + kLabelW + kVariants * kColW + 6);
    t.Add({L"Static", L"Group \"view\"", 0xFFFF, SS_LEFT, x, 4, 88, 9});
    const wchar_t* groupNames[kGroupSize] = {L"Axial", L"Sagittal", L"Coronal"};
    for (int i = 0; i < kGroupSize; ++i)
      t.Add({L"Button", groupNames[i], (WORD)(kFirstGroupId + i), BS_PUSHBUTTON | WS_TABSTOP, x,
             (short)(kTop + i * kRowH), 88, kRowH - 2});
    // Placed at y = 16 + 68 - 12 = 72, between the last group button (which ends at 50 + 15 = 65)
    // and the split button at 84.
    t.Add({L"Static", L"Split button", 0xFFFF, SS_LEFT, x, (short)(kTop + 4 * kRowH - 12), 88, 9});
    t.Add({L"Button", L"Export", (WORD)kSplitId, BS_PUSHBUTTON | WS_TABSTOP, x, (short)(kTop + 4 * kRowH), 88,
           kRowH - 2});
    t.Add({L"Static", L"Arrow: menu; face: export.", (WORD)kResultId, SS_LEFT, x, (short)(kTop + 5 * kRowH), 88,
           20});
  }

 protected:
  BOOL OnInitDialog() override {
    CGalleryPage::OnInitDialog();
    for (int k = 0; k < kKinds; ++k)
      for (int v = 0; v < kVariants; ++v) {
        CMultiModeButton& b = m_kinds[k][v];
        b.SubclassDlgItem(kFirstKindId + k * kVariants + v, this);
        b.setType((CMultiModeButton::Type)k);
        b.setTextStyle(CMultiModeButton::textCenter);
        if (v >= 2) {
          b.setGradient(true);
          b.setBitmapId(IDB_CLOSE_NORMAL, ornpal::button::kTransparent);
        }
        // Kinds whose Type lies from typeCheckPush to typeRadio start checked, so their checked
        // face shows in every column.
        if (k >= CMultiModeButton::typeCheckPush && k <= CMultiModeButton::typeRadio) b.check(true);
        if (v % 2 == 1) b.enable(false);
      }
    for (int i = 0; i < kGroupSize; ++i) {
      m_group[i].SubclassDlgItem(kFirstGroupId + i, this);
      m_group[i].setType(CMultiModeButton::typeCheckPush);
      m_group[i].setCheckedColor(ornpal::kSelectionText);
      // All three buttons join the one group name, and only the first is checked at the start.
      m_group[i].addToGroup(L"view");
    }
    m_group[0].check(true);
    m_split.SubclassDlgItem(kSplitId, this);
    m_split.setType(CMultiModeButton::typeMulti);
    m_split.setGradient(true);
    m_menu.CreatePopupMenu();
    m_menu.AppendMenu(MF_STRING, 1, L"Export as DICOM");
    m_menu.AppendMenu(MF_STRING, 2, L"Export as PNG");
    m_menu.AppendMenu(MF_STRING, 3, L"Export as AVI");
    return TRUE;
  }

  // The parent tells an arrow press from a face press by asking the button.
  afx_msg void OnSplit() {
    CString result;
    // The commands 1 to 3 come from the menu built in OnInitDialog. Either result replaces the
    // hint in the static under the split button.
    if (m_split.isMultiClicked()) {
      int cmd = m_split.displayPopupMenu(&m_menu);
      result.Format(L"Menu: command %d.", cmd);
    } else {
      result = L"Face: export.";
    }
    SetDlgItemText(kResultId, result);
  }

  CMultiModeButton m_kinds[kKinds][kVariants];
  CMultiModeButton m_group[kGroupSize];
  CMultiModeButton m_split;
  CMenu m_menu;
  DECLARE_MESSAGE_MAP()
};

// Only the split button has a handler; the page does not handle clicks on the other buttons.
BEGIN_MESSAGE_MAP(CPageButtons, CGalleryPage)
  ON_BN_CLICKED(kSplitId, OnSplit)
END_MESSAGE_MAP()

}  // namespace

// Adds the page's factory to GalleryPages() during static initialisation. The language does not
// fix the order relative to pages in other files.
REGISTER_GALLERY_PAGE(CPageButtons)
