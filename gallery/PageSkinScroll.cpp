// Page: skinned scroll bars. A sortable report list wrapped by SkinWndScroll (both bars and
// the corner piece), a list box and a multi-line edit with the same skin, and a pair of
// skin bars on their own.
#include "GalleryPage.h"
#include <OrnUtl.h>
#include <cstdio>
#include <memory>
#include "module/OrnPalette.h"

namespace {

// Ids of the three template controls and the two bars created in MakeBars.
const int kListId = 3101;
const int kBoxId = 3102;
const int kEditId = 3103;
const int kVertBarId = 3104;
const int kHorzBarId = 3105;
// Enough rows that the list needs a vertical scroll bar.
const int kRows = 400;

// Fills three template controls, wraps each in a skin scroll frame, then adds two free-standing
// skin bars; the frames are kept in m_frames for the page's lifetime.
class CPageSkinScroll : public CGalleryPage {
 public:
  const wchar_t* Name() const override { return L"skin-scroll-bars"; }
  const wchar_t* Title() const override { return L"Skinned scroll bars"; }
  short Width() const override { return 420; }
  short Height() const override { return 250; }
  void BuildTemplate(orntest::DialogTemplate& t) override {
    // The list takes the left column; the list box and the edit share the right column.
    t.Add({L"SysListView32", L"", kListId, LVS_REPORT | WS_BORDER | WS_TABSTOP, 7, 7, 250, 150});
    t.Add({L"ListBox", L"", kBoxId, WS_VSCROLL | LBS_NOINTEGRALHEIGHT | WS_BORDER, 265, 7, 148, 70});
    t.Add({L"Edit", L"", kEditId, ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL | WS_VSCROLL | WS_HSCROLL | WS_BORDER,
           265, 85, 148, 72});
  }

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CGalleryPage::DoDataExchange(pDX);
    // Only the list is attached to a member; the list box and edit are reached through GetDlgItem.
    DDX_Control(pDX, kListId, m_list);
  }

  BOOL OnInitDialog() override {
    CGalleryPage::OnInitDialog();
    FillList();
    FillListBox();
    FillEdit();
    // Each window gets its frame; the frames are the page's to delete.
    for (int id : {kListId, kBoxId, kEditId})
      if (CSkinScrollWnd* pFrame = SkinWndScroll(GetDlgItem(id), nullptr)) m_frames.emplace_back(pFrame);
    // The bars are created after the frames, and their positions lie below the wrapped controls.
    MakeBars();
    return TRUE;
  }

  void FillList() {
    m_list.SetHeadings(CString(L"Series,130;Images,60;Slice,70;Kernel,90;Station,120"));
    m_list.SetBkColor(ornpal::list::kHeaderDarkBk);
    m_list.SetTextBkColor(ornpal::list::kHeaderDarkBk);
    m_list.SetTextColor(ornpal::list::kHeaderText);
    m_list.SetRedraw(FALSE);
    static const wchar_t* kernels[] = {L"Soft tissue", L"Bone", L"Lung", L"Standard"};
    for (int i = 0; i < kRows; ++i) {
      wchar_t series[32], images[8], slice[16], station[24];
      swprintf(series, 32, L"Series %03d", i + 1);
      // Image counts vary between 20 and 499; slices read e.g. "1.0 mm", "2.3 mm", "3.6 mm".
      swprintf(images, 8, L"%d", 20 + (i * 37) % 480);
      swprintf(slice, 16, L"%d.%d mm", 1 + i % 5, (i * 3) % 10);
      swprintf(station, 24, L"CT-%02d", 1 + i % 7);
      m_list.AddItem(series, images, slice, kernels[i % 4], station);
    }
    m_list.SetRedraw(TRUE);
    // Scrolls so row 121 is fully shown (FALSE disallows partial), putting the vertical thumb away
    // from the top.
    m_list.EnsureVisible(120, FALSE);
  }

  void FillListBox() {
    // The cast is needed because GetDlgItem returns a CWnd.
    CListBox* pBox = (CListBox*)GetDlgItem(kBoxId);
    for (int i = 0; i < 40; ++i) {
      wchar_t s[32];
      swprintf(s, 32, L"Window preset %d", i + 1);
      pBox->AddString(s);
    }
    // With 40 items, starting at item 13 puts the thumb mid-track.
    pBox->SetTopIndex(12);
  }

  void FillEdit() {
    CString text;
    for (int i = 0; i < 30; ++i) {
      CString line;
      // Lines are longer than the edit is wide and ES_AUTOHSCROLL prevents wrapping, so both bars
      // have range; the edit needs "\r\n" to break lines.
      line.Format(L"Finding %d: no focal lesion in the imaged volume, see the attached key images\r\n", i + 1);
      text += line;
    }
    SetDlgItemText(kEditId, text);
  }

  // Two bars on their own, in dialog units converted to pixels like the controls.
  void MakeBars() {
    // Only the edges each bar needs are set; the zeros are unused. After MapDialogRect the
    // rectangles are in pixels like the template controls.
    CRect rcV(265, 163, 0, 243), rcH(7, 163, 257, 0);
    MapDialogRect(&rcV);
    MapDialogRect(&rcH);
    m_vert.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(rcV.left, rcV.top, rcV.left + 1, rcV.bottom), this, kVertBarId);
    m_horz.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(rcH.left, rcH.top, rcH.right, rcH.top + 1), this, kHorzBarId);
    m_vert.SetBitmap(nullptr);
    m_horz.SetBitmap(nullptr);
    // Fields are cbSize, fMask, nMin 0, nMax 99, nPage 20, nPos 35; the highest position is 99 -
    // 20 + 1 = 80, so the thumb sits under halfway.
    SCROLLINFO si{sizeof(si), SIF_ALL, 0, 99, 20, 35};
    m_vert.SetScrollInfo(&si, FALSE);
    // The horizontal bar reuses the structure with a smaller page and the thumb at the start.
    si.nPage = 5;
    si.nPos = 0;
    m_horz.SetScrollInfo(&si, FALSE);
  }

  CSortListCtrl m_list;
  CSkinScrollBar m_vert, m_horz;
  std::vector<std::unique_ptr<CSkinScrollWnd>> m_frames;
};

}  // namespace

REGISTER_GALLERY_PAGE(CPageSkinScroll)
