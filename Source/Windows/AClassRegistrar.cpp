// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: the process-wide map of node classes by name.
#include "Windows/AClassRegistrar.h"

#include "core/CRuntimeClass.h"
#include "core/Diagnostics.h"

AClassRegistrar::AClassRegistrar(CRuntimeClass* pClass, LPCTSTR lpszName)
{
    Register(pClass, lpszName);
}

void AClassRegistrar::Register(CRuntimeClass* pClass, LPCTSTR lpszName)
{
    SOFT_ASSERT(pClass, return );
    GetClassMap().SetAt(lpszName ? lpszName : pClass->m_lpszClassName, pClass);
}

CMapStringToPtr& AClassRegistrar::GetClassMap()
{
    // Function-local, so registrars of other files may use it during static initialisation.
    static CMapStringToPtr map(10);
    return map;
}

BOOL AClassRegistrar::LookupNodeClass(LPCTSTR lpszName, CRuntimeClass*& rpClass)
{
    rpClass = nullptr;
    void* pValue = nullptr;
    if (lpszName == nullptr || !GetClassMap().Lookup(lpszName, pValue))
        return FALSE;
    rpClass = static_cast<CRuntimeClass*>(pValue);
    return TRUE;
}
