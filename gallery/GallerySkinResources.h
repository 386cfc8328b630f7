// Resource ids of the owner-drawn menu page (gallery/Gallery.rc). Plain #defines only: the
// resource compiler reads this file too.
#pragma once

#define IDR_GALLERY_MENU        4000   // the menu, its toolbar's buttons and their image strip
#define ID_GALLERY_OPEN         4001
#define ID_GALLERY_SAVE         4002
#define ID_GALLERY_PRINT        4003
#define ID_GALLERY_ZOOM         4004
#define ID_GALLERY_OVERLAY      4005
#define ID_GALLERY_ANNOTATE     4006
#define ID_GALLERY_RECENT_1     4007
#define ID_GALLERY_RECENT_2     4008
#define ID_GALLERY_CLOSE        4009
#define ID_GALLERY_LAYOUT_1     4010
#define ID_GALLERY_LAYOUT_2     4011
