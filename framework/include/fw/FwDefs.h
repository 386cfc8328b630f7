// Basic definitions shared by every framework header: platform headers, the export macro,
// the calling-convention and diagnostic macros host code expects.
#pragma once

#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <commctrl.h>
#include <tchar.h>
#include <cstddef>
#include <cstdarg>

// The message-cracker header defines function-like macros that clash with member names
// (SubclassWindow, CopyRgn...), so only the two coordinate extractors are taken.
#undef GetNextWindow

#ifndef GET_X_LPARAM
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))
#endif

#ifdef FW_BUILDING_DLL
#define FW_API __declspec(dllexport)
#else
#define FW_API __declspec(dllimport)
#endif

// Extension modules mark their exported classes with this; the module that builds
// defines _AFXEXT_BUILDING.
#ifndef AFX_EXT_CLASS
#define AFX_EXT_CLASS
#endif

#ifndef PASCAL
#define PASCAL __stdcall
#endif
#define AFXAPI __stdcall
#define AFX_CDECL __cdecl
#define afx_msg
#define AFX_MSG_CALL
#define AFX_STATIC static
#define AFX_STATIC_DATA static

#ifdef _DEBUG
#define ASSERT(f) ((void)((f) || (::OutputDebugStringA("assertion failed: " #f "\n"), 0)))
#define VERIFY(f) ASSERT(f)
#else
#define ASSERT(f) ((void)0)
#define VERIFY(f) ((void)(f))
#endif
#define ASSERT_VALID(p) ((void)0)
#define ASSERT_POINTER(p, type) ((void)0)
#define ASSERT_KINDOF(c, p) ((void)0)
#define UNUSED_ALWAYS(x) (void)(x)
#define TRACE(...) ((void)0)
#define TRACE0(s) ((void)0)
#define DEBUG_NEW new
#define ENSURE(cond) do { if (!(cond)) AfxThrowInvalidArgException(); } while (0)
#define ENSURE_ARG(cond) ENSURE(cond)

