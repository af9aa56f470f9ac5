// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2DependentOnRoot, the folder "Dependent On" of a view, function, index or
// trigger (element type 839; stored parameters 0 schema, 1 the object; images 5399/259): the base
// objects the five dependency catalogues record for it, views, functions, indexes and tables
// labelled "<schema>.<name>" as nodes that expand again (any other type makes none); never
// counted. Add object and Extract objects are enabled on focus. User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2DependentOnRoot : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2DependentOnRoot)
public:
    // Stored parameters schema, object (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeDB2DependentOnRoot(const CString* pSchema = nullptr, const CString* pObject = nullptr);

protected:
    // A view, function, index or table node per row by its type letter, labelled
    // "<schema>.<name>".
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};
