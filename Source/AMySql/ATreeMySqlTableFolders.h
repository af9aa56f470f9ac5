// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: a table's folders Columns and Indexes and the nodes each lists, in the table's
// order (the Indexes folder stands below a database as well), each class a row of the node kit
// (ATreeMySqlTableFolders.cpp) registered under its class name. A folder keeps 0 the database,
// 1 the table; what it lists 0 the database, 1 its name. Focus on any of them makes its database
// the connection's current one. Element types, labels and images stand in the rows.
// User-interface thread only.
#pragma once

#include "AMySql/ATreeMySqlElement.h"

#include <memory>
#include <vector>

// Columns (383, element type 305): with its database made the connection's current one, the rows
// of DESCRIBE with the table quoted as ATreeMySqlColumn leaves (304), each labelled "<field> <type>
// <not null or nothing> " and counted by the rows.
TARVIK_TREE_NODE(ATreeMySqlColumnRoot, ATreeMySqlElement);
TARVIK_TREE_NODE(ATreeMySqlColumn, ATreeMySqlElement);

// Indexes (387, element type 306; the table empty below a database node). Below a table it lists
// that table's indexes, below a database those of every table (SHOW TABLES FROM the database,
// then SHOW INDEX of each table, looked up on the worker while the listing is open), one
// ATreeMySqlIndex per index in the server's order, labelled "<name> <suffix> (Unique)" for a
// unique index and "<name> <suffix>" otherwise, the suffix "ON <database>.<table>" below a
// database and empty below a table; counted by the indexes. SHOW INDEX is read by column name.
// Add object opens the index form (template 52); its extract is one index generator per index of
// every table of the database.
class ATreeMySqlIndexRoot : public ATreeMySqlElement
{
    TARVIK_TREE_NODE_BODY(ATreeMySqlIndexRoot)

    // The table-name text (the form reads it) follows the table parameter.
    void InitializeClass(CStringArray* pParameters) override;
    BOOL OnExtractObject() override;

    // The indexes of one table of the folder's database (stored parameter 0), or of every table
    // when table is empty, one row each in the server's order: {table, index name, Non_unique,
    // number of columns}; read through the folder's ReadCatalogue (one table: a look-up, SHOW
    // INDEX; every table: an eRead of SHOW TABLES FROM with each table's look-up on the worker,
    // PrepareIndexRead), the rows on the user-interface thread. kRead... as ReadCatalogue.
    static int ReadIndexes(ATreeMySqlIndexRoot& root, ATreeRead eRead, const CString& table,
                           const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                           CString& error);
    // The columns of one index of a table of the node's database in index order, one row each:
    // {column}; a look-up (SHOW INDEX) through the node's ReadCatalogue.
    static int ReadIndexColumns(ATreeElement& node, const CString& table, const CString& index,
                                const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                                CString& error);
    // The row's expand and count hooks: ReadIndexes of the folder, each row with its label as
    // column 4.
    static void ExpandIndexes(ATreeElement& node);
    static int CountIndexes(ATreeElement& node);
    // The read steps of the index rows (pfnPrepareRead): a look-up reads SHOW INDEX by column name
    // (ShowIndexByName); the folder's other reads look up each table's indexes per row.
    static void ShowIndexByName(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner);
    static void PrepareIndexRead(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner);

private:
    // The failure of the last look-up of the read that PrepareIndexRead set up, shared with its
    // worker step (the worker writes it before a block is handed over).
    std::shared_ptr<CString> m_pLookupFailure;
};

// An index (307; stored parameters 0 the database, 1 the index name as the server reports it,
// "PRIMARY" for the primary key), labelled by its folder, with its number of columns as the count.
// The table that holds it and that count are handed over by the folder that lists it (a clone
// copies them). It lists its columns in index order as ATreeMySqlIndexColumn leaves; the index
// form (template 52) opens from Add, Alter and a double click that does not expand; its drop is
// ALTER TABLE ... DROP PRIMARY KEY for the index named PRIMARY and DROP INDEX with the name quoted
// for any other; its extract is its index generator.
class ATreeMySqlIndex : public ATreeMySqlElement
{
    TARVIK_TREE_NODE_BODY(ATreeMySqlIndex)

    // The table-name text ("%s" of the argument).
    void SetTableName(const CString& table);
    // The number of columns, shown as the label's count once the node is in the tree.
    void SetColumnCount(int nCount);
    int GetColumnCount() const { return m_nColumnCount; }
    // The kit's pfnChildTakesRow of the index folder: the table (column 0) and the number of
    // columns (column 3) of the row.
    static void TakeFromRow(ATreeElement& child, const std::vector<CString>& row);
    // The row's expand hook: the index's columns (ATreeMySqlIndexRoot::ReadIndexColumns).
    static void ExpandColumns(ATreeElement& node);

    // The kit's insertion, then the column count in the label.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
    BOOL InsertsInBlocks() const override { return FALSE; } // its own insertion
    // ALTER TABLE with DROP PRIMARY KEY or DROP INDEX: 5037 to the output bar and TRUE, or the
    // server's text and FALSE.
    BOOL OnDropObject() override;
    // An AMySqlIndexDDL of "<table>.<index>".
    BOOL OnExtractObject() override;
    // The kit's clone, with the table and the column count handed over.
    ATreeElement* Clone(ATreeElement* pNewParent, AConnection* pConnection) override;

private:
    int m_nColumnCount = 0;
};

// A column of an index (308; stored parameter 0 the database), named with the column by its index
// node; a folder of the kit, so that name restrictions and the valid rule never hide it.
TARVIK_TREE_NODE(ATreeMySqlIndexColumn, ATreeMySqlElement);
