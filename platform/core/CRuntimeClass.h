// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CRuntimeClass, the record behind DECLARE_DYNAMIC/DYNCREATE/SERIAL. Every
// record made by an IMPLEMENT_ macro is entered in one process-wide list, so a class can be
// found by its name (FromName) and created (CreateObject) from any deliverable.
#pragma once

#include "core/WinTypes.h"

class CObject;
class CArchive;

struct CRuntimeClass
{
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;                  // 0xFFFF for classes that are not serializable
    CObject* (*m_pfnCreateObject)(); // nullptr unless DYNCREATE or SERIAL
    CRuntimeClass* (*m_pfnGetBaseClass)();
    CRuntimeClass* m_pNextClass; // link in the process-wide list

    // Creates an object of this class; nullptr when the class is not dynamically creatable.
    CObject* CreateObject();
    // TRUE when this class is pBaseClass or derives from it.
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
    CRuntimeClass* GetBaseClass() const { return m_pfnGetBaseClass ? m_pfnGetBaseClass() : nullptr; }

    // Finds a registered class by name (exact, case-sensitive); nullptr when there is none.
    static CRuntimeClass* PASCAL FromName(LPCSTR lpszClassName);
    // Creates an object of the registered class of that name; nullptr when unknown or abstract.
    static CObject* PASCAL CreateObject(LPCSTR lpszClassName);
};

// Enters a class record in the process-wide list; the IMPLEMENT_ macros do this at start-up.
struct AFX_CLASSINIT
{
    explicit AFX_CLASSINIT(CRuntimeClass* pNewClass);
};
