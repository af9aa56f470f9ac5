// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleObjectTableDDL, the generator of the script of an Oracle object
// table (a table of an object type): the DROP TABLE statement, CREATE TABLE ... OF the type (a
// temporary one as a global temporary table) and the table's grants. Made by the Oracle tree and
// AOracleUtil's extract helpers; owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleObjectTableDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 137;
    static constexpr int kOrder = 110;

    // The connection (not owned), the owner and the name; order 110, object kind 137.
    AOracleObjectTableDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // The whole script, normalised; the header comment and "CREATE " (not normalised) when the
    // table is not found or its query fails (the error is shown). The type is written with its
    // owner under PrefixSchema and whenever that owner is not the table's.
    CString GetCreateScript() override;
    // With IncludeDrop: the comment line and "DROP TABLE name" with its "/".
    CString GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
