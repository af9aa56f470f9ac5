// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleIndex, the node of one index in the Oracle tree (class name
// "ATreeOracleIndex", element type 107, multi-select 1025: drop and extract; stored parameters 0
// the owner, 1 the index name, which are its schema and object name, and 2 the index type when
// its creator gives one or the node has read it), an object node of the node kit. Its images
// follow the index type: "NORMAL" 155/11, "CLUSTER" 318/80, any other (none included) 319/81. A
// node without a type (from a project, or a folder that lists no type) reads it from
// sys.dba_indexes when it goes into the tree, on the connection it then takes; while a project
// is read, or without a connection, it keeps the third pair. Expanded it lists the index's
// columns in key order as ATreeOracleIndexColumn leaves, each labelled with the column's type,
// size and nullability from its table, or with the expression of a function-based index. A double
// click (while it does not expand the node), New and Alter open the index form (template 13),
// "DROP INDEX" drops it, Extract objects adds one AOracleIndexDDL. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleIndex : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleIndex)
public:
    // Owner and index name as stored parameters 0 and 1 when both are given, the index type as 2
    // when it is given too.
    explicit ATreeOracleIndex(const CString* pOwner = nullptr, const CString* pName = nullptr,
                              const CString* pType = nullptr);

    // The index type (empty when none is stored).
    CString GetIndexType() const { return StoredValue(kTypeParameter); }
    // The type read first when the node has none (outside project reading, with the connection
    // the node takes from pParent, else its own), then the kit's insert with the images of the
    // type.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
    // The row's expand hook: the expansion pattern with the index's columns, the list of
    // sys.all_ind_columns through the kit's reader, each row labelled on the worker
    // (LabelEachColumn). A failed list or column statement removes the columns made so far and
    // leaves a placeholder with the server's text; the node stays unloaded. An Escape answered
    // Yes keeps what was made.
    static void ExpandColumns(ATreeElement& node);
    // The row's read steps of that list: on the worker, while the list is open on the same
    // connection, per column its declaration in sys.all_tab_columns or, when the table has no
    // such column, the index expression from SYS.ALL_IND_EXPRESSIONS (a failed lookup keeps the
    // column name), as its label; after a failed column statement the rows still to come are
    // not looked up, and that row carries the failure and the server's text.
    static void LabelEachColumn(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner);

    // The label of an indexed column from its row of sys.all_tab_columns (the values as fetched):
    // "<column> <type in lower case><size> <not null or nothing>".
    static CString ColumnLabel(const CString& column, const CString& dataType, const CString& length,
                               const CString& precision, const CString& scale, const CString& nullable);

private:
    static constexpr int kTypeParameter = 2;
    // Reads the type from sys.dba_indexes on the connection and stores it (nothing when it fails
    // or finds none).
    void ReadIndexType(AConnection* pConnection);
};
