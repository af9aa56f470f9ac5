// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlDatabase, the node of one database (element type 301, images 245/55;
// stored parameter 0 the database, its schema), labelled with its name. Each expansion first makes
// it the connection's current database; it holds the folders Tables, Indexes (of every table) and
// Functions, in this order. Its drop sends DROP DATABASE with the name quoted; its extract is every
// table and index of the database. User-interface thread only.
#pragma once

#include "AMySql/ATreeMySqlElement.h"

class ATreeMySqlDatabase : public ATreeMySqlElement
{
    DECLARE_DYNCREATE(ATreeMySqlDatabase)
public:
    // Stored parameters database (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeMySqlDatabase(const CString* pDatabase = nullptr);

    // The name the creator gave it, else the database.
    CString BuildLabel() override;
    // With a connection that is not busy: the database selected (a refusal: the connection's
    // box, nothing made), then the kit's folders once.
    void OnExpanding() override;
    // DROP DATABASE: 331 to the output bar and TRUE, or 332 and the server's text and FALSE.
    BOOL OnDropObject() override;
    // Every table and index of the database on the extract list (AMySqlUtil).
    BOOL OnExtractObject() override;
};
