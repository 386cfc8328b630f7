// OLE data source: the IDataObject, IEnumFORMATETC and IDropSource objects behind
// COleDataSource, written directly against the COM interfaces.
#include "fw/COleDataSource.h"
#include <cstring>
#include <new>
#include <vector>

IMPLEMENT_DYNAMIC(COleDataSource, CCmdTarget)

namespace {

// One cached block.
struct CacheEntry {
  // The format as cached; entries made by CacheGlobalData always carry TYMED_HGLOBAL.
  FORMATETC fmt;
  // Owned by the cache: it is freed when replaced, on Empty, and when the data object is
  // destroyed.
  HGLOBAL hGlobal;
};

// Returns a new movable block holding the same bytes, which the caller then owns, or null if
// allocation fails. A zero-size source still gets a one-byte block, and nothing is copied into it.
HGLOBAL CopyGlobal(HGLOBAL hSrc) {
  SIZE_T n = ::GlobalSize(hSrc);
  HGLOBAL hDst = ::GlobalAlloc(GMEM_MOVEABLE, n ? n : 1);
  if (!hDst) return nullptr;
  void* src = ::GlobalLock(hSrc);
  void* dst = ::GlobalLock(hDst);
  if (src && dst && n) memcpy(dst, src, n);
  if (dst) ::GlobalUnlock(hDst);
  if (src) ::GlobalUnlock(hSrc);
  return hDst;
}

// The IUnknown part every object here shares: one interface plus IUnknown, a reference
// count, and deletion at the last release.
template <class I, const IID* piid>
class CUnknownOf : public I {
 public:
  // Only IUnknown and the interface given as the template argument are answered, and both return
  // the same pointer.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, *piid)) {
      *ppv = static_cast<I*>(this);
      AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return (ULONG)::InterlockedIncrement(&m_ref); }
  ULONG STDMETHODCALLTYPE Release() override {
    LONG n = ::InterlockedDecrement(&m_ref);
    // Deleting through the virtual destructor runs the derived cleanup; for example, CDataObject
    // frees its cached blocks.
    if (n == 0) delete this;
    return (ULONG)n;
  }

 protected:
  virtual ~CUnknownOf() = default;

 private:
  // Starts at 1 because the creator holds the first reference; it must call Release, not delete,
  // since the destructors are non-public.
  LONG m_ref = 1;
};

