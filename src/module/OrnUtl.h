// OrnUtl.dll: the one header a host includes to use the library. It brings the framework
// headers the library's classes are built on and every public header of the library.
#pragma once
#include "OrnUtlApi.h"

#include <afxwin.h>
#include <afxcmn.h>
#include <afxext.h>

// Module frame.
#include "CFtpClient.h"
