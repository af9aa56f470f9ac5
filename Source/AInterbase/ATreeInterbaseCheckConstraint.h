// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseCheckConstraint, the leaf of one CHECK constraint (element type
// 527; stored parameters 0 schema, 1 the constraint; images 859/121). A clone is labelled with the
// item text and the connection's database and user in upper case. User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseCheckConstraint : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseCheckConstraint)
public:
    // Stored parameters schema, constraint (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeInterbaseCheckConstraint(const CString* pSchema = nullptr,
                                           const CString* pConstraint = nullptr);

    // The kit's clone, labelled "<item text> - <DATABASE> - <USER>".
    ATreeElement* Clone(ATreeElement* pNewParent, AConnection* pConnection) override;
};