class CFormatEnum : public CUnknownOf<IEnumFORMATETC, &IID_IEnumFORMATETC> {
 public:
  // Owns a snapshot of the formats, so later cache changes do not affect an enumerator that has
  // already been handed out.
  CFormatEnum(std::vector<FORMATETC> formats, size_t pos = 0) : m_formats(std::move(formats)), m_pos(pos) {}
  HRESULT STDMETHODCALLTYPE Next(ULONG celt, FORMATETC* rgelt, ULONG* pceltFetched) override {
    if (!rgelt) return E_POINTER;
    ULONG n = 0;
    while (n < celt && m_pos < m_formats.size()) rgelt[n++] = m_formats[m_pos++];
    if (pceltFetched) *pceltFetched = n;
    // Example: with 3 formats at position 1, Next(5) fetches 2 and returns S_FALSE, leaving the
    // position at 3.
    return n == celt ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Skip(ULONG celt) override {
    // Example: with 4 formats at position 3, Skip(2) gives 5, which is clamped to 4 and returns
    // S_FALSE.
    m_pos += celt;
    if (m_pos > m_formats.size()) {
      m_pos = m_formats.size();
      return S_FALSE;
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Reset() override {
    m_pos = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Clone(IEnumFORMATETC** ppenum) override {
    if (!ppenum) return E_POINTER;
    *ppenum = new (std::nothrow) CFormatEnum(m_formats, m_pos);
    return *ppenum ? S_OK : E_OUTOFMEMORY;
  }

 private:
  ~CFormatEnum() override = default;
  std::vector<FORMATETC> m_formats;
  size_t m_pos;
};

class CDataObject : public CUnknownOf<IDataObject, &IID_IDataObject> {
 public:

  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* pFmt, STGMEDIUM* pMedium) override {
    if (!pFmt || !pMedium) return E_INVALIDARG;
    const CacheEntry* e = Find(pFmt);
    if (!e) return DV_E_FORMATETC;
    HGLOBAL h = CopyGlobal(e->hGlobal);  // the receiver frees its copy with ReleaseStgMedium
    if (!h) return E_OUTOFMEMORY;
    pMedium->tymed = TYMED_HGLOBAL;
    pMedium->hGlobal = h;
    pMedium->pUnkForRelease = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC* pFmt, STGMEDIUM* pMedium) override {
    if (!pFmt || !pMedium) return E_INVALIDARG;
    const CacheEntry* e = Find(pFmt);
    if (!e) return DV_E_FORMATETC;
    // The caller supplies the block, which must be at least as large as the cached one; bytes
    // beyond the cached size are left untouched.
    if (pMedium->tymed != TYMED_HGLOBAL || !pMedium->hGlobal) return DV_E_TYMED;
    SIZE_T n = ::GlobalSize(e->hGlobal);
    if (::GlobalSize(pMedium->hGlobal) < n) return STG_E_MEDIUMFULL;
    void* src = ::GlobalLock(e->hGlobal);
    void* dst = ::GlobalLock(pMedium->hGlobal);
    if (src && dst) memcpy(dst, src, n);
    if (dst) ::GlobalUnlock(pMedium->hGlobal);
    if (src) ::GlobalUnlock(e->hGlobal);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* pFmt) override {
    if (!pFmt) return E_INVALIDARG;
    return Find(pFmt) ? S_OK : DV_E_FORMATETC;
  }
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* pOut) override {
    // Reports the format as already canonical; only ptd of the output is written.
    if (pOut) pOut->ptd = nullptr;
    return DATA_S_SAMEFORMATETC;
  }
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD dwDirection, IEnumFORMATETC** ppenum) override {
    if (!ppenum) return E_POINTER;
    *ppenum = nullptr;
    // Only the get direction can be enumerated.
    if (dwDirection != DATADIR_GET) return E_NOTIMPL;
    std::vector<FORMATETC> formats;
    for (const CacheEntry& e : m_cache) formats.push_back(e.fmt);
    *ppenum = new (std::nothrow) CFormatEnum(std::move(formats));
    return *ppenum ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

  // Entries are keyed by format, aspect and index, and the cache takes ownership of h. On a match,
  // the old block is freed unless it is the same handle, and the stored FORMATETC is replaced as
  // well.
  void Cache(const FORMATETC& fmt, HGLOBAL h) {
    for (CacheEntry& e : m_cache) {
      if (e.fmt.cfFormat == fmt.cfFormat && e.fmt.dwAspect == fmt.dwAspect && e.fmt.lindex == fmt.lindex) {
        if (e.hGlobal != h) ::GlobalFree(e.hGlobal);
        e.hGlobal = h;
        e.fmt = fmt;
        return;
      }
    }
    m_cache.push_back({fmt, h});
  }
  void Empty() {
    for (CacheEntry& e : m_cache) ::GlobalFree(e.hGlobal);
    m_cache.clear();
  }

 private:
  ~CDataObject() override { Empty(); }
  // A match needs the same format and aspect and a request that accepts HGLOBAL; a request index
  // of -1 matches any cached index, so a request with -1 finds an entry cached with 0.
  const CacheEntry* Find(const FORMATETC* pFmt) const {
    for (const CacheEntry& e : m_cache) {
      if (e.fmt.cfFormat == pFmt->cfFormat && (pFmt->tymed & TYMED_HGLOBAL) &&
          e.fmt.dwAspect == pFmt->dwAspect && (pFmt->lindex == -1 || pFmt->lindex == e.fmt.lindex))
        return &e;
    }
    return nullptr;
  }
  std::vector<CacheEntry> m_cache;
};

// The drop source of the drag loop: the standard rules (Escape cancels, releasing the
// buttons drops) and the system's cursors.
class CDropSource : public CUnknownOf<IDropSource, &IID_IDropSource> {
 public:
  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL fEscapePressed, DWORD grfKeyState) override {
    if (fEscapePressed) return DRAGDROP_S_CANCEL;
    if (!(grfKeyState & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))) return DRAGDROP_S_DROP;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }

 private:
  ~CDropSource() override = default;
};

// OLE must be running on the thread for the drag loop; done once per thread and kept.
void EnsureOleThread() {
  static thread_local bool t_done = false;
  if (!t_done) {
    ::OleInitialize(nullptr);
    t_done = true;
  }
}

}  // namespace

// This wrapper owns the data object's first reference and drops it in the destructor; other
// holders of references keep the object, and its cache, alive.
COleDataSource::COleDataSource() : m_pDataObject(new CDataObject) {}

COleDataSource::~COleDataSource() { m_pDataObject->Release(); }

void COleDataSource::CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, LPFORMATETC lpFormatEtc) {
  // A null handle is ignored, so ownership passes to the cache only for non-null handles.
  if (!hGlobal) return;
  FORMATETC fmt{cfFormat, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  if (lpFormatEtc) {
    // The caller's FORMATETC supplies aspect, index and device, while the format and medium type
    // are forced.
    fmt = *lpFormatEtc;
    fmt.cfFormat = cfFormat;
    fmt.tymed = TYMED_HGLOBAL;
  }
  static_cast<CDataObject*>(m_pDataObject)->Cache(fmt, hGlobal);
}

void COleDataSource::Empty() { static_cast<CDataObject*>(m_pDataObject)->Empty(); }

IDataObject* COleDataSource::GetDataObject(BOOL bAddRef) {
  // With bAddRef FALSE the caller only borrows the pointer and must not Release it.
  if (bAddRef) m_pDataObject->AddRef();
  return m_pDataObject;
}

DROPEFFECT COleDataSource::DoDragDrop(DWORD dwEffects, LPCRECT) {
  EnsureOleThread();
  CDropSource* pSource = new CDropSource;
  DWORD dwEffect = DROPEFFECT_NONE;
  HRESULT hr = ::DoDragDrop(m_pDataObject, pSource, dwEffects, &dwEffect);
  // This drops the creator's reference after the loop has returned.
  pSource->Release();
  // A cancelled or failed loop reports DROPEFFECT_NONE whatever effect was written.
  return hr == DRAGDROP_S_DROP ? dwEffect : DROPEFFECT_NONE;
}

BOOL COleDataSource::SetClipboard() {
  EnsureOleThread();
  return SUCCEEDED(::OleSetClipboard(m_pDataObject));
}
