// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTableColumn, the node of one column of a built-in data type of a
// table in the Oracle tree (class name "ATreeOracleTableColumn", element type 140, images 162/18,
// multi-select 1026: mark column unused and extract; stored parameters 0 the owner, 1 the column
// name, which are its schema and object name, 2 the table name, which it keeps as its table name),
// a leaf of the node kit without a form, drop or DDL generator. Its one command, Mark column as
// unused (32937, carried out by the main frame, which asks and then refreshes the table), runs
// "ALTER TABLE ... SET UNUSED COLUMN ... INVALIDATE". User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTableColumn : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTableColumn)
public:
    enum : int
    {
        kElementType = 140,
    };

    // Owner, table name and column name, kept as stored parameters 0 (owner), 1 (column) and 2
    // (table) when all three are given.
    explicit ATreeOracleTableColumn(const CString* pOwner = nullptr, const CString* pTableName = nullptr,
                                    const CString* pColumnName = nullptr);

    // The kit's, then the table name from stored parameter 2.
    void InitializeClass(CStringArray* pParameters) override;
    // "ALTER TABLE <schema>.<table> SET UNUSED COLUMN <column> INVALIDATE" on the node's
    // connection: the output bar gets the server's text (FALSE) or "Column <column> in table
    // <schema>.<table> has been marked as unused." (TRUE).
    BOOL MarkColumnDrop() override;
};
