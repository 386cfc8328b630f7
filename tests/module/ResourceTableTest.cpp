// The resources OrnUtl.dll carries: inventory and languages, the bitmaps' sizes, depths and
// the pixels other classes rely on, version information and manifest.
#include <gtest/gtest.h>
#include "TestSupport.h"

#include <map>
#include <string>
#include <vector>

#include "OrnUtl.h"
#include "resource.h"

namespace {

// MAKELANGID puts the sublanguage in the top six bits: (2 << 10) | 4 = 0x0804 = 2052 and (1 << 10)
// | 9 = 0x0409 = 1033.
const LANGID kChinesePrc = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);  // 2052
const LANGID kEnglishUs = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);           // 1033

// GetModuleHandleW does not load anything; it returns null unless the library is already loaded in
// this process.
HMODULE OrnModule() { return ::GetModuleHandleW(L"OrnUtl.dll"); }

// ---------------------------------------------------------------------------------------
// Inventory

using ResKey = std::pair<UINT, UINT>;  // type, name (all numeric)

// Appends each language the current resource exists in; returning TRUE continues the enumeration.
BOOL CALLBACK OnLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD lang, LONG_PTR param) {
  reinterpret_cast<std::vector<LANGID>*>(param)->push_back(lang);
  return TRUE;
}

// Resources with a string type or name go under the sentinel key (0xFFFF, 0xFFFF), so any such
// resource makes the map comparison fail.
BOOL CALLBACK OnName(HMODULE h, LPCWSTR type, LPWSTR name, LONG_PTR param) {
  auto* found = reinterpret_cast<std::map<ResKey, std::vector<LANGID>>*>(param);
  if (!IS_INTRESOURCE(type) || !IS_INTRESOURCE(name)) {
    (*found)[{0xFFFF, 0xFFFF}].push_back(0);  // a named resource: not expected
    return TRUE;
  }
  // A numeric type or name is its id carried in the pointer value, so the casts recover it.
  std::vector<LANGID>& langs = (*found)[{(UINT)(UINT_PTR)type, (UINT)(UINT_PTR)name}];
  ::EnumResourceLanguagesW(h, type, name, OnLanguage, reinterpret_cast<LONG_PTR>(&langs));
  return TRUE;
}

// Passes the same map on, so types, names and languages all land in the one map.
BOOL CALLBACK OnType(HMODULE h, LPWSTR type, LONG_PTR param) {
  ::EnumResourceNamesW(h, type, OnName, param);
  return TRUE;
}

TEST(ModuleResources, CarriesExactlyTheTabledResourcesInTheirLanguages) {
  std::map<ResKey, std::vector<LANGID>> found;
  // Walks every type, then every name, then every language of the library's resources.
  ASSERT_TRUE(::EnumResourceTypesW(OrnModule(), OnType, reinterpret_cast<LONG_PTR>(&found)));

  std::map<ResKey, std::vector<LANGID>> expected;
  // The maps compare equal only if no resource or language is missing or extra on either side.
  for (UINT id : {IDD_DLG_PROGRESS, IDD_GNOME_DIALOG, IDD_DLG_MSGBOX})
    expected[{(UINT)(UINT_PTR)RT_DIALOG, id}] = {kChinesePrc};
  // The bitmap ids are taken as contiguous from the first to the last; the next test checks that
  // each has id 7000 plus its table index.
  for (UINT id = IDB_FRAME_BOTTOM_LEFT; id <= IDB_SCROLL_SKIN; ++id)
    expected[{(UINT)(UINT_PTR)RT_BITMAP, id}] = {kChinesePrc};
  expected[{(UINT)(UINT_PTR)RT_VERSION, VS_VERSION_INFO}] = {kChinesePrc};
  // The manifest is the one resource not in the Chinese language.
  expected[{(UINT)(UINT_PTR)RT_MANIFEST, 2}] = {kEnglishUs};
  EXPECT_EQ(found, expected);
}

// ---------------------------------------------------------------------------------------
// Bitmaps

