// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticTableConstraintRoot, a table's "Constraints" folder (element
// type 1016; stored parameters 0 the schema, 1 the table; images 5374/237). It counts and lists the
// table's primary and unique keys: a row of type "PK" makes a primary key node, "UK" a unique key
// node (the type as fetched), any other nothing. User-interface thread only.
#pragma once

#include "AAnalytic/ATreeAnalyticElement.h"

class ATreeAnalyticTableConstraintRoot : public ATreeAnalyticElement
{
    DECLARE_DYNCREATE(ATreeAnalyticTableConstraintRoot)
public:
    // The project reader's: the stored parameters come with InitializeClass, and the node is no
    // folder node.
    ATreeAnalyticTableConstraintRoot();
    // Keeps the values as the stored parameters, in this order; a folder node.
    ATreeAnalyticTableConstraintRoot(const CString* pSchema, const CString* pTable);
    // Per row (name, type): a primary key node for "PK", a unique key node for "UK", each with the
    // folder's schema and table and named with the constraint; nothing for any other type.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};
