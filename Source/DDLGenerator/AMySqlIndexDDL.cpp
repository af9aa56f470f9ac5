// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AMySqlIndexDDL (see AMySqlIndexDDL.h).
#include "DDLGenerator/AMySqlIndexDDL.h"

AMySqlIndexDDL::AMySqlIndexDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AMySqlDDL(pConnection, owner, name)
{
    AMySqlIndexDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AMySqlIndexDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}
