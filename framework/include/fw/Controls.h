// Thin wrappers of the platform's standard controls.
#pragma once
#include "CWnd.h"
#include "CButton.h"
#include "CStatic.h"
#include "CEdit.h"
#include "CListBox.h"
#include "CComboBox.h"
