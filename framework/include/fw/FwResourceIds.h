// Numbers of the resources AppFramework.dll carries for the classes built on it. The
// framework finds them after every other module (AfxFindResourceHandle), so a host or an
// extension module may carry its own resource of the same number to replace one.
#pragma once

// Check list box images: unchecked, checked and indeterminate side by side.
#define AFX_IDB_CHECKLISTBOX_95 30996

// Accessibility default actions of a check list item, by the state the action leads to.
#define AFX_IDS_CHECKLISTBOX_UNCHECK 62177
#define AFX_IDS_CHECKLISTBOX_CHECK 62178
#define AFX_IDS_CHECKLISTBOX_MIXED 62179
