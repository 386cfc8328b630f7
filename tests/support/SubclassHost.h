// A host dialog whose control nID (from its template) is subclassed by the class under
// test through DDX_Control, as a host application does it.
#pragma once
#include <afxwin.h>

namespace orntest {

template <class TCtrl, int nID>
class CSubclassHost : public CDialog {
 public:
  TCtrl m_ctrl;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, nID, m_ctrl);
  }
};

}  // namespace orntest
