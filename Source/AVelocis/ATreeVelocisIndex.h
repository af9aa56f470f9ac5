// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisIndex, the node of one index of a table (element type 418; stored parameters 0
// the schema text, 1 the index; images 839/115). It has no children and shows no placeholder. User-interface
// thread only.
#pragma once

#include "AVelocis/ATreeVelocisElement.h"

class ATreeVelocisIndex : public ATreeVelocisElement
{
    DECLARE_DYNCREATE(ATreeVelocisIndex)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given (none:
    // the project reader's, which hands them over through InitializeClass).
    explicit ATreeVelocisIndex(const CString* pSchema = nullptr, const CString* pIndex = nullptr);
};
