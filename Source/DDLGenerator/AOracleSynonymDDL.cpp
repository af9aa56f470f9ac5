// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleSynonymDDL (see AOracleSynonymDDL.h).
#include "DDLGenerator/AOracleSynonymDDL.h"

AOracleSynonymDDL::AOracleSynonymDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOracleSynonymDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleSynonymDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}
