// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisFilter, the node of one filter of the server (element type 420; stored
// parameters 0 the schema text, 1 the filter; images 840/117). It has no children and shows no placeholder.
// User-interface thread only.
#pragma once

#include "AVelocis/ATreeVelocisElement.h"

class ATreeVelocisFilter : public ATreeVelocisElement
{
    DECLARE_DYNCREATE(ATreeVelocisFilter)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given (none:
    // the project reader's, which hands them over through InitializeClass).
    explicit ATreeVelocisFilter(const CString* pSchema = nullptr, const CString* pFilter = nullptr);
};
