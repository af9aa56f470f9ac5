// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2TableConstraintRoot, the folder "Constraints" of a table (element type 831;
// stored parameters 0 schema, 1 the table; images 5392/252): its primary, unique and foreign keys
// of syscat.tabconst, read in that order in one listing (a failed statement leaves nothing of
// it), counted by the same three types; Add object and Extract objects are enabled on focus.
// User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2TableConstraintRoot : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2TableConstraintRoot)
public:
    // Stored parameters schema, table (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeDB2TableConstraintRoot(const CString* pSchema = nullptr, const CString* pTable = nullptr);

protected:
    // The primary, unique and foreign keys, in that order.
    int ReadListing(AConnection* pConnection, const CString& statement, int nColumns,
                    const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                    CString& error) override;
    // A key node of the class its statement lists.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};
