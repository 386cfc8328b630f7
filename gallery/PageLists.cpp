// Page: the report lists with a few hundred studies. A sortable list sorted by a click on
// its date column, an owner-drawn list whose columns a heading string chose from its
// catalogue (sorted by a click on the image count, a few rows selected), and a plain
// colour list.
#include "GalleryPage.h"
#include <OrnUtl.h>
#include <cstdio>
#include "module/OrnPalette.h"

namespace {

// Control ids used both in BuildTemplate and in DoDataExchange; the two places must agree.
const int kSortListId = 3001;
const int kReportListId = 3002;
const int kColorListId = 3003;
// Row count used by both filled lists.
const int kStudies = 300;

// Realistic study rows, always the same: name, id, DD/MM/YYYY date, modality, images.
struct Study {
  // Fixed-size buffers; swprintf with a count truncates rather than overflows.
  wchar_t name[48], id[16], date[16], modality[4], images[8], description[32];
};

// Deterministic per index: i = 0 gives v = 0 and so BERGER^Anna, P100000, 01/01/2015, CT, 1 image,
// Thorax.
Study MakeStudy(int i) {
  static const wchar_t* family[] = {L"BERGER", L"NAKAMURA", L"OKAFOR", L"LINDQVIST", L"MORENO",
                                    L"DUBOIS", L"KOWALSKI", L"HASSAN", L"FISCHER", L"ROSSI"};
  static const wchar_t* given[] = {L"Anna", L"Kenji", L"Chidi", L"Elin", L"Lucia", L"Marc", L"Piotr", L"Sara"};
  static const wchar_t* modality[] = {L"CT", L"MR", L"US", L"CR", L"PT", L"MG"};
  static const wchar_t* what[] = {L"Thorax", L"Brain", L"Abdomen", L"Knee L", L"Spine", L"Pelvis"};
  // The multiplication wraps modulo 2^32; each field below reads different bits of v.
  unsigned v = (unsigned)i * 2654435761u;
  Study s{};
  swprintf(s.name, 48, L"%ls^%ls", family[v % 10], given[(v >> 8) % 8]);
  // Ids range from P100000 to P999999, always six digits.
  swprintf(s.id, 16, L"P%06u", 100000 + (v >> 12) % 900000);
  // Days stop at 28 so every day/month pair is a real date; years run 2015..2025.
  swprintf(s.date, 16, L"%02u/%02u/%04u", 1 + (v >> 4) % 28, 1 + (v >> 9) % 12, 2015 + (v >> 14) % 11);
  swprintf(s.modality, 4, L"%ls", modality[(v >> 3) % 6]);
  // Image counts are 1..1200, which fits the 8-character buffer.
  swprintf(s.images, 8, L"%u", 1 + (v >> 6) % 1200);
  swprintf(s.description, 32, L"%ls", what[(v >> 5) % 6]);
  return s;
}

class CPageLists : public CGalleryPage {
 public:
  const wchar_t* Name() const override { return L"lists"; }
  const wchar_t* Title() const override { return L"Report lists"; }
  short Width() const override { return 420; }
  short Height() const override { return 300; }
  void BuildTemplate(orntest::DialogTemplate& t) override {
    const DWORD report = LVS_REPORT | WS_BORDER | WS_TABSTOP;
    t.Add({L"SysListView32", L"", kSortListId, report, 7, 7, 406, 100});
    t.Add({L"SysListView32", L"", kReportListId, report, 7, 112, 406, 110});
    // LVS_NOSORTHEADER keeps header clicks from doing anything on the colour list.
    t.Add({L"SysListView32", L"", kColorListId, report | LVS_NOSORTHEADER, 7, 227, 406, 66});
  }

 protected:
  // Attaches the template controls by id to the member classes, so the Fill methods act on the
  // subclassed lists.
  void DoDataExchange(CDataExchange* pDX) override {
    CGalleryPage::DoDataExchange(pDX);
    DDX_Control(pDX, kSortListId, m_sortList);
    DDX_Control(pDX, kReportListId, m_reportList);
    DDX_Control(pDX, kColorListId, m_colorList);
  }

  BOOL OnInitDialog() override {
    CGalleryPage::OnInitDialog();
    FillSortList();
    FillReportList();
    FillColorList();
    return TRUE;
  }

