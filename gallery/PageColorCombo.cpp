// Page: colour combo boxes. One drop-down list open, its list taken over into the skin
// frame under the combo box (skinned scroll bar, the field's colours); a closed one with a
// selection in the dark look, a disabled one, and a drop-down combo with its edit.
#include "GalleryPage.h"
#include <OrnUtl.h>
#include "module/OrnPalette.h"

namespace {

const int kOpenId = 3301;
const int kDarkId = 3302;
const int kDisabledId = 3303;
const int kEditId = 3304;
const UINT WM_GALLERY_DROP = WM_APP + 31;

const wchar_t* const kPresets[] = {L"Abdomen", L"Angio",  L"Bone",     L"Brain",    L"Chest",   L"Head",
                                   L"Liver",   L"Lung",   L"Mediastinum", L"Pelvis", L"Spine",  L"Stroke",
                                   L"Temporal bone", L"Vertebrae", L"Full range"};

class CPageColorCombo : public CGalleryPage {
 public:
  const wchar_t* Name() const override { return L"colour-combo"; }
  const wchar_t* Title() const override { return L"Colour combo boxes"; }
  short Width() const override { return 300; }
  short Height() const override { return 170; }
  void BuildTemplate(orntest::DialogTemplate& t) override {
    t.Add({L"ComboBox", L"", kOpenId, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 7, 7, 130, 90});
    t.Add({L"ComboBox", L"", kDarkId, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 160, 7, 130, 110});
    t.Add({L"ComboBox", L"", kDisabledId, CBS_DROPDOWNLIST | WS_VSCROLL, 160, 30, 130, 110});
    t.Add({L"ComboBox", L"", kEditId, CBS_DROPDOWN | WS_VSCROLL | CBS_AUTOHSCROLL, 160, 53, 130, 110});
  }
  void OverlayWindows(std::vector<HWND>& windows) const override {
    // The open list's frame: the list's parent's parent (the list sits in its limit window).
    COMBOBOXINFO cbi{sizeof(cbi)};
    if (::GetComboBoxInfo(m_open.m_hWnd, &cbi) && cbi.hwndList)
      if (HWND hLimit = ::GetParent(cbi.hwndList)) windows.push_back(::GetParent(hLimit));
  }

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CGalleryPage::DoDataExchange(pDX);
    DDX_Control(pDX, kOpenId, m_open);
    DDX_Control(pDX, kDarkId, m_dark);
    DDX_Control(pDX, kDisabledId, m_disabled);
    DDX_Control(pDX, kEditId, m_edit);
  }

  BOOL OnInitDialog() override {
    CGalleryPage::OnInitDialog();
    for (CColorCombo* c : {&m_open, &m_dark, &m_disabled, &m_edit}) {
      for (const wchar_t* s : kPresets) c->AddString(s);
      c->SetBKColor(ornpal::kFieldFace);
      c->SetButtonColor(ornpal::kDarkFace);
    }
    m_open.SetCurSel(4);
    m_open.SendMessage(CB_SETMINVISIBLE, 8);  // fewer rows than items: the list scrolls
    m_dark.SetBKColor(ornpal::kDarkFace);
    m_dark.SetTextColor(ornpal::kSelectionText);
    m_dark.SetButtonColor(ornpal::kSelectionFace);
    m_dark.SetCurSel(7);
    m_disabled.SetCurSel(2);
    m_disabled.EnableWindow(FALSE);
    m_edit.SetWindowText(L"Custom: 400 / 40");
    // Opened once the page is on the screen.
    PostMessage(WM_GALLERY_DROP);
    return TRUE;
  }

  afx_msg LRESULT OnDrop(WPARAM, LPARAM) {
    m_open.ShowDropDown(TRUE);
    return 0;
  }
  DECLARE_MESSAGE_MAP()

  CColorCombo m_open, m_dark, m_disabled, m_edit;
};

BEGIN_MESSAGE_MAP(CPageColorCombo, CGalleryPage)
  ON_MESSAGE(WM_GALLERY_DROP, OnDrop)
END_MESSAGE_MAP()

}  // namespace

REGISTER_GALLERY_PAGE(CPageColorCombo)
