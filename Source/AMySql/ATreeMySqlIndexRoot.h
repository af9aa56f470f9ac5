// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlIndexRoot, the folder "Indexes" (string 387, images 423/97, element type
// 306; stored parameters 0 the database, 1 the table, empty below a database node). Below a table
// it lists that table's indexes, below a database those of every table (SHOW TABLES FROM the
// database, then SHOW INDEX of each table, looked up on the worker while the listing is open),
// one ATreeMySqlIndex per index in the server's order, labelled "<name> <suffix> (Unique)" for a
// unique index and "<name> <suffix>" otherwise, the suffix "ON <database>.<table>" below a
// database and empty below a table; counted by the indexes. SHOW INDEX is read by column name.
// Add object opens the index form (template 52); its extract is one index generator per index of
// every table of the database. Focus selects its database. User-interface thread only.
#pragma once

#include "AMySql/ATreeMySqlElement.h"

class ATreeMySqlIndexRoot : public ATreeMySqlElement
{
    DECLARE_DYNCREATE(ATreeMySqlIndexRoot)
public:
    // Stored parameters database, table (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeMySqlIndexRoot(const CString* pDatabase = nullptr, const CString* pTable = nullptr);

    // The table-name text (the form reads it) follows the table parameter.
    void InitializeClass(CStringArray* pParameters) override;
    void OnExpanding() override;
    int checkChild() override;
    BOOL OnExtractObject() override;

    // The indexes of one table of the database, or of every table when table is empty, one row
    // each in the server's order: {table, index name, Non_unique, number of columns}. The kit's
    // reader signature otherwise (the connection held, the rows on the user-interface thread).
    static int ReadIndexes(const CString& database, const CString& table, AConnection* pConnection,
                           const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                           CString& error);
    // The columns of one index of a table in index order, one row each: {column}.
    static int ReadIndexColumns(const CString& database, const CString& table, const CString& index,
                                AConnection* pConnection, const CatalogueCancelCheck& cancelRequested,
                                const CatalogueRowSink& sink, CString& error);

protected:
    BOOL SelectsOnFocus() const override { return TRUE; }

private:
    // ReadIndexes of the folder, each row with its label as column 4.
    CatalogueReader IndexReader() const;
};
