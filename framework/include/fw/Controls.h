// Thin wrappers of the platform's standard controls.
#pragma once
#include "CWnd.h"
#include "CButton.h"
