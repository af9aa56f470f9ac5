// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AMySqlTableDDL (see AMySqlTableDDL.h).
#include "DDLGenerator/AMySqlTableDDL.h"

AMySqlTableDDL::AMySqlTableDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AMySqlDDL(pConnection, owner, name)
{
    AMySqlTableDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AMySqlTableDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}
