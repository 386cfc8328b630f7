// Windows, dialogs, the application object, device contexts and GDI objects.
#pragma once
#include "afx.h"
#include "fw/MessageMap.h"
#include "fw/CGdiObject.h"
#include "fw/CDC.h"
#include "fw/CMenu.h"
#include "fw/CWnd.h"
#include "fw/CDialog.h"
#include "fw/CWinApp.h"
#include "fw/Controls.h"
