// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisColumn, the node of one column of a table, labelled with its type (element
// type 414; stored parameters 0 the schema text, 1 the column; images 837/114). It has no children and shows
// no placeholder. User-interface thread only.
#pragma once

#include "AVelocis/ATreeVelocisElement.h"

class ATreeVelocisColumn : public ATreeVelocisElement
{
    DECLARE_DYNCREATE(ATreeVelocisColumn)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given (none:
    // the project reader's, which hands them over through InitializeClass).
    explicit ATreeVelocisColumn(const CString* pSchema = nullptr, const CString* pColumn = nullptr);
};
