// The control bar base: bar styles only.
#include "fw/CControlBar.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

CControlBar::~CControlBar() = default;
