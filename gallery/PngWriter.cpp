/*
 * Converts a GDI bitmap handle into a PNG file: its pixels are read as top-down 32-bit BGRA rows,
 * every alpha byte is set to opaque, and the buffer is written through the Windows Imaging
 * Component PNG encoder. ComPtr holds each COM interface and releases it at scope end. COM is
 * initialised for the call and uninitialised only if that initialisation succeeded. Any failure
 * returns FALSE.
 */
#include "PngWriter.h"
#include <wincodec.h>
#include <vector>

namespace {
// Minimal holder for COM out-parameters; operator& hands out the raw slot without releasing what
// it holds, so each object is filled only once.
template <class T>
struct ComPtr {
  T* p = nullptr;
  ~ComPtr() { if (p) p->Release(); }
  T** operator&() { return &p; }
  T* operator->() const { return p; }
};
}  // namespace

BOOL SaveBitmapAsPng(HBITMAP hbm, const wchar_t* path) {
  BITMAP bm{};
  // Fails for a handle that is not a bitmap.
  if (!::GetObjectW(hbm, sizeof bm, &bm)) return FALSE;
  // Read the pixels as top-down 32-bit BGRA and force the alpha opaque.
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = bm.bmWidth;
  // A negative height asks GetDIBits for top-down rows, the order WIC's WritePixels expects.
  bi.bmiHeader.biHeight = -bm.bmHeight;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  // At 32 bits per pixel rows need no padding, so a 10x5 bitmap takes 10 * 5 * 4 = 200 bytes.
  std::vector<BYTE> pixels((size_t)bm.bmWidth * (size_t)bm.bmHeight * 4);
  HDC dc = ::GetDC(nullptr);
  int lines = ::GetDIBits(dc, hbm, 0, (UINT)bm.bmHeight, pixels.data(), &bi, DIB_RGB_COLORS);
  ::ReleaseDC(nullptr, dc);
  // A partial read counts as failure.
  if (lines != bm.bmHeight) return FALSE;
  // Byte 3 of each BGRA pixel is alpha; GDI reads can leave it 0, which would encode a fully
  // transparent image.
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 0xFF;

  // S_FALSE (already initialised) still counts as success and must be balanced; RPC_E_CHANGED_MODE
  // fails and must not be.
  HRESULT hrInit = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  BOOL ok = FALSE;
  {
    // The inner scope releases all interfaces before CoUninitialize runs.
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapEncoder> encoder;
    ComPtr<IWICBitmapFrameEncode> frame;
    ComPtr<IPropertyBag2> props;
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
    // Short-circuits at the first failed step. GENERIC_WRITE creates or overwrites the file, the
    // stride is width * 4, and both Commits are needed for a complete file.
    if (SUCCEEDED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                     IID_IWICImagingFactory, (void**)&factory)) &&
        SUCCEEDED(factory->CreateStream(&stream)) &&
        SUCCEEDED(stream->InitializeFromFilename(path, GENERIC_WRITE)) &&
        SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
        SUCCEEDED(encoder->Initialize(stream.p, WICBitmapEncoderNoCache)) &&
        SUCCEEDED(encoder->CreateNewFrame(&frame, &props)) && SUCCEEDED(frame->Initialize(props.p)) &&
        SUCCEEDED(frame->SetSize((UINT)bm.bmWidth, (UINT)bm.bmHeight)) &&
        SUCCEEDED(frame->SetPixelFormat(&format)) &&
        SUCCEEDED(frame->WritePixels((UINT)bm.bmHeight, (UINT)bm.bmWidth * 4, (UINT)pixels.size(), pixels.data())) &&
        SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit())) {
      ok = TRUE;
    }
  }
  if (SUCCEEDED(hrInit)) ::CoUninitialize();
  return ok;
}
