// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AMySqlTableDDL, the generator of the script of a MySQL table.
// Made by AMySqlUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AMySqlDDL.h"

class AMySqlTableDDL : public AMySqlDDL
{
public:
    static constexpr int kObjectKind = 303;
    static constexpr int kOrder = 100;

    // The connection (not owned), the owner and the name; order 100, object kind 303.
    AMySqlTableDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
