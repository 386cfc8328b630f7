// CXTPClientRect: a window's client rectangle.
#include "CXTPClientRect.h"

CXTPClientRect::CXTPClientRect(HWND hWnd) { ::GetClientRect(hWnd, this); }

CXTPClientRect::CXTPClientRect(const CWnd* pWnd) { ::GetClientRect(pWnd ? pWnd->m_hWnd : nullptr, this); }
