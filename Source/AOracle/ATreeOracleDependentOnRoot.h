// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleDependentOnRoot, the folder of the objects that one object depends on
// (label 589 "Dependent On", images 165/21, element type 148, multi-select 1024; stored
// parameters 0 the owner, 1 the object name, 2 the object type when one was given), a folder of
// the node kit under tables, views, stored code, types, object tables and triggers. Its count and
// its list read public_dependency by the object's id, which is looked up (AOracleUtil::GetObjectId,
// of the object type when there is one) before each of them; an id that is not a number (the
// object is not found) sends nothing and counts 0. Each row becomes the node of its object type
// (ExpandDependencies), in the server's order. Focus: Debugger, Profiler, Refresh; nothing after
// the Oracle menu. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleDependentOnRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleDependentOnRoot)
public:
    // Owner and object name as stored parameters 0 and 1 when both are given, and a non-empty
    // object type ("PACKAGE", "PACKAGE BODY") as parameter 2.
    explicit ATreeOracleDependentOnRoot(const CString* pSchema = nullptr, const CString* pName = nullptr,
                                        const CString* pType = nullptr);

    // The row's count hook: -1 while nodes do not report their children or a filter is in force
    // (nothing is read); else the object id read, and the count of its dependencies (0 for no
    // usable id, -1 when the count cannot be read).
    static int CountDependencies(ATreeElement& node);
    // The row's expand hook: once, the object id read, then the list of what it depends on.
    static void ExpandWhatItDependsOn(ATreeElement& node);

    // The object type the folder is restricted to, empty for none.
    CString GetObjectType() const;
    // The list (bCount FALSE) or count statement for the object id, which must be all digits.
    static CString Statement(const CString& objectId, BOOL bCount);

private:
    // The object id looked up on the folder's connection and the statement for it; FALSE (and
    // nothing sent) when the id is not all digits.
    BOOL StatementForObject(BOOL bCount, CString& statement);
};
