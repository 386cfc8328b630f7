// The dark page's message map.
#include "DarkGalleryPage.h"

BEGIN_MESSAGE_MAP(CDarkGalleryPage, CGalleryPage)
  ON_WM_ERASEBKGND()
  ON_WM_CTLCOLOR()
END_MESSAGE_MAP()
