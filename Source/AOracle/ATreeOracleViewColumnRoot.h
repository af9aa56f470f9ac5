// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleViewColumnRoot, the folder of one view's columns (label 383
// "Columns", images 162/18, element type 153, multi-select 1024; stored parameters 0 the owner, 1
// the view name, which are its schema and object name), a listing folder of the node kit under a
// view. Each row of all_tab_columns becomes an ATreeOracleViewColumn of the view, named as
// ColumnLabel makes it. No entries of its own, no New, no extract. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleViewColumnRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleViewColumnRoot)
public:
    enum : int
    {
        kElementType = 153,
    };

    // Owner and view name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleViewColumnRoot(const CString* pSchema = nullptr, const CString* pViewName = nullptr);

    // The label of a view's column from its row (name, data type, data length, nullable, as
    // fetched): "<column> <type><size> <null>", the type in lower case, the size "(<length>)" as
    // fetched, none for a length of 0 and for a number of length 22, the null text "not null" for
    // a column that is not nullable and empty (a trailing blank) otherwise.
    static CString ColumnLabel(const std::vector<CString>& row);
};
