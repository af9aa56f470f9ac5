// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseUniqueConstraint, the node of one UNIQUE constraint (element
// type 528; stored parameters 0 schema, 1 the constraint, 2 its index; images 860/122), named
// "<constraint> - <index>" by its folder. It counts and lists the columns of its index in key order,
// each labelled with its declaration; a node without its index (from an older project file) finds
// it through the constraint. A clone is labelled with the item text and the connection's database
// and user in upper case. User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseUniqueConstraint : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseUniqueConstraint)
public:
    // Stored parameters schema, constraint and index (none: the project reader's, which hands them
    // over through InitializeClass).
    explicit ATreeInterbaseUniqueConstraint(const CString* pSchema = nullptr,
                                            const CString* pConstraint = nullptr,
                                            const CString* pIndex = nullptr);

    // The index that enforces the constraint, right-trimmed (stored parameter 2).
    void SetIndexName(const CString& index) { SetIndexParameter(index); }
    CString GetIndexName() { return StoredValue(2); }

    // The kit's clone, labelled "<item text> - <DATABASE> - <USER>".
    ATreeElement* Clone(ATreeElement* pNewParent, AConnection* pConnection) override;

protected:
    ListingWork GetListingWork() override { return StoredIndexWork(FALSE, TRUE); }
    ListingWork GetCountWork() override { return StoredIndexWork(TRUE, TRUE); }
};
