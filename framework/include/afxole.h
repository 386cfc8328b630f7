// OLE data transfer.
#pragma once
#include "afxwin.h"
#include "fw/COleDataSource.h"
