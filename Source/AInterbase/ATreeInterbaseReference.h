// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseReference, under a foreign key the key it refers to (element
// type 532; stored parameters 0 schema, 1 the referenced constraint; images 862/124), named
// "Ref: <table> (<constraint>)" by the foreign key. It finds the constraint's index and lists its
// columns in key order, each labelled with its declaration; always shown expandable, never
// counted. User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseReference : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseReference)
public:
    // Stored parameters schema, constraint (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeInterbaseReference(const CString* pSchema = nullptr, const CString* pConstraint = nullptr);

protected:
    ListingWork GetListingWork() override;
};
