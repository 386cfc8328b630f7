// Temporary wrapper objects: what FromHandle (of CWnd, CDC, the GDI kinds, CMenu and
// CImageList) makes for a handle that no object owns. Each thread has its own; they are
// deleted at that thread's idle time (or when the thread ends) and never touch the
// handles they wrap. A wrapper belongs to the modal-loop level it was made at: the idle
// time of a modal loop frees those made inside it and leaves the caller's.
#pragma once
#include "FwDefs.h"

// Deletes this thread's temporary wrappers: all of them outside a modal loop, those made
// inside the innermost running modal loop within one.
FW_API void AFXAPI AfxUnlockTempMaps();
// How many temporary window, DC, GDI, menu and image-list wrappers this thread holds now
// (for leak tests).
FW_API int AFXAPI AfxGetTempMapCount();
// This thread's modal-loop depth, 0 outside any: the level new temporaries belong to.
FW_API int AFXAPI AfxGetTempMapLevel();
