// The rich edit control wrapper.
#include "fw/CRichEditCtrl.h"
#include <vector>

IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

CRichEditCtrl::~CRichEditCtrl() = default;

BOOL CRichEditCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(RICHEDIT_CLASSW, nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CRichEditCtrl::CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::CreateEx(dwExStyle, RICHEDIT_CLASSW, nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

long CRichEditCtrl::GetTextLengthEx(DWORD dwFlags, UINT uCodePage) const {
  GETTEXTLENGTHEX gtl{dwFlags, uCodePage};
  return (long)::SendMessageW(m_hWnd, EM_GETTEXTLENGTHEX, (WPARAM)&gtl, 0);
}

// The format messages take SCF_DEFAULT (0) for the default format and SCF_SELECTION for the
// selection; both structure kinds share the header fields, so one pair of helpers serves.
namespace {
template <class TFormat>
DWORD GetCharFormat(HWND hWnd, TFormat& cf, WPARAM which) {
  cf.cbSize = sizeof(TFormat);
  return (DWORD)::SendMessageW(hWnd, EM_GETCHARFORMAT, which, (LPARAM)&cf);
}
template <class TFormat>
BOOL SetCharFormat(HWND hWnd, TFormat& cf, WPARAM which) {
  cf.cbSize = sizeof(TFormat);
  return (BOOL)::SendMessageW(hWnd, EM_SETCHARFORMAT, which, (LPARAM)&cf);
}

// Text an ANSI window handed back as bytes of the ANSI code page, as UTF-16.
CString FromAnsi(const char* psz, int nBytes) {
  CString s;
  int n = ::MultiByteToWideChar(CP_ACP, 0, psz, nBytes, nullptr, 0);
  if (n > 0) {
    ::MultiByteToWideChar(CP_ACP, 0, psz, nBytes, s.GetBuffer(n), n);
    s.ReleaseBuffer(n);
  }
  return s;
}
// Whether the control answers text messages in the ANSI code page: a control of an ANSI
// class ("RichEdit20A") does so even after a Unicode procedure subclassed it, so the class
// name tells, not IsWindowUnicode.
bool IsAnsiRichEdit(HWND hWnd) {
  wchar_t cls[64] = {};
  int n = ::GetClassNameW(hWnd, cls, 64);
  return n > 0 && (cls[n - 1] == L'A' || cls[n - 1] == L'a');
}
}  // namespace

DWORD CRichEditCtrl::GetDefaultCharFormat(CHARFORMATW& cf) const { return GetCharFormat(m_hWnd, cf, SCF_DEFAULT); }
DWORD CRichEditCtrl::GetDefaultCharFormat(CHARFORMAT2W& cf) const { return GetCharFormat(m_hWnd, cf, SCF_DEFAULT); }
BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMATW& cf) { return SetCharFormat(m_hWnd, cf, SCF_DEFAULT); }
BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMAT2W& cf) { return SetCharFormat(m_hWnd, cf, SCF_DEFAULT); }
DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMATW& cf) const { return GetCharFormat(m_hWnd, cf, SCF_SELECTION); }
DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT2W& cf) const { return GetCharFormat(m_hWnd, cf, SCF_SELECTION); }
BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMATW& cf) { return SetCharFormat(m_hWnd, cf, SCF_SELECTION); }
BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMAT2W& cf) { return SetCharFormat(m_hWnd, cf, SCF_SELECTION); }
BOOL CRichEditCtrl::SetWordCharFormat(CHARFORMATW& cf) { return SetCharFormat(m_hWnd, cf, SCF_SELECTION | SCF_WORD); }

DWORD CRichEditCtrl::GetParaFormat(PARAFORMAT& pf) const {
  pf.cbSize = sizeof(PARAFORMAT);
  return (DWORD)::SendMessageW(m_hWnd, EM_GETPARAFORMAT, 0, (LPARAM)&pf);
}

BOOL CRichEditCtrl::SetParaFormat(PARAFORMAT& pf) {
  pf.cbSize = sizeof(PARAFORMAT);
  return (BOOL)::SendMessageW(m_hWnd, EM_SETPARAFORMAT, 0, (LPARAM)&pf);
}

void CRichEditCtrl::GetSel(long& nStartChar, long& nEndChar) const {
  CHARRANGE cr{0, 0};
  GetSel(cr);
  nStartChar = cr.cpMin;
  nEndChar = cr.cpMax;
}

void CRichEditCtrl::SetSel(long nStartChar, long nEndChar) {
  CHARRANGE cr{nStartChar, nEndChar};
  SetSel(cr);
}

CString CRichEditCtrl::GetSelText() const {
  // The selection as UTF-16 whatever the window's kind: code page 1200 asks for it.
  GETTEXTLENGTHEX gtl{GTL_NUMCHARS | GTL_PRECISE, 1200};
  CHARRANGE cr{0, 0};
  GetSel(cr);
  long n = cr.cpMax - cr.cpMin;
  long all = (long)::SendMessageW(m_hWnd, EM_GETTEXTLENGTHEX, (WPARAM)&gtl, 0);
  if (n < 0 || n > all) n = all;  // (0, -1): everything
  CString s;
  if (n <= 0) return s;
  GETTEXTEX gt{};
  gt.cb = (DWORD)((n + 1) * sizeof(wchar_t));
  gt.flags = GT_SELECTION;
  gt.codepage = 1200;
  int got = (int)::SendMessageW(m_hWnd, EM_GETTEXTEX, (WPARAM)&gt, (LPARAM)s.GetBuffer(n + 1));
  s.ReleaseBuffer(got > 0 ? got : 0);
  return s;
}

long CRichEditCtrl::GetTextRange(int nFirst, int nLast, CString& refString) const {
  refString.Empty();
  if (nLast == -1) nLast = (int)GetTextLengthEx(GTL_NUMCHARS);
  if (nFirst < 0 || nLast <= nFirst) return 0;
  const int n = nLast - nFirst;
  if (!IsAnsiRichEdit(m_hWnd)) {
    TEXTRANGEW tr{{nFirst, nLast}, refString.GetBuffer(n + 1)};
    long got = (long)::SendMessageW(m_hWnd, EM_GETTEXTRANGE, 0, (LPARAM)&tr);
    refString.ReleaseBuffer(got > 0 ? (int)got : 0);
    return got;
  }
  // An ANSI window answers in its code page, up to two bytes a character.
  std::vector<char> bytes((size_t)n * 2 + 1, '\0');
  TEXTRANGEA tr{{nFirst, nLast}, bytes.data()};
  long got = (long)::SendMessageA(m_hWnd, EM_GETTEXTRANGE, 0, (LPARAM)&tr);
  if (got > 0) refString = FromAnsi(bytes.data(), (int)got);
  return refString.GetLength();
}

int CRichEditCtrl::GetLine(int nIndex, LPWSTR lpszBuffer, int nMaxLength) const {
  if (!lpszBuffer || nMaxLength <= 0) return 0;
  // The message reads the buffer's size from its first word.
  *(WORD*)lpszBuffer = (WORD)(nMaxLength > 0xFFFF ? 0xFFFF : nMaxLength);
  return (int)::SendMessageW(m_hWnd, EM_GETLINE, nIndex, (LPARAM)lpszBuffer);
}
