// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbasePrimaryKeyRoot, the folder "Primary Key - <index>" of a table
// (element type 521; stored parameters 0 schema, 1 the table; images 864/119), its label looked up
// on its parent's connection when it is inserted ("<none>" without a key). It counts the table's
// primary keys (0 or 1) and lists, in one listing, the key's columns in key order (each labelled
// with its declaration), the key node and one "Ref by: <table> (<foreign key>)" node per foreign
// key that refers to it; a failed statement leaves nothing of it. The key's columns are those of
// the table its parent names. User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbasePrimaryKeyRoot : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbasePrimaryKeyRoot)
public:
    // Stored parameters schema, table (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeInterbasePrimaryKeyRoot(const CString* pSchema = nullptr, const CString* pTable = nullptr);

    // The label is looked up on the connection the folder has, else its parent's.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
    // The table's primary key on the connection: its index name (bIndexName) or its constraint
    // name, right-trimmed; the text "<none>" without a key, without a connection or when the
    // statement failed (its error shown).
    CString LookupPrimaryKey(BOOL bIndexName, AConnection* pConnection);

protected:
    // "Primary Key - <index>".
    CString BuildLabel() override;
    // The key's index, its columns, the key's name, the foreign keys that refer to it.
    int ReadListing(AConnection* pConnection, const CString& statement, int nColumns,
                    const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                    CString& error) override;
    // Columns as the kit makes them; the key row and each referring row make their nodes.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;

private:
    // Reads the foreign keys that refer to the table's primary key (table, foreign key, its
    // index), handing each to the sink as a referring row.
    int InsertReferencedBy(AConnection* pConnection, const CatalogueCancelCheck& cancelRequested,
                           const CatalogueRowSink& sink, CString& error);

    AConnection* m_pLabelConnection = nullptr; // while the label is built
};
