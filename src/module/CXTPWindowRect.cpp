// CXTPWindowRect: a window's screen rectangle.
#include "CXTPWindowRect.h"

CXTPWindowRect::CXTPWindowRect(HWND hWnd) { ::GetWindowRect(hWnd, this); }

CXTPWindowRect::CXTPWindowRect(const CWnd* pWnd) { ::GetWindowRect(pWnd ? pWnd->m_hWnd : nullptr, this); }
