// Core of the framework layer: objects, strings, exceptions, geometry, module state.
#pragma once
#include "fw/FwDefs.h"
#include "fw/CObject.h"
#include "fw/CException.h"
#include "fw/CString.h"
#include "fw/Geometry.h"
#include "fw/ModuleState.h"
// Times, files, archives, file search and the collections.
#include "fw/CTime.h"
#include "fw/CFile.h"
#include "fw/CArchive.h"
#include "fw/CFileFind.h"
#include "fw/Collections.h"
