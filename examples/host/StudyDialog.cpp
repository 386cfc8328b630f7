/*
 * Fills the library's sortable list from a fixed study table and styles the toggle button; a click
 * on the toggle re-sorts the date column. When a run function was set, it runs once the dialog is
 * showing, and its result ends the dialog.
 */
#include "StudyDialog.h"
#include "resource.h"

namespace {

const UINT WM_RUN_WHEN_OPEN = WM_APP + 1;

struct Study {
  LPCWSTR patient, id, date;  // date as DD/MM/YYYY, which the list sorts as a date
};
const Study kStudies[] = {
    {L"DOE^JANE", L"P0012", L"03/11/2024"},
    {L"ROE^RICHARD", L"P0007", L"21/02/2019"},
    {L"NAKAMURA^KENJI", L"P0031", L"15/07/2025"},
    {L"BERGER^ANNA", L"P0044", L"09/01/2022"},
};

}  // namespace

CStudyDialog::CStudyDialog() : CDialog(IDD_STUDY) {}

BEGIN_MESSAGE_MAP(CStudyDialog, CDialog)
  ON_BN_CLICKED(IDC_NEWEST_FIRST, OnNewestFirst)
  ON_MESSAGE(WM_RUN_WHEN_OPEN, OnRunWhenOpen)
END_MESSAGE_MAP()

void CStudyDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_STUDY_LIST, m_list);         // subclasses the dialog's controls
  DDX_Control(pDX, IDC_NEWEST_FIRST, m_newestFirst);
}

BOOL CStudyDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  m_list.SetHeadings(IDS_STUDY_COLUMNS);            // from the host's string table
  for (const Study& s : kStudies) m_list.AddItem(s.patient, s.id, s.date);
  m_newestFirst.setType(CMultiModeButton::typeCheckPush);
  m_newestFirst.setGradient(true);
  // Posting rather than calling lets the function run from the modal loop, after the dialog is
  // shown.
  if (m_runWhenOpen) PostMessage(WM_RUN_WHEN_OPEN);
  return TRUE;
}

void CStudyDialog::OnNewestFirst() {
  // Checked passes ascending false, so the newest date comes first.
  m_list.Sort(kDateColumn, !m_newestFirst.isChecked());
}

LRESULT CStudyDialog::OnRunWhenOpen(WPARAM, LPARAM) {
  // The function's result becomes DoModal's return value.
  EndDialog(m_runWhenOpen(*this));
  return 0;
}
