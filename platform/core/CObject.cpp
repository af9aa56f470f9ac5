// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CObject and the process-wide list of runtime classes.
#include "core/CObject.h"

#include <cstring>
#include <mutex>

// Keeps a linked list of runtime classes, filled by AFX_CLASSINIT objects during static
// initialisation and searched by name to create objects. One mutex guards the list both when a
// class is added and when FromName walks it. Kinship does not use the list: IsDerivedFrom follows
// the base-class links from a class up to CObject.
CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr,
                                       nullptr};

namespace
{
struct ClassList
{
    std::mutex lock;
    CRuntimeClass* first = nullptr;
};

// Built on first use: IMPLEMENT_ macros of other libraries may run before this file's statics.
ClassList& classList()
{
    static ClassList list;
    return list;
}
// CObject has no IMPLEMENT_ macro, so it is put on the list by hand.
const AFX_CLASSINIT initCObject(&CObject::classCObject);
} // namespace

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* pNewClass)
{
    ClassList& list = classList();
    std::lock_guard<std::mutex> guard(list.lock);
    // New classes go to the front, so of two with the same name FromName finds the one registered
    // last.
    pNewClass->m_pNextClass = list.first;
    list.first = pNewClass;
}

CObject* CRuntimeClass::CreateObject()
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    for (const CRuntimeClass* c = this; c; c = c->GetBaseClass())
        if (c == pBaseClass)
            return TRUE;
    return FALSE;
}

CRuntimeClass* PASCAL CRuntimeClass::FromName(LPCSTR lpszClassName)
{
    if (!lpszClassName)
        return nullptr;
    ClassList& list = classList();
    std::lock_guard<std::mutex> guard(list.lock);
    for (CRuntimeClass* c = list.first; c; c = c->m_pNextClass)
        if (std::strcmp(c->m_lpszClassName, lpszClassName) == 0)
            return c;
    return nullptr;
}

CObject* PASCAL CRuntimeClass::CreateObject(LPCSTR lpszClassName)
{
    CRuntimeClass* c = FromName(lpszClassName);
    return c ? c->CreateObject() : nullptr;
}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

BOOL CObject::IsSerializable() const
{
    // IMPLEMENT_DYNAMIC and IMPLEMENT_DYNCREATE classes carry 0xFFFF, the mark for no schema.
    return GetRuntimeClass()->m_wSchema != 0xFFFF;
}

void CObject::Serialize(CArchive&) {}
