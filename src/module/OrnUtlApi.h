// Export macro of OrnUtl.dll: the export table is exactly the set of names marked here.
#pragma once
#ifdef ORNUTL_BUILDING_DLL
#define ORNUTL_API __declspec(dllexport)
#else
#define ORNUTL_API __declspec(dllimport)
#endif
