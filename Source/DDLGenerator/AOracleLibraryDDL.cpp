// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleLibraryDDL (see AOracleLibraryDDL.h).
#include "DDLGenerator/AOracleLibraryDDL.h"

AOracleLibraryDDL::AOracleLibraryDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOracleLibraryDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleLibraryDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}
