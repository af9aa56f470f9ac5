// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AMySqlUserDDL, the generator of the script of a MySQL user.
// Made by AMySqlUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AMySqlDDL.h"

class AMySqlUserDDL : public AMySqlDDL
{
public:
    static constexpr int kObjectKind = 310;
    static constexpr int kOrder = 25;

    // The connection (not owned), the owner and the name; order 25, object kind 310.
    AMySqlUserDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
