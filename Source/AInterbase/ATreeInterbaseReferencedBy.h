// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseReferencedBy, under a primary-key folder a foreign key that
// refers to the key (element type 531; stored parameters 0 schema, 1 the referenced table, 2 the
// foreign key's index; images 863/125), named "Ref by: <table> (<foreign key>)" by the folder. It
// lists the columns of the foreign key's index in key order, each labelled with its declaration;
// always shown expandable, never counted. User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseReferencedBy : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseReferencedBy)
public:
    // Stored parameters schema, table and index (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeInterbaseReferencedBy(const CString* pSchema = nullptr, const CString* pTable = nullptr,
                                        const CString* pIndex = nullptr);

    // The index of the referring foreign key, right-trimmed (stored parameter 2).
    void SetIndexName(const CString& index) { SetIndexParameter(index); }

protected:
    ListingWork GetListingWork() override { return StoredIndexWork(FALSE, FALSE); }
};
