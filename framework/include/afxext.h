// Extension-module support and extended controls.
#pragma once
#include "afxwin.h"
// Control bars.
#include "fw/CControlBar.h"
#include "fw/CToolBar.h"
