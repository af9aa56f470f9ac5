// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticTable, the node of one table (element type 1002; stored parameters
// 0 the schema, 1 the table; images 5362/227). It expands, without a statement, into
// Columns, Constraints, its grants and its dependent objects. Its menu and focus offer Browse data, Extract
// and Drop: Drop sends "DROP TABLE <schema>.<table>" (each name through AAnalyticUtil::QuoteName), writes its
// line to the output bar and commits; Extract queues its generator. User-interface thread only.
#pragma once

#include "AAnalytic/ATreeAnalyticElement.h"

class ATreeAnalyticTable : public ATreeAnalyticElement
{
    DECLARE_DYNCREATE(ATreeAnalyticTable)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given (none:
    // the project reader's, which hands them over through InitializeClass).
    explicit ATreeAnalyticTable(const CString* pSchema = nullptr, const CString* pTable = nullptr);

protected:
    // Columns, Constraints, its grants and the views that depend on it.
    void MakeFolders(std::vector<ATreeElement*>& folders) override;
};
