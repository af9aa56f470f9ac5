// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AMySqlUserDDL (see AMySqlUserDDL.h).
#include "DDLGenerator/AMySqlUserDDL.h"

AMySqlUserDDL::AMySqlUserDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AMySqlDDL(pConnection, owner, name)
{
    AMySqlUserDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AMySqlUserDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}
