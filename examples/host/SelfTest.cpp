// The host's self-test: drives the open study dialog with the messages a user's clicks
// produce and checks what a host relies on. One line per check on standard output; the
// result is the number of failed checks.
#include <OrnUtl.h>
#include <cstdio>
#include <vector>
#include "StudyDialog.h"
#include "resource.h"

namespace {

const WORD kLibraryMessageBoxDialog = 7011;  // a dialog template OrnUtl.dll carries

class CChecks {
 public:
  void Check(bool ok, LPCWSTR what, const CString& detail = CString()) {
    if (!ok) ++m_nFailed;
    // Variable argument lists take a CString only as LPCTSTR.
    fwprintf(stdout, L"%ls %ls%ls%ls\n", ok ? L"ok  " : L"FAIL", what, detail.IsEmpty() ? L"" : L": ",
             (LPCTSTR)detail);
    fflush(stdout);
  }
  int Failed() const { return m_nFailed; }

 private:
  int m_nFailed = 0;
};

// A click at the middle of a header item, as the mouse gives it.
void ClickHeader(CListCtrl& list, int nItem) {
  HWND hHeader = (HWND)list.SendMessage(LVM_GETHEADER);
  CRect rc;
  ::SendMessageW(hHeader, HDM_GETITEMRECT, nItem, (LPARAM)&rc);
  LPARAM pt = MAKELPARAM(rc.CenterPoint().x, rc.CenterPoint().y);
  ::SendMessageW(hHeader, WM_LBUTTONDOWN, MK_LBUTTON, pt);
  ::SendMessageW(hHeader, WM_LBUTTONUP, 0, pt);
}

void Click(CWnd& w) {
  CRect rc;
  w.GetClientRect(&rc);
  LPARAM pt = MAKELPARAM(rc.CenterPoint().x, rc.CenterPoint().y);
  w.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, pt);
  w.SendMessage(WM_LBUTTONUP, 0, pt);
}

// The patients from the first row down, joined by commas.
CString Patients(CListCtrl& list) {
  CString all;
  for (int i = 0; i < list.GetItemCount(); ++i) {
    if (i) all += L",";
    all += list.GetItemText(i, 0);
  }
  return all;
}

// The version resource of a module: the fixed file version and the FileVersion and
// ProductVersion strings of its first translation, as "a.b.c.d" each.
struct VersionInfo {
  CString fixed, fileVersion, productVersion;
};
VersionInfo ReadVersion(HMODULE hModule) {
  VersionInfo v;
  wchar_t path[MAX_PATH];
  ::GetModuleFileNameW(hModule, path, MAX_PATH);
  DWORD size = ::GetFileVersionInfoSizeW(path, nullptr);
  if (!size) return v;
  std::vector<BYTE> data(size);
  if (!::GetFileVersionInfoW(path, 0, size, data.data())) return v;
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT len = 0;
  if (::VerQueryValueW(data.data(), L"\\", (void**)&fixed, &len) && len >= sizeof(*fixed))
    v.fixed.Format(L"%u.%u.%u.%u", HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                   HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS));
  WORD* translation = nullptr;
  if (!::VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", (void**)&translation, &len) || len < 4)
    return v;
  auto text = [&](LPCWSTR name) {
    CString key;
    key.Format(L"\\StringFileInfo\\%04x%04x\\%ls", translation[0], translation[1], name);
    LPCWSTR value = nullptr;
    return ::VerQueryValueW(data.data(), key, (void**)&value, &len) && value ? CString(value) : CString();
  };
  v.fileVersion = text(L"FileVersion");
  v.productVersion = text(L"ProductVersion");
  return v;
}

}  // namespace

int RunSelfTest(CStudyDialog& dlg) {
  CChecks c;
  HMODULE hLibrary = ::GetModuleHandleW(L"OrnUtl.dll");
  HMODULE hHost = ::GetModuleHandleW(nullptr);

  // Resources: the host's own first, then the library's.
  CString caption;
  dlg.GetWindowText(caption);
  c.Check(caption == L"Studies", L"the dialog comes from the host's template", caption);
  CHeaderCtrl* header = dlg.List().GetHeaderCtrl();
  c.Check(dlg.List().GetColumnCount() == 3 && header && header->GetItemCount() == 3,
          L"the list's columns come from the host's string table");
  c.Check(AfxFindResourceHandle(MAKEINTRESOURCEW(IDD_STUDY), RT_DIALOG) == hHost,
          L"the framework finds the host's dialog in the program");
  c.Check(hLibrary && AfxFindResourceHandle(MAKEINTRESOURCEW(kLibraryMessageBoxDialog), RT_DIALOG) == hLibrary,
          L"the framework finds the library's dialog in OrnUtl.dll");

  // The sortable list, sorted by clicks on the date column's header. The dates are
  // DD/MM/YYYY, so sorting them as text would give another order.
  const LPCWSTR kOldestFirst = L"ROE^RICHARD,BERGER^ANNA,DOE^JANE,NAKAMURA^KENJI";
  const LPCWSTR kNewestFirst = L"NAKAMURA^KENJI,DOE^JANE,BERGER^ANNA,ROE^RICHARD";
  const LPCWSTR kByName = L"BERGER^ANNA,DOE^JANE,NAKAMURA^KENJI,ROE^RICHARD";
  CSortListCtrl& list = dlg.List();
  ClickHeader(list, CStudyDialog::kDateColumn);
  CString order = Patients(list);
  c.Check(order == kOldestFirst && list.IsSortAscending(),
          L"a click on the date header sorts oldest first", order);
  ClickHeader(list, CStudyDialog::kDateColumn);
  order = Patients(list);
  c.Check(order == kNewestFirst && !list.IsSortAscending(),
          L"a second click sorts newest first", order);
  ClickHeader(list, 0);
  order = Patients(list);
  c.Check(order == kByName && list.GetSortColumn() == 0,
          L"a click on the patient header sorts by name", order);

  // The multi-mode toggle button, whose click the dialog handles.
  CMultiModeButton& newest = dlg.NewestFirst();
  Click(newest);
  order = Patients(list);
  c.Check(newest.isChecked() && order == kNewestFirst,
          L"the toggle button checks and shows the newest first", order);
  Click(newest);
  order = Patients(list);
  c.Check(!newest.isChecked() && order == kOldestFirst,
          L"a second click unchecks it and shows the oldest first", order);

  // The library's version resource is the package's version.
  const CString package(ORNHOST_PACKAGE_VERSION);
  VersionInfo v = ReadVersion(hLibrary);
  CString got;
  got.Format(L"package %ls, file %ls, strings %ls and %ls", (LPCTSTR)package, (LPCTSTR)v.fixed,
             (LPCTSTR)v.fileVersion, (LPCTSTR)v.productVersion);
  c.Check(v.fixed == package && v.fileVersion == package && v.productVersion == package,
          L"OrnUtl.dll's version resource matches the package", got);

  // Exceptions thrown inside the framework's DLL reach the host (the shared C++ runtime).
  bool caught = false;
  try {
    AfxThrowInvalidArgException();
  } catch (CException* e) {
    caught = e->IsKindOf(RUNTIME_CLASS(CInvalidArgException));
    e->Delete();
  }
  c.Check(caught, L"a framework exception reaches the host's catch");
  return c.Failed();
}
