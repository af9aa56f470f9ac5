// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AAnalyticTableDDL, the generator of the script of a SAND Analytic Server
// table: DROP TABLE, CREATE TABLE with its columns (a user domain in place of its base type) and
// its primary and unique keys, then its table and column grants. Made by the SAND Analytic Server
// tree nodes and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AAnalyticDDL.h"

class AAnalyticTableDDL : public AAnalyticDDL
{
public:
    static constexpr int kObjectKind = 1002;
    static constexpr int kOrder = 25;

    // The connection (not owned), the owner and the name; order 25, object kind 1002.
    AAnalyticTableDDL(AConnection* pConnection, const CString& owner, const CString& name);
    ~AAnalyticTableDDL() override;
    // The drop statement, CREATE TABLE and the grants, normalised; a failing column query gives
    // the comment line alone.
    CString GetCreateScript() override;
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
    // "DROP TABLE <qualified name>" and the terminator with IncludeDrop, else empty.
    CString GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName) override;
    // With IncludeGrants, the table grants (privilege in upper case) and the column grants.
    CString GetGrants(AConnection* pConnection, CString* pOwner, CString* pName) override;
    // With IncludeConstraints, one line per primary or unique key: ",", a line end, a tab and
    // "CONSTRAINT <name> PRIMARY KEY(<columns>)" (or UNIQUE); empty when the query fails.
    CString GetConstraints(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // "(a, b)" of the key's columns in the table's column order; "()" without any, empty when the
    // query fails.
    CString GetConstraintColumns(AConnection* pConnection, CString* pOwner, CString* pTable,
                                 CString* pConstraint);
};
