// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AAnalyticViewDDL, the generator of the script of a SAND Analytic Server
// view: DROP VIEW and the view's stored CREATE VIEW text laid out over lines, its schema taken off
// the head without PrefixSchema. Made by the SAND Analytic Server tree nodes and owned by the
// application's extract list.
#pragma once

#include "DDLGenerator/AAnalyticDDL.h"

class AAnalyticViewDDL : public AAnalyticDDL
{
public:
    static constexpr int kObjectKind = 1004;
    static constexpr int kOrder = 10;

    // The connection (not owned), the owner and the name; order 10, object kind 1004.
    AAnalyticViewDDL(AConnection* pConnection, const CString& owner, const CString& name);
    ~AAnalyticViewDDL() override;
    // The drop statement and the stored text, normalised; a failing query gives the comment line
    // alone.
    CString GetCreateScript() override;
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
    // "DROP VIEW <qualified name>" and the terminator with IncludeDrop, else empty.
    CString GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
