// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2TableForeignKey, the node of a foreign key (element type 834; stored
// parameters 0 schema, 1 the constraint, 2 the table; images 5395/255). It counts its columns and
// lists them in key order, then its "Ref: <schema>.<table> (<key>)" node for the key it refers to,
// in one listing (a failed statement leaves nothing of it). User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2TableForeignKey : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2TableForeignKey)
public:
    // Stored parameters schema, constraint, table (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeDB2TableForeignKey(const CString* pSchema = nullptr, const CString* pConstraint = nullptr,
                                     const CString* pTable = nullptr);

protected:
    // Its columns, then the key it refers to.
    int ReadListing(AConnection* pConnection, const CString& statement, int nColumns,
                    const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                    CString& error) override;
    // A column node per column; a "Ref" node for the referenced key, made with this key's schema,
    // name and table.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};