  // A click on a header, as the mouse gives it.
  static void ClickHeader(CListCtrl& list, int nItem) {
    // Gets the header of the list, finds column nItem's rectangle in header coordinates and sends
    // a button down and up at its centre, so the list sorts through the same path as a mouse
    // click.
    HWND hHeader = (HWND)list.SendMessage(LVM_GETHEADER);
    CRect rc;
    ::SendMessageW(hHeader, HDM_GETITEMRECT, nItem, (LPARAM)&rc);
    LPARAM pt = MAKELPARAM(rc.CenterPoint().x, rc.CenterPoint().y);
    ::SendMessageW(hHeader, WM_LBUTTONDOWN, MK_LBUTTON, pt);
    ::SendMessageW(hHeader, WM_LBUTTONUP, 0, pt);
  }

  void FillSortList() {
    m_sortList.GetSortHeader().SetBkColor(ornpal::list::kHeaderDarkBk);
    m_sortList.SetHeadings(CString(L"Patient,150;Patient ID,80;Study date,80;Modality,60;Images,60"));
    // Redraw is off during the 300 inserts so the list repaints once at the end.
    m_sortList.SetRedraw(FALSE);
    for (int i = 0; i < kStudies; ++i) {
      Study s = MakeStudy(i);
      m_sortList.AddItem(s.name, s.id, s.date, s.modality, s.images);
    }
    m_sortList.SetRedraw(TRUE);
    // Index 2 is "Study date" in the heading string above.
    ClickHeader(m_sortList, 2);  // by study date, oldest first
  }

  void FillReportList() {
    CStringArray catalogue;
    for (const wchar_t* t : {L"Patient", L"Patient ID", L"Study date", L"Modality", L"Images", L"Description"})
      catalogue.Add(CString(t));
    // The catalogue holds all six column names; SetHeadings below picks five of them in its own
    // order.
    m_reportList.SetFullHeader(catalogue);
    m_reportList.SetBkColor(ornpal::list::kHeaderDarkBk);
    m_reportList.InitFont();
    // The user's choice: no patient id, the images before the date.
    m_reportList.SetHeadings(CString(L"Patient,150;Modality,60;Images,60;Study date,80;Description,90"));
    m_reportList.SetRedraw(FALSE);
    for (int i = 0; i < kStudies; ++i) {
      Study s = MakeStudy(i);
      // Values are passed in catalogue order (name, id, date, modality, images, description), not
      // in the displayed heading order.
      m_reportList.AddItem(s.name, s.id, s.date, s.modality, s.images, s.description);
    }
    m_reportList.SetRedraw(TRUE);
    // "Images" is the third chosen heading, index 2; the column is looked up by name, not
    // hard-coded.
    ClickHeader(m_reportList, m_reportList.FindColumn(CString(L"Images")));
    // Row indices refer to positions after the sort above, so the selected rows are the second and
    // third in image-count order.
    m_reportList.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    m_reportList.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    m_reportList.EnableDragDrop(TRUE);
  }

  void FillColorList() {
    // The colour list is filled through the plain list-view calls; counts are right-aligned.
    m_colorList.InsertColumn(0, L"Series", LVCFMT_LEFT, 150);
    m_colorList.InsertColumn(1, L"Images", LVCFMT_RIGHT, 60);
    m_colorList.SetBkColor(ornpal::list::kHeaderDarkBk);
    // Text background equals the list background, so rows show no band behind their text.
    m_colorList.SetTextBkColor(ornpal::list::kHeaderDarkBk);
    m_colorList.SetTextColor(ornpal::list::kHeaderText);
    static const wchar_t* series[] = {L"Scout", L"Axial 1.0 mm", L"Coronal MPR", L"Sagittal MPR", L"Dose report"};
    static const wchar_t* counts[] = {L"2", L"412", L"96", L"88", L"1"};
    // Five matches the length of both arrays above.
    for (int i = 0; i < 5; ++i) {
      m_colorList.InsertItem(i, series[i]);
      m_colorList.SetItemText(i, 1, counts[i]);
    }
  }

  CSortListCtrl m_sortList;
  CKPTListCtrl m_reportList;
  CColorListCtrl m_colorList;
};

}  // namespace

REGISTER_GALLERY_PAGE(CPageLists)
