// Accessibility of framework windows: the object handed to accessibility clients for a
// window that enabled it, and the base answers of CWnd's accessibility virtuals.
//
// The object holds the window handle, not the CWnd: a client may keep it after the window
// or its object is gone, and then every question goes to the platform's standard object,
// which answers for a missing window itself.
#include "fw/CWnd.h"
#include <oleacc.h>

namespace {

// The platform's standard object for the window's client area, or null.
IAccessible* StdObject(HWND hWnd) {
  IAccessible* p = nullptr;
  // OBJID_CLIENT asks for the system's object for the client area. Any failing HRESULT becomes
  // null, which every caller treats as having no standard object.
  if (FAILED(::CreateStdAccessibleObject(hWnd, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&p))))
    return nullptr;
  return p;
}

// Asks the standard object once and lets it go.
template <class Ask>
HRESULT AskStd(HWND hWnd, Ask ask) {
  // A new standard object is made for each question and released before returning, so the CWnd
  // base answers hold no reference between calls. When none can be made, the answer is E_FAIL.
  IAccessible* p = StdObject(hWnd);
  if (!p) return E_FAIL;
  HRESULT hr = ask(p);
  p->Release();
  return hr;
}

// A COM object whose reference count starts at one for its creator. Questions a CWnd can override
// go through Route, which looks the window object up again on each call, so a deleted window
// object is never reached. All other questions go straight to the standard object.
class CWndAccessible final : public IAccessible {
 public:
  // The constructor takes over the caller's reference to pStd, which the destructor releases. pStd
  // may be null, and then every forwarded call returns E_FAIL.
  CWndAccessible(HWND hWnd, IAccessible* pStd) : m_hWnd(hWnd), m_pStd(pStd) {}
  CWndAccessible(const CWndAccessible&) = delete;
  CWndAccessible& operator=(const CWndAccessible&) = delete;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    // IAccessible derives from IDispatch and IUnknown, so one pointer serves all three interfaces.
    // The AddRef is the reference the caller now holds.
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IAccessible) {
      *ppv = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  // The count is interlocked so that AddRef and Release from different threads cannot lose a
  // count.
  ULONG STDMETHODCALLTYPE AddRef() override { return (ULONG)::InterlockedIncrement(&m_nRefs); }
  ULONG STDMETHODCALLTYPE Release() override {
    LONG n = ::InterlockedDecrement(&m_nRefs);
    // The object deletes itself on the last release; the local n is returned because the members
    // are gone by then.
    if (n == 0) delete this;
    return (ULONG)n;
  }

  // IDispatch: the standard object's.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* pctinfo) override { return Std(&IAccessible::GetTypeInfoCount, pctinfo); }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) override {
    return Std(&IAccessible::GetTypeInfo, iTInfo, lcid, ppTInfo);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid, DISPID* rgDispId) override {
    return m_pStd ? m_pStd->GetIDsOfNames(riid, rgszNames, cNames, lcid, rgDispId) : E_FAIL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                                   VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr) override {
    return m_pStd ? m_pStd->Invoke(dispIdMember, riid, lcid, wFlags, pDispParams, pVarResult, pExcepInfo, puArgErr)
                  : E_FAIL;
  }

  // IAccessible: the window object's virtuals where it has them, else the standard object.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** ppdispParent) override { return Std(&IAccessible::get_accParent, ppdispParent); }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* pcountChildren) override {
    // While the window still has its permanent object with accessibility enabled, that object's
    // get_accChildCount answers; otherwise m_pStd does.
    return Route(&CWnd::get_accChildCount, &IAccessible::get_accChildCount, pcountChildren);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT varChild, IDispatch** ppdispChild) override {
    return Std(&IAccessible::get_accChild, varChild, ppdispChild);
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT varChild, BSTR* pszName) override {
    return Route(&CWnd::get_accName, &IAccessible::get_accName, varChild, pszName);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT varChild, BSTR* pszValue) override {
    return Std(&IAccessible::get_accValue, varChild, pszValue);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT varChild, BSTR* pszDescription) override {
    return Std(&IAccessible::get_accDescription, varChild, pszDescription);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT varChild, VARIANT* pvarRole) override {
    return Route(&CWnd::get_accRole, &IAccessible::get_accRole, varChild, pvarRole);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT varChild, VARIANT* pvarState) override {
    return Route(&CWnd::get_accState, &IAccessible::get_accState, varChild, pvarState);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT varChild, BSTR* pszHelp) override {
    return Std(&IAccessible::get_accHelp, varChild, pszHelp);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* pszHelpFile, VARIANT varChild, LONG* pidTopic) override {
    return Std(&IAccessible::get_accHelpTopic, pszHelpFile, varChild, pidTopic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut) override {
    return Std(&IAccessible::get_accKeyboardShortcut, varChild, pszKeyboardShortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* pvarChild) override { return Std(&IAccessible::get_accFocus, pvarChild); }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* pvarChildren) override {
    return Std(&IAccessible::get_accSelection, pvarChildren);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override {
    return Route(&CWnd::get_accDefaultAction, &IAccessible::get_accDefaultAction, varChild, pszDefaultAction);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flagsSelect, VARIANT varChild) override {
    return Std(&IAccessible::accSelect, flagsSelect, varChild);
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* pxLeft, LONG* pyTop, LONG* pcxWidth, LONG* pcyHeight, VARIANT varChild) override {
    return m_pStd ? m_pStd->accLocation(pxLeft, pyTop, pcxWidth, pcyHeight, varChild) : E_FAIL;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override {
    return Std(&IAccessible::accNavigate, navDir, varStart, pvarEndUpAt);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG xLeft, LONG yTop, VARIANT* pvarChild) override {
    return Std(&IAccessible::accHitTest, xLeft, yTop, pvarChild);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT varChild) override {
    return Route(&CWnd::accDoDefaultAction, &IAccessible::accDoDefaultAction, varChild);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT varChild, BSTR szName) override {
    return Std(&IAccessible::put_accName, varChild, szName);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT varChild, BSTR szValue) override {
    return Std(&IAccessible::put_accValue, varChild, szValue);
  }

 private:
  // The destructor is private so the object can only be deleted by its last Release, never
  // directly or as a stack object.
  ~CWndAccessible() {
    if (m_pStd) m_pStd->Release();
  }
  // The window's object while it still has one that answers accessibility questions.
  CWnd* Wnd() const {
    // The window object is looked up by handle on every call rather than stored, since it may be
    // destroyed while clients keep this object. A handle with no entry gives null.
    CWnd* w = CWnd::FromHandlePermanent(m_hWnd);
    // A window object that has turned accessibility off is treated as absent, so its questions go
    // to the standard object.
    return w && w->IsActiveAccessibilityEnabled() ? w : nullptr;
  }
  // The member's parameter types P and the passed argument types A are deduced separately, so the
  // arguments need only convert to the parameter types rather than match them exactly.
  template <class C, class... P, class... A>
  HRESULT Std(HRESULT (STDMETHODCALLTYPE C::*fn)(P...), A... args) {
    return m_pStd ? (m_pStd->*fn)(args...) : E_FAIL;
  }
  // The window object's answer while it has one, else the standard object's.
  template <class... P, class... Q, class... A>
  HRESULT Route(HRESULT (CWnd::*own)(P...), HRESULT (STDMETHODCALLTYPE IAccessible::*std)(Q...), A... args) {
    // For example, get_accName on a live window with accessibility enabled calls the window
    // object's get_accName, which may be an override or the base version below.
    if (CWnd* w = Wnd()) return (w->*own)(args...);
    return Std(std, args...);
  }

  // The count starts at one, the reference of whoever called new; OnGetObject gives it up after
  // handing the object out.
  LONG m_nRefs = 1;
  HWND m_hWnd;          // the window, possibly gone
  IAccessible* m_pStd;  // the standard object, owned; may be null
};

}  // namespace

// Only client-area requests on a window that enabled accessibility get this object; every other
// request takes default handling.
LRESULT CWnd::OnGetObject(WPARAM wParam, LPARAM lParam) {
  // The object id travels in the low 32 bits, sign-extended or not.
  if (!m_bEnableActiveAccessibility || (DWORD)lParam != (DWORD)OBJID_CLIENT) return Default();
  // A new object is made per request, holding the handle and a standard object that may be null.
  CWndAccessible* p = new CWndAccessible(m_hWnd, StdObject(m_hWnd));
  // LresultFromObject takes its own reference for the client and encodes the object in the result
  // returned to the sender.
  LRESULT r = ::LresultFromObject(IID_IAccessible, wParam, p);
  // This drops the creation reference. If LresultFromObject failed and took no reference, this
  // deletes the object.
  p->Release();
  return r;
}

// The base answers ask a standard object for the window, so a class that does not override them
// answers as the plain window would, and an override can call them to get the default answer.
HRESULT CWnd::get_accChildCount(long* pcountChildren) {
  return AskStd(m_hWnd, [&](IAccessible* p) { return p->get_accChildCount(pcountChildren); });
}

HRESULT CWnd::get_accName(VARIANT varChild, BSTR* pszName) {
  return AskStd(m_hWnd, [&](IAccessible* p) { return p->get_accName(varChild, pszName); });
}

HRESULT CWnd::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
  return AskStd(m_hWnd, [&](IAccessible* p) { return p->get_accRole(varChild, pvarRole); });
}

HRESULT CWnd::get_accState(VARIANT varChild, VARIANT* pvarState) {
  return AskStd(m_hWnd, [&](IAccessible* p) { return p->get_accState(varChild, pvarState); });
}

HRESULT CWnd::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) {
  return AskStd(m_hWnd, [&](IAccessible* p) { return p->get_accDefaultAction(varChild, pszDefaultAction); });
}

HRESULT CWnd::accDoDefaultAction(VARIANT varChild) {
  return AskStd(m_hWnd, [&](IAccessible* p) { return p->accDoDefaultAction(varChild); });
}
