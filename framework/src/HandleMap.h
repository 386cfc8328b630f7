// One handle map per kind of wrapper: windows, DCs, GDI objects, menus, image lists.
//
// The permanent map holds the objects that own their handle or were attached to it. There
// is one per kind for the process: any thread reads it under a shared lock (memory DCs and
// fonts are made and looked up on worker threads), attaching and detaching take it alone.
//
// The temporary map holds the wrappers FromHandle makes for handles nobody attached. Each
// thread has its own, so it needs no lock and one thread's idle clean-up never frees
// another's wrappers. A wrapper belongs to the modal-loop level it was made at: the idle
// time of a modal loop frees those made inside it, the thread's idle time all of them,
// and a thread's wrappers go when the thread ends. A temporary never owns its handle: it
// lets go of it before it is deleted.
#pragma once
#include "ThreadState.h"
#include <unordered_map>

// What the clean-up needs of every kind.
class AfxHandleMapBase {
 public:
  AfxHandleMapBase(const AfxHandleMapBase&) = delete;
  AfxHandleMapBase& operator=(const AfxHandleMapBase&) = delete;
  // Makes one temporary wrapper let go of its handle and deletes it.
  virtual void DeleteTemp(void* pObject) const = 0;

 protected:
  AfxHandleMapBase();  // takes the next table slot of every thread's state
  // Maps are made once and never destroyed, so nothing that runs while the process ends
  // can find one gone.
  ~AfxHandleMapBase() = default;
  AfxTempTable& Table(AfxThreadState* pState) const;

 private:
  int m_nSlot;
};

// Deletes the temporary wrappers of every kind that pState's thread made at level
// nFromLevel or deeper.
void AfxDeleteTempObjects(AfxThreadState* pState, int nFromLevel);
// How many temporary wrappers of every kind pState's thread holds.
int AfxCountTempObjects(AfxThreadState* pState);

// The temporary wrappers of one kind T for handles of type H.
template <class T, class H>
class CTempMap : public AfxHandleMapBase {
 public:
  typedef T* (*Make)(H h);       // a new wrapper that holds h
  typedef void (*Forget)(T* p);  // makes a wrapper let go of its handle
  CTempMap(Make make, Forget forget) : m_make(make), m_forget(forget) {}

  // This thread's wrapper for h, made on first request.
  T* Temporary(H h) {
    AfxThreadState* pState = AfxGetThreadState();
    AfxTempTable& table = Table(pState);
    auto it = table.find((void*)h);
    if (it != table.end()) return static_cast<T*>(it->second.pObject);
    T* p = m_make(h);
    table.emplace((void*)h, AfxTempEntry{p, pState->nTempMapLevel});
    return p;
  }
  // Deletes this thread's wrappers of this kind (a class's DeleteTempMap).
  void DeleteTemps() {
    AfxTempTable doomed;
    doomed.swap(Table(AfxGetThreadState()));
    for (auto& kv : doomed) DeleteTemp(kv.second.pObject);
  }
  void DeleteTemp(void* pObject) const override {
    T* p = static_cast<T*>(pObject);
    m_forget(p);
    delete p;
  }

 private:
  Make m_make;
  Forget m_forget;
};

// Permanent and temporary wrappers of one kind.
template <class T, class H>
class CHandleMap : public CTempMap<T, H> {
 public:
  using typename CTempMap<T, H>::Make;
  using typename CTempMap<T, H>::Forget;
  CHandleMap(Make make, Forget forget) : CTempMap<T, H>(make, forget) {}

  T* FromHandlePermanent(H h) const {
    if (!h) return nullptr;
    SharedLock lock(m_lock);
    auto it = m_permanent.find(h);
    return it == m_permanent.end() ? nullptr : it->second;
  }
  // The permanent object, else this thread's temporary wrapper.
  T* FromHandle(H h) {
    if (!h) return nullptr;
    if (T* p = FromHandlePermanent(h)) return p;
    return this->Temporary(h);
  }
  // Enters p as h's object. An object already there gives way when bReplace (kinds whose
  // handles may have several owners: the latest is found), else the call fails.
  bool SetPermanent(H h, T* p, bool bReplace) {
    ExclusiveLock lock(m_lock);
    auto r = m_permanent.emplace(h, p);
    if (!r.second) {
      if (!bReplace) return false;
      r.first->second = p;
    }
    return true;
  }
  // Removes h's entry when p is still its object.
  void RemovePermanent(H h, const T* p) {
    ExclusiveLock lock(m_lock);
    auto it = m_permanent.find(h);
    if (it != m_permanent.end() && it->second == p) m_permanent.erase(it);
  }
  int PermanentCount() const {
    SharedLock lock(m_lock);
    return (int)m_permanent.size();
  }
  // Calls f(h, p) for each permanent entry under the shared lock: f must not use the map.
  template <class F>
  void ForEachPermanent(F f) const {
    SharedLock lock(m_lock);
    for (const auto& kv : m_permanent) f(kv.first, kv.second);
  }

 private:
  struct SharedLock {
    explicit SharedLock(SRWLOCK& l) : m_l(l) { ::AcquireSRWLockShared(&m_l); }
    ~SharedLock() { ::ReleaseSRWLockShared(&m_l); }
    SRWLOCK& m_l;
  };
  struct ExclusiveLock {
    explicit ExclusiveLock(SRWLOCK& l) : m_l(l) { ::AcquireSRWLockExclusive(&m_l); }
    ~ExclusiveLock() { ::ReleaseSRWLockExclusive(&m_l); }
    SRWLOCK& m_l;
  };
  mutable SRWLOCK m_lock = SRWLOCK_INIT;
  std::unordered_map<H, T*> m_permanent;
};
