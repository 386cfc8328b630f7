/*
 * Keeps runtime class records: each CRuntimeClass holds a name, a size, a schema, an optional
 * factory and a function that returns its base record, and each module state keeps a singly linked
 * list of them. AFX_CLASSINIT pushes a record onto the head of the current module state's list.
 * FromName looks up a record by exact name, and the by-name CreateObject goes through it. IsKindOf
 * walks the base links up from the object's own record.
 */
#include "fw/CObject.h"
#include "fw/CException.h"
#include "fw/ModuleState.h"
#include <cstring>

// Schema 0xFFFF marks CObject as not serializable, and with no factory its CreateObject returns
// null.
CRuntimeClass CObject::classCObject = {"CObject", (int)sizeof(CObject), 0xFFFF, nullptr, &CObject::_GetBaseClass, nullptr};

CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const {
  return GetRuntimeClass()->IsDerivedFrom(pClass);
}

BOOL CObject::IsSerializable() const { return GetRuntimeClass()->m_wSchema != 0xFFFF; }

void CObject::Serialize(CArchive&) {}

CObject* CRuntimeClass::CreateObject() const {
  return m_pfnCreateObject ? (*m_pfnCreateObject)() : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
  // Follows the base functions until one returns null or a record has none. Records are compared
  // by address, not by name, so a class counts as derived from itself.
  for (const CRuntimeClass* p = this; p; p = p->m_pfnGetBaseClass ? p->m_pfnGetBaseClass() : nullptr)
    if (p == pBaseClass) return TRUE;
  return FALSE;
}

CRuntimeClass* PASCAL CRuntimeClass::FromName(LPCSTR lpszClassName) {
  if (!lpszClassName) return nullptr;
  AFX_MODULE_STATE* st = AfxGetModuleState();
  for (CRuntimeClass* p = st->m_classList; p; p = p->m_pNextClass)
    if (strcmp(p->m_lpszClassName, lpszClassName) == 0) return p;
  // The module's own list is searched first, so its class wins over a library class with the same
  // name; libraries are searched in list order.
  for (CDynLinkLibrary* dll = st->m_libraryList; dll; dll = dll->m_pNextDLL)
    for (CRuntimeClass* p = dll->m_classList; p; p = p->m_pNextClass)
      if (strcmp(p->m_lpszClassName, lpszClassName) == 0) return p;
  return nullptr;
}

CObject* PASCAL CRuntimeClass::CreateObject(LPCSTR lpszClassName) {
  CRuntimeClass* p = FromName(lpszClassName);
  return p ? p->CreateObject() : nullptr;
}

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* pNewClass) {
  AFX_MODULE_STATE* st = AfxGetModuleState();
  // Because records are pushed at the head, the most recently registered of two same-named records
  // is the one FromName finds.
  pNewClass->m_pNextClass = st->m_classList;
  st->m_classList = pNewClass;
}
