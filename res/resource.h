// Resource identifiers of OrnUtl.dll, shared by the resource script and the code.
// Included by the resource compiler too: plain #defines only.
#pragma once

// Dialog templates.
#define IDD_DLG_PROGRESS            125    // CDlgProgress: one progress bar
#define IDD_GNOME_DIALOG            7000   // plain OK/Cancel dialog, kept for the host
#define IDD_DLG_MSGBOX              7011   // CDlgMsgBox: icon, text and button pairs

// Controls of the dialog templates (IDOK and IDCANCEL are the platform's).
#define IDC_OK2                     3      // single centred OK button of the message box
#define IDC_PROGRESS_BAR            5092   // progress bar of IDD_DLG_PROGRESS
#define IDC_KPT_BUTTON_YES          7010   // message box Yes, on the place of IDOK
#define IDC_KPT_BUTTON_NO           7012   // message box No, on the place of IDCANCEL
#define IDC_MSG_ICON                7014   // message box icon
#define IDC_MSG_TEXT                7018   // message box text (rich edit)

// Bitmaps. The first ten draw the dialog frame and its caption buttons.
#define IDB_FRAME_BOTTOM_LEFT       7000   // 21 x 21, 4 bpp; green where the client covers it
#define IDB_FRAME_BOTTOM_RIGHT      7001   // 21 x 21, 4 bpp; same convention
#define IDB_CAPTION_TILE            7002   // 30 x 21, 24 bpp
#define IDB_CLOSE_NORMAL            7003   // 21 x 19, 8 bpp
#define IDB_CLOSE_PRESSED           7004   // 21 x 19, 8 bpp
#define IDB_MAXIMIZE                7005   // 21 x 19, 8 bpp (for the host)
#define IDB_MAXIMIZE_FLAT           7006   // 21 x 19, 1 bpp (for the host)
#define IDB_CAPTION_ICON            7007   // 22 x 19, 8 bpp
#define IDB_MINIMIZE                7008   // 21 x 19, 8 bpp (for the host)
#define IDB_MINIMIZE_FLAT           7009   // 21 x 19, 4 bpp (for the host)
#define IDB_MSG_ERROR               7010   // 40 x 40, 24 bpp message box icons
#define IDB_MSG_INFO                7011
#define IDB_MSG_QUESTION            7012
#define IDB_MSG_WARNING             7013
#define IDB_SCROLL_SKIN             7014   // 144 x 48, 8 bpp: 9 x 3 cells of 16 pixels
