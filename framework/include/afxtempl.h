// Collection templates.
#pragma once
#include "afx.h"
#include "fw/CArray.h"
