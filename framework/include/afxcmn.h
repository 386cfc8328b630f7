// Common controls.
#pragma once
#include "afxwin.h"
#include "fw/CImageList.h"
#include "fw/CListCtrl.h"
#include "fw/CHeaderCtrl.h"
#include "fw/CScrollBar.h"
#include "fw/CProgressCtrl.h"
#include "fw/CRichEditCtrl.h"
#include "fw/CSliderCtrl.h"
#include "fw/CTabCtrl.h"
#include "fw/CTreeCtrl.h"
