// The host's study dialog: a sortable list of studies (sorted by a click on a column
// header) and a toggle button that shows the newest studies first.
#pragma once
#include <OrnUtl.h>
#include <functional>

class CStudyDialog : public CDialog {
 public:
  CStudyDialog();

  // Runs once the dialog is open and ends it with what the call returns (the self-test).
  void RunWhenOpen(std::function<int(CStudyDialog&)> run) { m_runWhenOpen = std::move(run); }

  CSortListCtrl& List() { return m_list; }
  CMultiModeButton& NewestFirst() { return m_newestFirst; }

  static const int kDateColumn = 2;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnNewestFirst();
  afx_msg LRESULT OnRunWhenOpen(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  CSortListCtrl m_list;                // the library's list on the dialog's list view
  CMultiModeButton m_newestFirst;      // the library's button on the dialog's push button
  std::function<int(CStudyDialog&)> m_runWhenOpen;
};
