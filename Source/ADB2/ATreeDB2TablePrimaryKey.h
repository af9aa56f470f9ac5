// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2TablePrimaryKey, the node of a table's primary key (element type 832;
// stored parameters 0 schema, 1 the constraint, 2 the table; images 5393/253). It counts its
// columns and lists them in key order, then one "Ref by: <schema>.<table> (<key>)" node per
// foreign key that refers to it, in one listing (a failed statement leaves nothing of it).
// User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2TablePrimaryKey : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2TablePrimaryKey)
public:
    // Stored parameters schema, constraint, table (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeDB2TablePrimaryKey(const CString* pSchema = nullptr, const CString* pConstraint = nullptr,
                                     const CString* pTable = nullptr);

protected:
    // Its columns, then the foreign keys that refer to it.
    int ReadListing(AConnection* pConnection, const CString& statement, int nColumns,
                    const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                    CString& error) override;
    // A column node per column; a "Ref by" node per referring key, made with that key's schema,
    // name and table.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};
