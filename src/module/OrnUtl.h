// OrnUtl.dll: the one header a host includes to use the library. It brings the framework
// headers the library's classes are built on and every public header of the library.
#pragma once
#include "OrnUtlApi.h"

#include <afxwin.h>
#include <afxcmn.h>
#include <afxext.h>

// Module frame.
#include "CFtpClient.h"

// Drawing-context helpers.
#include "CXTPWindowRect.h"
#include "CXTPClientRect.h"
#include "CXTPBufferDC.h"
#include "CXTPFontDC.h"
#include "CXTPPenDC.h"
#include "CXTPBrushDC.h"

// Application utilities.
#include "util/PathUtils.h"
#include "util/HostIntegration.h"

// File catalogue.
#include "files/CFileInfo.h"
#include "files/CFileInfoArray.h"

// Buttons and simple controls.
#include "controls/CMultiModeButton.h"

// List controls.
#include "lists/CSortHeaderCtrl.h"
#include "lists/CSortListCtrl.h"
#include "lists/CColorListCtrl.h"
#include "lists/CKPTListCtrl.h"

// Text progress bar; dialogs.
#include "controls/CTextProgressCtrl.h"
#include "dialogs/CGnomeDialog.h"
#include "dialogs/CDlgMsgBox.h"
#include "dialogs/CDlgProgress.h"
// Check list box, colour slider, colour static, colour tab control, range edit, group box.
#include "lists/CCustomCheckListBox.h"
#include "controls/CColorSliderCtrl.h"
#include "controls/CColorStaticST.h"
#include "controls/CColorTabCtrl.h"
#include "controls/CRangeEdit.h"
#include "controls/CSxGroupBox.h"
// Skinning.
#include "skin/CSkinScrollBar.h"
#include "skin/CSkinScrollWnd.h"
#include "skin/CMenuEx.h"

// Colour combo box.
#include "controls/CColorCombo.h"
// Directory tree.
#include "tree/CSortStringArray.h"
#include "tree/CDirTreeCtrl.h"
