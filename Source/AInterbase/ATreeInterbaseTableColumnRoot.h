// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseTableColumnRoot, the folder "Columns" of a table (string 383,
// images 425/96, element type 516; stored parameters 0 schema, 1 the table): the table's columns in
// position order as ATreeInterbaseTableColumn leaves, each labelled with its declaration
// (AInterbaseUtil::GetColumnDefinition, looked up on the worker while the listing is open).
// User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseTableColumnRoot : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseTableColumnRoot)
public:
    // Stored parameters schema, table (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeInterbaseTableColumnRoot(const CString* pSchema = nullptr, const CString* pTable = nullptr);

protected:
    // Each row gets its column's declaration as column 3 (the child's label).
    ListingWork GetListingWork() override;
};
