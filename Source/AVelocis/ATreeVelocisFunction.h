// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisFunction, the node of one function of the server, labelled "<name> (<module>)"
// (element type 416; stored parameters 0 the schema text, 1 the function; images 838/116). It has no children
// and shows no placeholder. User-interface thread only.
#pragma once

#include "AVelocis/ATreeVelocisElement.h"

class ATreeVelocisFunction : public ATreeVelocisElement
{
    DECLARE_DYNCREATE(ATreeVelocisFunction)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given (none:
    // the project reader's, which hands them over through InitializeClass).
    explicit ATreeVelocisFunction(const CString* pSchema = nullptr, const CString* pFunction = nullptr);
};
