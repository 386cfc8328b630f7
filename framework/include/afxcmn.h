// Common controls.
#pragma once
#include "afxwin.h"
#include "fw/CImageList.h"
