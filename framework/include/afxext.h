// Extension-module support and extended controls.
#pragma once
#include "afxwin.h"
