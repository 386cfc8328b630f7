// Page: colour sliders with each thumb shape (both sides, pointing up with automatic tics,
// pointing down), enabled and disabled; and colour statics, plain, in mid-blink of text
// and background, and disabled.
#include "DarkGalleryPage.h"

namespace {

// Slider ids run from 4100 and statics from 4200; DoDataExchange relies on both ranges being
// consecutive.
const UINT kFirstSliderId = 4100;
const UINT kFirstStaticId = 4200;
const int kShapes = 3;
const int kStatics = 4;
// One style per shape; each index matches kShapeNames.
const DWORD kShapeStyles[kShapes] = {TBS_BOTH, TBS_TOP | TBS_AUTOTICKS, TBS_BOTTOM};
const wchar_t* const kShapeNames[kShapes] = {L"Both sides", L"Top, tics", L"Bottom"};
const wchar_t* const kStaticTexts[kStatics] = {L"Ready", L"Acquiring", L"Low disk space", L"Offline"};

// Lays out two sliders per thumb shape and four statics in the template, then sets ranges, colours
// and blink states once in OnInitDialog.
class CPageSlidersStatics : public CDarkGalleryPage {
 public:
  const wchar_t* Name() const override { return L"sliders-and-statics"; }
  const wchar_t* Title() const override { return L"Colour sliders and colour statics"; }
  short Width() const override { return 330; }
  short Height() const override { return 118; }
  // Rows are 24 dialog units apart; the slider id is kFirstSliderId + s*2 + e, so even ids are the
  // enabled column and odd ids the disabled one (shape 1, disabled: 4103).
  void BuildTemplate(orntest::DialogTemplate& t) override {
    Label(t, L"Enabled", 60, 4);
    Label(t, L"Disabled", 190, 4);
    for (int s = 0; s < kShapes; ++s) {
      const short y = (short)(14 + s * 24);
      Label(t, kShapeNames[s], 4, (short)(y + 6), 54);
      for (int e = 0; e < 2; ++e)
        t.Add({TRACKBAR_CLASSW, L"", (WORD)(kFirstSliderId + s * 2 + e), kShapeStyles[s] | WS_TABSTOP,
               (short)(60 + e * 130), y, 124, 22});
    }
    // Statics are 81 units apart on one row at y 92.
    for (int i = 0; i < kStatics; ++i)
      t.Add({L"Static", kStaticTexts[i], (WORD)(kFirstStaticId + i), SS_CENTER | SS_CENTERIMAGE,
             (short)(4 + i * 81), 92, 77, 16});
  }

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDarkGalleryPage::DoDataExchange(pDX);
    for (int i = 0; i < kShapes * 2; ++i) DDX_Control(pDX, kFirstSliderId + i, m_sliders[i]);
    for (int i = 0; i < kStatics; ++i) DDX_Control(pDX, kFirstStaticId + i, m_statics[i]);
  }
  BOOL OnInitDialog() override {
    CDarkGalleryPage::OnInitDialog();
    for (int i = 0; i < kShapes * 2; ++i) {
      m_sliders[i].SetRange(0, 20);
      m_sliders[i].SetTicFreq(5);
      // Positions 8 to 13 give each of the six sliders a different thumb place in 0..20.
      m_sliders[i].SetPos(8 + i);
      m_sliders[i].SetThumbColor(ornpal::kFieldFace);
      // Odd indices are the right-hand column, matching e = 1 in the template.
      if (i % 2) m_sliders[i].EnableWindow(FALSE);
    }
    for (CColorStaticST& st : m_statics) {
      st.SetBkColor(ornpal::kDarkFace);
      st.SetTextColor(ornpal::kWhite);
    }
    // Caught on the blink's "on" phase: the timer message is sent once.
    m_statics[1].SetBlinkTextColors(ornpal::kWhite, ornpal::kSelectionText);
    m_statics[1].StartTextBlink(TRUE, 2);
    // SendMessage runs the handler at once, before the page is first painted.
    m_statics[1].SendMessage(WM_TIMER, 1);
    m_statics[2].SetBlinkBkColors(ornpal::kDarkFace, ornpal::kSelectionFace);
    m_statics[2].SetBlinkTextColors(ornpal::kWhite, ornpal::kSelectionText);
    m_statics[2].StartBkBlink(TRUE, 1);
    m_statics[2].StartTextBlink(TRUE, 1);
    m_statics[2].SendMessage(WM_TIMER, 1);
    m_statics[3].SetTextColor(ornpal::kDisabledText);
    m_statics[3].EnableWindow(FALSE);
    // Returning FALSE from dialog initialisation tells Windows not to give focus to the first tab
    // stop.
    return FALSE;
  }

  CColorSliderCtrl m_sliders[kShapes * 2];
  CColorStaticST m_statics[kStatics];
};

}  // namespace

REGISTER_GALLERY_PAGE(CPageSlidersStatics)
