// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseDependsOnRoot, the folder "Dependent On" of a table, view,
// procedure or trigger (element type 533; stored parameters 0 schema, 1 the object; images
// 865/127): the objects RDB$DEPENDENCIES records the object as depending on, each a node of its
// kind's class by the kind table of ATreeInterbaseDependingObjectsRoot; any other kind makes none
// but is counted. User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseDependsOnRoot : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseDependsOnRoot)
public:
    // Stored parameters schema, object (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeInterbaseDependsOnRoot(const CString* pSchema = nullptr, const CString* pObject = nullptr);

protected:
    ListingWork GetListingWork() override;
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};
