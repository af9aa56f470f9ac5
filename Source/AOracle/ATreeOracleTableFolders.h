// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: the folders of a table (ATreeOracleTable) and of a view (ATreeOracleView) and the
// nodes each lists, in the parent's order, with the columns of an index; each class a row of the
// node kit (ATreeOracleTableFolders.cpp) registered under its class name. A folder keeps 0 the
// owner, 1 the table's (or view's) name, which are its schema and object name, made with both; it
// counts its rows when it is inserted and lists them when it expands. A table's constraints
// (ATreeOracleTableConstraint) and the grants and dependency folders have files of their own.
// User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTrigger;

// Columns (383): the table's columns, labelled with type, size and "not null"; a column of a
// user-defined type is an ATreeOracleTableColumnType, which expands into its type.
class ATreeOracleTableColumnRoot : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleTableColumnRoot)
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

class ATreeOracleTableColumn : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleTableColumn)
    enum : int
    {
        kElementType = 140,
    };

    // The kit's, then the table name from stored parameter 2.
    void InitializeClass(CStringArray* pParameters) override;
    // "ALTER TABLE <schema>.<table> SET UNUSED COLUMN <column> INVALIDATE" on the node's
    // connection: the output bar gets the server's text (FALSE) or "Column <column> in table
    // <schema>.<table> has been marked as unused." (TRUE).
    BOOL MarkColumnDrop() override;
};

class ATreeOracleTableColumnType : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleTableColumnType)
    enum : int
    {
        kElementType = 171,
    };

    CString GetTypeOwner() const { return StoredValue(2); }
    CString GetTypeName() const { return StoredValue(3); }

    // The row's expand hook: the expansion pattern with one child, the type node of the type's
    // owner and name.
    static void ExpandType(ATreeElement& node);
};

// Constraints: the table's constraints (ATreeOracleTableConstraint), each listing its columns
// and the constraints it references or that reference it.
class ATreeOracleTableConstraintRoot : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleTableConstraintRoot)
    enum : int
    {
        kElementType = 141,
    };

    // The constraint-kind dialog, modal; on OK the folder becomes the form element (not kept),
    // create mode, and the form of the first kind checked opens: primary key, unique key, foreign
    // key, else the check constraint's. Then, also after Cancel, the base's New (create mode).
    void OnNewObject() override;
    // The kit's child of the row, named with its name and delete rule, holding the row's table.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;

    // The label of a constraint: its name, with " - <delete rule>" in lower case unless the rule
    // is empty or "NO ACTION".
    static CString ConstraintLabel(const CString& name, const CString& deleteRule);
};

class ATreeOracleTableConstraintColumn : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleTableConstraintColumn)
    enum : int
    {
        kElementType = 143,
    };
};

class ATreeOracleTableConstraintReference : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleTableConstraintReference)
    enum : int
    {
        kElementType = 144,
    };

    CString GetConstraintOwner() const { return StoredValue(2); }
    CString GetConstraintName() const { return StoredValue(3); }

    // The object name becomes the whole label; then the kit's insert.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
};

class ATreeOracleTableConstraintReferenceBy : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleTableConstraintReferenceBy)
    enum : int
    {
        kElementType = 151,
    };

    CString GetConstraintOwner() const { return StoredValue(1); }
    CString GetConstraintName() const { return StoredValue(2); }

    // The object name becomes the whole label; then the kit's insert.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
};

// Triggers: the table's triggers (ATreeOracleTrigger).
class ATreeOracleTableTriggerRoot : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleTableTriggerRoot)
    enum : int
    {
        kElementType = 145,
    };
    // The list's columns (the view trigger folder's are the first six).
    enum : size_t
    {
        kOwner,
        kName,
        kType,
        kEvent,
        kStatus,
        kObjectStatus,
        kTable,
        kColumns,
    };

    // The kit's, then the table name from stored parameter 1.
    void InitializeClass(CStringArray* pParameters) override;
    // The trigger of the row, with the row's table name.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;

    // The trigger node of a list row of a table's or a view's trigger folder of the schema: made
    // with (schema, owner, trigger name), named with TriggerLabel, with the row's status and
    // object status.
    static ATreeOracleTrigger* NewTrigger(const CString& schema, const std::vector<CString>& row,
                                          BOOL bLowerOwnTriggers);
    // "<trigger> (<type> - <event>)" for a trigger the schema owns (type and event in lower case
    // with bLowerOwnTriggers), "<owner>.<trigger> (<type> - <event>)" as fetched for any other.
    static CString TriggerLabel(const CString& schema, const std::vector<CString>& row,
                                BOOL bLowerOwnTriggers);
};

// Indexes: the table's indexes (ATreeOracleIndex), which list their columns:
class ATreeOracleTableIndexRoot : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleTableIndexRoot)
    enum : int
    {
        kElementType = 146,
    };

    // The kit's, then the table name from stored parameter 1.
    void InitializeClass(CStringArray* pParameters) override;
};
TARVIK_TREE_NODE(ATreeOracleIndexColumn, ATreeOracleElement);

// A view's Columns (383): leaves labelled with type and size.
class ATreeOracleViewColumnRoot : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleViewColumnRoot)
    enum : int
    {
        kElementType = 153,
    };

    // The label of a view's column from its row (name, data type, data length, nullable, as
    // fetched): "<column> <type><size> <null>", the type in lower case, the size "(<length>)" as
    // fetched, none for a length of 0 and for a number of length 22, the null text "not null" for
    // a column that is not nullable and empty (a trailing blank) otherwise.
    static CString ColumnLabel(const std::vector<CString>& row);
};

class ATreeOracleViewColumn : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleViewColumn)
    // The row's expand hook of the leaf: the placeholder goes even while the connection is busy;
    // with a free one the node's item is selected; the filter's order of the column folder's
    // children is kept (SortChildren on the parent).
    static void ExpandKeepingOrder(ATreeElement& node);
};

// ... and its triggers (ATreeOracleTrigger).
class ATreeOracleViewTriggerRoot : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleViewTriggerRoot)
    enum : int
    {
        kElementType = 154,
    };

    // The trigger of the row (ATreeOracleTableTriggerRoot::NewTrigger).
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};
