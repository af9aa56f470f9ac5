// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AMSSQLTableDDL (see AMSSQLTableDDL.h).
#include "DDLGenerator/AMSSQLTableDDL.h"

AMSSQLTableDDL::AMSSQLTableDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AMSSQLDDL(pConnection, owner, name)
{
    AMSSQLTableDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AMSSQLTableDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}
