// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleViewColumn, the node of one column of a view in the Oracle tree
// (class name "ATreeOracleViewColumn", element type 155, images 162/18, multi-select 1024; stored
// parameters 0 the owner, 1 the view name, which are its schema and object name: the column
// itself is named only by the label its folder gives it), a leaf of the node kit without actions
// of its own and without a DDL generator. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleViewColumn : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleViewColumn)
public:
    // Owner and view name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleViewColumn(const CString* pOwner = nullptr, const CString* pViewName = nullptr);

    // The row's expand hook of the leaf: the placeholder goes even while the connection is busy;
    // with a free one the node's item is selected; the filter's order of the column folder's
    // children is kept (SortChildren on the parent).
    static void ExpandKeepingOrder(ATreeElement& node);
};
