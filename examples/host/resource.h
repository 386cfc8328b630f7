// Resource ids of the host. OrnUtl.dll's dialogs (125, 7000, 7011) and bitmaps (7000 to
// 7014) are found after the host's own, so the host keeps clear of those numbers.
#pragma once
#define IDD_STUDY          101
#define IDS_STUDY_COLUMNS  201
#define IDC_STUDY_LIST     1001
#define IDC_NEWEST_FIRST   1002
