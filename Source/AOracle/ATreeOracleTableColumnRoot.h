// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTableColumnRoot, the folder of one table's columns (label 383
// "Columns", images 162/18, element type 139, multi-select 1024; stored parameters 0 the owner, 1
// the table name, which are its schema and object name), a listing folder of the node kit under
// the table node. Each row of all_tab_columns becomes an ATreeOracleTableColumn, or an
// ATreeOracleTableColumnType for a column of a user-defined type, named with the column's type
// and size as ColumnLabel makes them. A table with unused columns shows the folder as "Columns -
// marked as unused[n]" in place of its count, after the insert and after a refresh. No entries of
// its own, no New, no extract. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTableColumnRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTableColumnRoot)
public:
    enum : int
    {
        kElementType = 139,
    };
    // The list's columns.
    enum : size_t
    {
        kName,
        kType,
        kLength,
        kPrecision,
        kScale,
        kNullable,
        kTypeOwner,
        kColumns,
    };

    // Owner and table name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleTableColumnRoot(const CString* pSchema = nullptr,
                                        const CString* pTableName = nullptr);

    // The kit's insert, then the unused-columns marker.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
    // The row's refresh hook: the folder's own label again (its count or marker taken off), the
    // family's refresh (children read anew, the count written), then the unused-columns marker.
    static void ShowUnusedColumnsAfterRefresh(ATreeElement& node);
    // One column node per row: a column of a user-defined type (a type owner given) as a column
    // type node, any other as a column node, each named with ColumnLabel.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;

    // When the dictionary lists unused columns for the table, the item reads "Columns - marked as
    // unused[<count>]"; otherwise (also when the statement fails or the folder has no connection)
    // it stays as it is.
    void ShowUnusedColumns();

    // The label of a column from its row (the columns of the list, as fetched, NULL as empty):
    // "<column> <type owner>.<type>" for a user-defined type; otherwise "<column> <type><size>
    // <null>", the type in lower case, the size "(<length>)" (an nchar's halved; none for date,
    // long, rowid, clob, blob and timestamp), none for a length of 0 and for a number of length 22
    // without precision, "(<precision>)" or "(<precision>,<scale>)" for other numbers, and the
    // null text "not null" for a column that is not nullable, empty (a trailing blank) otherwise.
    static CString ColumnLabel(const std::vector<CString>& row);
};
