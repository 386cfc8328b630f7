// CObject: the root of the framework's classes, with run-time class information
// (RUNTIME_CLASS, IsKindOf, dynamic creation) and the serialisation hook.
#pragma once
#include "FwDefs.h"

class CObject;
class CArchive;

// Describes one class: its name, size, base class and, for dynamic classes, a factory.
struct FW_API CRuntimeClass {
  LPCSTR m_lpszClassName;          // class name as written in the source
  int m_nObjectSize;               // sizeof the class
  UINT m_wSchema;                  // schema number for serialisation, 0xFFFF when not serial
  CObject* (PASCAL* m_pfnCreateObject)();  // factory, or null when not dynamically creatable
  CRuntimeClass* (PASCAL* m_pfnGetBaseClass)();  // base class accessor
  CRuntimeClass* m_pNextClass;     // link in the module's class list

  CObject* CreateObject() const;   // a new object, or null when not creatable
  BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
  static CRuntimeClass* PASCAL FromName(LPCSTR lpszClassName);  // search of registered classes
  static CObject* PASCAL CreateObject(LPCSTR lpszClassName);
};

// Registers a class in the current module state's class list at static-construction time.
struct FW_API AFX_CLASSINIT {
  explicit AFX_CLASSINIT(CRuntimeClass* pNewClass);
};

class FW_API CObject {
 public:
  virtual ~CObject() = default;
  virtual CRuntimeClass* GetRuntimeClass() const;
  BOOL IsKindOf(const CRuntimeClass* pClass) const;
  BOOL IsSerializable() const;
  virtual void Serialize(CArchive& ar);
  virtual void AssertValid() const {}

  static CRuntimeClass classCObject;
  static CRuntimeClass* PASCAL _GetBaseClass() { return nullptr; }
  static CRuntimeClass* PASCAL GetThisClass() { return &classCObject; }

 protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name)                                  \
 public:                                                             \
  static CRuntimeClass class##class_name;                            \
  static CRuntimeClass* PASCAL _GetBaseClass();                      \
  static CRuntimeClass* PASCAL GetThisClass();                       \
  virtual CRuntimeClass* GetRuntimeClass() const;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* PASCAL CreateObject();

#define DECLARE_SERIAL(class_name) \
  DECLARE_DYNCREATE(class_name)    \
  friend CArchive& AFXAPI operator>>(CArchive& ar, class_name*& pOb);

#define IMPLEMENT_RUNTIMECLASS_FW(class_name, base_class_name, wSchema, pfnNew)                 \
  CRuntimeClass* PASCAL class_name::_GetBaseClass() { return RUNTIME_CLASS(base_class_name); } \
  CRuntimeClass class_name::class##class_name = {#class_name, (int)sizeof(class class_name),   \
                                                 wSchema, pfnNew, &class_name::_GetBaseClass,  \
                                                 nullptr};                                     \
  CRuntimeClass* PASCAL class_name::GetThisClass() { return &class_name::class##class_name; }   \
  CRuntimeClass* class_name::GetRuntimeClass() const { return &class_name::class##class_name; }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  IMPLEMENT_RUNTIMECLASS_FW(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                         \
  CObject* PASCAL class_name::CreateObject() { return new class_name; }          \
  IMPLEMENT_RUNTIMECLASS_FW(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)                                  \
  CObject* PASCAL class_name::CreateObject() { return new class_name; }                         \
  IMPLEMENT_RUNTIMECLASS_FW(class_name, base_class_name, wSchema, class_name::CreateObject)      \
  static AFX_CLASSINIT _init_##class_name(RUNTIME_CLASS(class_name));                           \
  CArchive& AFXAPI operator>>(CArchive& ar, class_name*& pOb) {                                 \
    pOb = (class_name*)ar.ReadObject(RUNTIME_CLASS(class_name));                                \
    return ar;                                                                                  \
  }

// Checked down-cast: null when the object is not of the class.
template <class T>
inline T* AfxDynamicDownCast(CObject* p) {
  return (p && p->IsKindOf(RUNTIME_CLASS(T))) ? static_cast<T*>(p) : nullptr;
}
#define DYNAMIC_DOWNCAST(class_name, object) AfxDynamicDownCast<class_name>(object)
#define STATIC_DOWNCAST(class_name, object) (static_cast<class_name*>(object))
