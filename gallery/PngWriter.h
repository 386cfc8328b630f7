// Writes a bitmap to a PNG file through the platform's imaging component.
#pragma once
#include <windows.h>

// Saves the 32-bit colour contents of hbm (any DDB or DIB) as an opaque PNG. FALSE when the
// imaging component is missing or the file cannot be written.
BOOL SaveBitmapAsPng(HBITMAP hbm, const wchar_t* path);