const BITMAPINFOHEADER* RawBitmapHeader(UINT id) {
  HMODULE h = OrnModule();
  // Asks for the Chinese language only, so a bitmap stored in any other language returns null
  // here.
  HRSRC hRes = ::FindResourceExW(h, RT_BITMAP, MAKEINTRESOURCEW(id), kChinesePrc);
  if (!hRes) return nullptr;
  // A locked bitmap resource begins directly with its BITMAPINFOHEADER; it has no file header.
  return static_cast<const BITMAPINFOHEADER*>(::LockResource(::LoadResource(h, hRes)));
}

struct BitmapSpec {
  const char* name;
  UINT id;
  int width, height, bpp;
};

// Kept in id order, since index i must hold id 7000 + i.
const BitmapSpec kBitmaps[] = {
    {"IDB_FRAME_BOTTOM_LEFT", IDB_FRAME_BOTTOM_LEFT, 21, 21, 4},
    {"IDB_FRAME_BOTTOM_RIGHT", IDB_FRAME_BOTTOM_RIGHT, 21, 21, 4},
    {"IDB_CAPTION_TILE", IDB_CAPTION_TILE, 30, 21, 24},
    {"IDB_CLOSE_NORMAL", IDB_CLOSE_NORMAL, 21, 19, 8},
    {"IDB_CLOSE_PRESSED", IDB_CLOSE_PRESSED, 21, 19, 8},
    {"IDB_MAXIMIZE", IDB_MAXIMIZE, 21, 19, 8},
    {"IDB_MAXIMIZE_FLAT", IDB_MAXIMIZE_FLAT, 21, 19, 1},
    {"IDB_CAPTION_ICON", IDB_CAPTION_ICON, 22, 19, 8},
    {"IDB_MINIMIZE", IDB_MINIMIZE, 21, 19, 8},
    {"IDB_MINIMIZE_FLAT", IDB_MINIMIZE_FLAT, 21, 19, 4},
    {"IDB_MSG_ERROR", IDB_MSG_ERROR, 40, 40, 24},
    {"IDB_MSG_INFO", IDB_MSG_INFO, 40, 40, 24},
    {"IDB_MSG_QUESTION", IDB_MSG_QUESTION, 40, 40, 24},
    {"IDB_MSG_WARNING", IDB_MSG_WARNING, 40, 40, 24},
    {"IDB_SCROLL_SKIN", IDB_SCROLL_SKIN, 144, 48, 8},
};

TEST(ModuleResources, EveryBitmapHasTheTabledSizeAndDepth) {
  ASSERT_EQ(sizeof(kBitmaps) / sizeof(kBitmaps[0]), 15u);
  for (const BitmapSpec& b : kBitmaps) {
    SCOPED_TRACE(b.name);
    // The pointer difference gives the entry's index in the table.
    EXPECT_EQ(b.id, (UINT)(7000 + (&b - kBitmaps)));
    const BITMAPINFOHEADER* bih = RawBitmapHeader(b.id);
    ASSERT_NE(bih, nullptr);
    EXPECT_EQ(bih->biSize, sizeof(BITMAPINFOHEADER));
    EXPECT_EQ(bih->biWidth, b.width);
    // A positive height marks a bottom-up DIB.
    EXPECT_EQ(bih->biHeight, b.height);  // bottom-up, uncompressed
    EXPECT_EQ(bih->biPlanes, 1);
    EXPECT_EQ(bih->biBitCount, b.bpp);
    EXPECT_EQ(bih->biCompression, (DWORD)BI_RGB);

    // Loaded as the library's classes load it.
    HINSTANCE h = AfxFindResourceHandle(MAKEINTRESOURCEW(b.id), RT_BITMAP);
    EXPECT_EQ(h, OrnModule());
    CBitmap bmp;
    // LoadBitmapW turns the DIB into a device bitmap; its size must stay as stored.
    ASSERT_TRUE(bmp.Attach(::LoadBitmapW(h, MAKEINTRESOURCEW(b.id))));
    BITMAP bm{};
    ASSERT_NE(bmp.GetBitmap(&bm), 0);
    EXPECT_EQ(bm.bmWidth, b.width);
    EXPECT_EQ(bm.bmHeight, b.height);
  }
}

