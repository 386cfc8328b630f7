// The framework wrappers the lists are built on: the OLE data source behind row dragging,
// and the list view's text read-back.
#include "ListTestHost.h"

using orntest::TestApp;

namespace {

// Copies the string, terminator included, into a movable global block. The caller passes it to
// CacheGlobalData.
HGLOBAL TextBlock(const wchar_t* s) {
  size_t n = (wcslen(s) + 1) * sizeof(wchar_t);
  HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, n);
  memcpy(::GlobalLock(h), s, n);
  ::GlobalUnlock(h);
  return h;
}

std::wstring Read(IDataObject* p, CLIPFORMAT cf) {
  FORMATETC fmt{cf, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  STGMEDIUM med{};
  if (FAILED(p->GetData(&fmt, &med))) return L"<none>";
  std::wstring s = (const wchar_t*)::GlobalLock(med.hGlobal);
  ::GlobalUnlock(med.hGlobal);
  ::ReleaseStgMedium(&med);
  return s;
}

}  // namespace

TEST(OleDataSource, CachesReplacesEnumeratesAndEmpties) {
  COleDataSource src;
  IDataObject* p = src.GetDataObject();
  EXPECT_EQ(L"<none>", Read(p, CF_UNICODETEXT));
  src.CacheGlobalData(CF_UNICODETEXT, TextBlock(L"first"));
  src.CacheGlobalData(CF_TEXT, TextBlock(L"other"));
  // Caching CF_UNICODETEXT again replaces the earlier entry rather than adding a second one.
  src.CacheGlobalData(CF_UNICODETEXT, TextBlock(L"second"));  // replaces, frees the first
  EXPECT_EQ(L"second", Read(p, CF_UNICODETEXT));
  EXPECT_EQ(L"second", Read(p, CF_UNICODETEXT));  // each reader gets its own copy

  IEnumFORMATETC* pEnum = nullptr;
  ASSERT_EQ(S_OK, p->EnumFormatEtc(DATADIR_GET, &pEnum));
  FORMATETC fmts[4];
  ULONG got = 0;
  // Four formats are asked for but only two are cached, so Next returns S_FALSE with got = 2.
  EXPECT_EQ(S_FALSE, pEnum->Next(4, fmts, &got));
  EXPECT_EQ(2u, got);
  pEnum->Release();

  FORMATETC bitmap{CF_BITMAP, nullptr, DVASPECT_CONTENT, -1, TYMED_GDI};
  // No bitmap was cached, so the query fails with DV_E_FORMATETC.
  EXPECT_EQ(DV_E_FORMATETC, p->QueryGetData(&bitmap));
  // After Empty no format is left, including CF_TEXT.
  src.Empty();
  EXPECT_EQ(L"<none>", Read(p, CF_TEXT));
  // The interface from GetDataObject is released by the test.
  p->Release();
}

TEST(OleDataSource, DataObjectOutlivesTheSource) {
  IDataObject* p = nullptr;
  {
    COleDataSource src;
    src.CacheGlobalData(CF_UNICODETEXT, TextBlock(L"kept"));
    p = src.GetDataObject();
  }
  // The data object still serves the text after the source's destructor has run.
  EXPECT_EQ(L"kept", Read(p, CF_UNICODETEXT));
  p->Release();
}

TEST(ListCtrlWrapper, ReadsTextsLongerThanAnyFirstBuffer) {
  TestApp();
  orntest::DialogTemplate t = listtest::ListTemplate();
  listtest::CListHost<CListCtrl> h;
  ASSERT_TRUE(h.CreateIndirect(t.Get()));
  h.m_list.InsertColumn(0, L"A", LVCFMT_LEFT, 50);
  // 1003 characters, so GetItemText must read the whole text and not stop at a short buffer.
  std::wstring longText(1000, L'x');
  longText += L"end";
  h.m_list.InsertItem(0, longText.c_str());
  EXPECT_EQ(longText, std::wstring((LPCWSTR)h.m_list.GetItemText(0, 0)));
  EXPECT_TRUE(h.m_list.SetItemData(0, 77));
  EXPECT_EQ(77u, h.m_list.GetItemData(0));
  // The header wrapper refers to the same window that LVM_GETHEADER returns.
  EXPECT_EQ(h.m_list.GetHeaderCtrl()->m_hWnd, (HWND)h.m_list.SendMessage(LVM_GETHEADER));
  h.DestroyWindow();
}
