// Non-template collections.
#pragma once
#include "afx.h"
#include "fw/Collections.h"