// The pixels of a bitmap resource as the library loads it, top-down, as 0x00RRGGBB.
class Pixels {
 public:
  explicit Pixels(UINT id) {
    HINSTANCE h = AfxFindResourceHandle(MAKEINTRESOURCEW(id), RT_BITMAP);
    HBITMAP hbm = ::LoadBitmapW(h, MAKEINTRESOURCEW(id));
    BITMAP bm{};
    ::GetObjectW(hbm, sizeof bm, &bm);
    m_cx = bm.bmWidth;
    m_cy = bm.bmHeight;
    BITMAPINFO bi = orntest::TopDown32(m_cx, m_cy);
    m_px.resize((size_t)m_cx * m_cy);
    // GetDIBits needs a DC to convert the bitmap into the 32-bit layout asked for.
    HDC hdc = ::GetDC(nullptr);
    // GetDIBits returns the number of rows it copied, which ok() requires to be the full height.
    m_rows = ::GetDIBits(hdc, hbm, 0, m_cy, m_px.data(), &bi, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, hdc);
    ::DeleteObject(hbm);
  }
  bool ok() const { return m_cx > 0 && m_rows == m_cy; }
  int width() const { return m_cx; }
  int height() const { return m_cy; }
  // Rows are stored one after another, top row first; the mask drops the unused top byte.
  DWORD At(int x, int y) const { return m_px[(size_t)y * m_cx + x] & 0xFFFFFF; }

 private:
  int m_cx = 0, m_cy = 0, m_rows = 0;
  std::vector<DWORD> m_px;
};

// Colours here are 0x00RRGGBB as read from the DIB, not COLORREF's 0x00BBGGRR.
const DWORD kGreen = 0x00FF00, kFrameDark = 0x505050, kFrameFace = 0x797979, kBlack = 0;

bool IsGrey(DWORD c) { return (c & 0xFF) == ((c >> 8) & 0xFF) && (c & 0xFF) == (c >> 16); }
// Weights red, green and blue as 3 : 6 : 1 over 10; for example 0x797979 gives 121 * 10 / 10 =
// 121.
int Luma(DWORD c) { return (int)(((c >> 16) & 0xFF) * 3 + ((c >> 8) & 0xFF) * 6 + (c & 0xFF)) / 10; }

// The dialog frame draws each bottom corner over the ends of its border stripes, and clips
// the part that lies over the client area, where the corner is pure green. The stripes are
// two pixels each (dark, face, dark) from the outer edge; the client starts after them.
TEST(ModuleResources, FrameCornersAreGreenExactlyOverTheClient) {
  struct Case {
    const char* name;
    UINT id;
    bool right;
  } const cases[] = {{"bottom-left", IDB_FRAME_BOTTOM_LEFT, false},
                     {"bottom-right", IDB_FRAME_BOTTOM_RIGHT, true}};
  const DWORD stripes[6] = {kFrameDark, kFrameDark, kFrameFace, kFrameFace, kFrameDark, kFrameDark};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pixels px(c.id);
    ASSERT_TRUE(px.ok());
    // x measured from the corner's outer side edge.
    auto at = [&](int xFromEdge, int y) { return px.At(c.right ? 20 - xFromEdge : xFromEdge, y); };
    int green = 0;
    for (int y = 0; y < 21; ++y) {
      for (int x = 0; x < 21; ++x) {
        // Past the six stripe pixels from the side edge and above the six bottom stripe rows:
        // columns 6 to 20 and rows 0 to 14, counting from the top.
        bool overClient = x >= 6 && y <= 14;
        if (overClient) {
          EXPECT_EQ(at(x, y), kGreen) << "x " << x << " y " << y;
        } else {
          EXPECT_NE(at(x, y), kGreen) << "x " << x << " y " << y;
        }
        green += at(x, y) == kGreen;
      }
    }
    // 15 columns by 15 rows gives 225 green pixels, so no green appears anywhere outside that
    // area.
    EXPECT_EQ(green, 15 * 15);
    // The side stripes at the top row and the bottom stripes at the inner column continue
    // the border the frame paints next to the corner.
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(at(i, 0), stripes[i]) << "side stripe " << i;
      // Column 20 is the inner edge; rows 20 down to 15 are the bottom stripes counted from the
      // outer bottom edge.
      EXPECT_EQ(at(20, 20 - i), stripes[i]) << "bottom stripe " << i;
    }
    EXPECT_EQ(at(0, 20), kBlack);  // outside the rounded corner
  }
}

TEST(ModuleResources, CaptionTileIsAGreyGradientDarkeningDownwards) {
  Pixels px(IDB_CAPTION_TILE);
  ASSERT_TRUE(px.ok());
  // Rows 0 to 16 lie in the caption strip (window rows 2 to 18).
  for (int y = 0; y <= 16; ++y) {
    // Every row is one colour across all 30 columns, so the caption can tile the cell sideways.
    for (int x = 1; x < 30; ++x) EXPECT_EQ(px.At(x, y), px.At(0, y)) << "row " << y;
    EXPECT_TRUE(IsGrey(px.At(0, y))) << "row " << y;
    if (y > 0) {
      EXPECT_LE(Luma(px.At(0, y)), Luma(px.At(0, y - 1))) << "row " << y;
    }
  }
  // The top row must be more than 48 luma steps lighter than row 16.
  EXPECT_GT(Luma(px.At(0, 0)) - Luma(px.At(0, 16)), 48);
}

TEST(ModuleResources, CaptionButtonsShowTheirSymbols) {
  struct Case {
    const char* name;
    UINT id;
    // The symbol and face points are fixed pixel positions in each 21 x 19 or 22 x 19 button.
    POINT symbol, face;  // a pixel on the symbol, one on the face beside it
    bool lightSymbol;
  } const cases[] = {
      {"close normal: white cross on dark grey", IDB_CLOSE_NORMAL, {10, 9}, {10, 4}, true},
      {"close pressed: dark cross on light grey", IDB_CLOSE_PRESSED, {11, 10}, {10, 4}, false},
      {"caption icon: white chevron on dark grey", IDB_CAPTION_ICON, {10, 12}, {10, 3}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pixels px(c.id);
    ASSERT_TRUE(px.ok());
    int symbol = Luma(px.At(c.symbol.x, c.symbol.y));
    int face = Luma(px.At(c.face.x, c.face.y));
    // A light symbol must be near white on a dark face, and a dark symbol near black on a light
    // face.
    if (c.lightSymbol) {
      EXPECT_GE(symbol, 0xE0);
      EXPECT_LE(face, 0x70);
    } else {
      EXPECT_LE(symbol, 0x40);
      EXPECT_GE(face, 0xA0);
    }
  }
}

TEST(ModuleResources, MessageIconsSitOnTheMessageBoxFace) {
  // The four message icon ids are taken as contiguous from error to warning.
  for (UINT id = IDB_MSG_ERROR; id <= IDB_MSG_WARNING; ++id) {
    SCOPED_TRACE(id);
    Pixels px(id);
    ASSERT_TRUE(px.ok());
    // All four corners of each 40 x 40 icon are the message box face colour.
    for (POINT p : {POINT{0, 0}, POINT{39, 0}, POINT{0, 39}, POINT{39, 39}})
      EXPECT_EQ(px.At(p.x, p.y), 0x3C3C3Cu) << p.x << "," << p.y;
  }
  Pixels error(IDB_MSG_ERROR);
  EXPECT_EQ(error.At(20, 20), 0xFFFFFFu);  // where the white cross's strokes meet
  EXPECT_TRUE(IsGrey(error.At(20, 6)));    // the grey badge
}

// The skin scroll bar stretches a thumb by tiling its cell's middle rows (vertical) or
// columns (horizontal) between three-pixel caps, and tiles the track cell: those must be
// uniform along the bar.
TEST(ModuleResources, ScrollSkinCellsTileAlongTheBar) {
  // The skin is a strip of nine square cells, with one row of cells per state: 144 / 9 = 16 and 3
  // * 16 = 48.
  Pixels px(IDB_SCROLL_SKIN);
  ASSERT_TRUE(px.ok());
  const int W = px.width() / 9;
  ASSERT_EQ(W, 16);
  ASSERT_EQ(px.height(), 3 * W);
  for (int state = 0; state < 3; ++state) {
    SCOPED_TRACE(state);
    // Rows 4 to 12 of the thumb cells must match row 3, the first row below the three-pixel cap;
    // cell 2 is the vertical thumb and cell 6 the horizontal one.
    for (int i = 4; i <= W - 4; ++i) {
      for (int k = 0; k < W; ++k) {
        EXPECT_EQ(px.At(2 * W + k, state * W + i), px.At(2 * W + k, state * W + 3))
            << "vertical thumb row " << i;
        EXPECT_EQ(px.At(6 * W + i, state * W + k), px.At(6 * W + 3, state * W + k))
            << "horizontal thumb column " << i;
      }
    }
  }
  // The track cells 3 and 7 are checked in the first state row only: every row of cell 3 and every
  // column of cell 7 must match the first.
  for (int i = 1; i < W; ++i) {
    for (int k = 0; k < W; ++k) {
      EXPECT_EQ(px.At(3 * W + k, i), px.At(3 * W + k, 0)) << "vertical track row " << i;
      EXPECT_EQ(px.At(7 * W + i, k), px.At(7 * W, k)) << "horizontal track column " << i;
    }
  }
  // A horizontal piece is its vertical piece turned about the diagonal.
  for (int y = 0; y < W; ++y)
    for (int x = 0; x < W; ++x) ASSERT_EQ(px.At(4 * W + x, y), px.At(y, x)) << x << "," << y;
}

// ---------------------------------------------------------------------------------------
// Version information and manifest

class VersionInfo {
 public:
  // Loads version.dll and looks up its three functions at run time; if any is missing, the data
  // stays empty and ok() is false.
  explicit VersionInfo(const std::wstring& path) {
    HMODULE hVer = ::LoadLibraryW(L"version.dll");
    m_size = reinterpret_cast<SizeFn>(::GetProcAddress(hVer, "GetFileVersionInfoSizeW"));
    m_get = reinterpret_cast<GetFn>(::GetProcAddress(hVer, "GetFileVersionInfoW"));
    m_query = reinterpret_cast<QueryFn>(::GetProcAddress(hVer, "VerQueryValueW"));
    if (!m_size || !m_get || !m_query) return;
    DWORD handle = 0;
    DWORD n = m_size(path.c_str(), &handle);
    m_data.resize(n);
    // A size of zero or a failed read clears the buffer, which makes ok() false.
    if (!n || !m_get(path.c_str(), 0, n, m_data.data())) m_data.clear();
  }
  bool ok() const { return !m_data.empty(); }
  // VerQueryValueW returns a pointer into the buffer, so a result stays valid only while this
  // object lives.
  const void* Query(const wchar_t* sub, UINT* len = nullptr) const {
    void* p = nullptr;
    UINT n = 0;
    if (!m_query(m_data.data(), sub, &p, &n)) return nullptr;
    if (len) *len = n;
    return p;
  }
  std::wstring String(const wchar_t* sub) const {
    auto* s = static_cast<const wchar_t*>(Query(sub));
    // A missing value reads as the marker text, so a failing check prints something readable.
    return s ? s : L"<missing>";
  }

 private:
  using SizeFn = DWORD(WINAPI*)(LPCWSTR, LPDWORD);
  using GetFn = BOOL(WINAPI*)(LPCWSTR, DWORD, DWORD, LPVOID);
  using QueryFn = BOOL(WINAPI*)(LPCVOID, LPCWSTR, LPVOID*, PUINT);
  SizeFn m_size = nullptr;
  GetFn m_get = nullptr;
  QueryFn m_query = nullptr;
  std::vector<BYTE> m_data;
};

TEST(ModuleResources, VersionInformationReadsBack) {
  wchar_t path[MAX_PATH] = {};
  ::GetModuleFileNameW(OrnModule(), path, MAX_PATH);
  VersionInfo vi(path);
  ASSERT_TRUE(vi.ok());

  UINT len = 0;
  // The root path "\\" gives the fixed file information block.
  auto* ffi = static_cast<const VS_FIXEDFILEINFO*>(vi.Query(L"\\", &len));
  ASSERT_NE(ffi, nullptr);
  EXPECT_EQ(ffi->dwSignature, 0xFEEF04BDu);
  // The high word is the major version and the low word the minor: 2.0; the LS pair 0.10 completes
  // 2.0.0.10.
  EXPECT_EQ(ffi->dwFileVersionMS, 0x00020000u);  // 2.0
  EXPECT_EQ(ffi->dwFileVersionLS, 0x0000000Au);  // 0.10
  EXPECT_EQ(ffi->dwProductVersionMS, 0x00020000u);
  EXPECT_EQ(ffi->dwProductVersionLS, 0x0000000Au);
  EXPECT_EQ(ffi->dwFileType, (DWORD)VFT_DLL);

  auto* translation = static_cast<const WORD*>(vi.Query(L"\\VarFileInfo\\Translation", &len));
  ASSERT_NE(translation, nullptr);
  // One translation entry is two WORDs, language and code page, so 4 bytes.
  ASSERT_EQ(len, 4u);
  EXPECT_EQ(translation[0], kChinesePrc);
  EXPECT_EQ(translation[1], 1200);  // UTF-16 strings

  // The key 080404b0 is language 0x0804 followed by code page 0x04b0, which is 1200 in hex,
  // matching the translation checked above.
  EXPECT_EQ(vi.String(L"\\StringFileInfo\\080404b0\\FileDescription"), L"OrnUtl");
  EXPECT_EQ(vi.String(L"\\StringFileInfo\\080404b0\\InternalName"), L"OrnUtl.dll");
  EXPECT_EQ(vi.String(L"\\StringFileInfo\\080404b0\\OriginalFilename"), L"OrnUtl.dll");
  EXPECT_EQ(vi.String(L"\\StringFileInfo\\080404b0\\FileVersion"), L"2.0.0.10");
  EXPECT_EQ(vi.String(L"\\StringFileInfo\\080404b0\\ProductVersion"), L"2.0.0.10");
}

TEST(ModuleResources, ManifestIsResourceTwoAndItsDependenciesResolve) {
  HMODULE h = OrnModule();
  // Resource 2 is the manifest id Windows reads for a DLL's own activation context.
  HRSRC hRes = ::FindResourceExW(h, RT_MANIFEST, MAKEINTRESOURCEW(2), kEnglishUs);
  ASSERT_NE(hRes, nullptr);
  // The resource is not null-terminated, so its length comes from SizeofResource.
  std::string text(static_cast<const char*>(::LockResource(::LoadResource(h, hRes))),
                   ::SizeofResource(h, hRes));
  EXPECT_NE(text.find("Microsoft.Windows.Common-Controls"), std::string::npos);

  // An activation context from the module's manifest: fails when an assembly it depends
  // on is missing on this system.
  wchar_t path[MAX_PATH] = {};
  ::GetModuleFileNameW(h, path, MAX_PATH);
  ACTCTXW ctx{};
  ctx.cbSize = sizeof ctx;
  // This flag makes CreateActCtxW read the manifest resource named by lpResourceName from the
  // module given in lpSource.
  ctx.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
  ctx.lpSource = path;
  ctx.lpResourceName = MAKEINTRESOURCEW(2);
  HANDLE hCtx = ::CreateActCtxW(&ctx);
  // On failure the error code is printed with the message.
  EXPECT_NE(hCtx, INVALID_HANDLE_VALUE) << "error " << ::GetLastError();
  if (hCtx != INVALID_HANDLE_VALUE) ::ReleaseActCtx(hCtx);
}

}  // namespace
