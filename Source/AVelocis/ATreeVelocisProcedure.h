// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisProcedure, the node of one procedure of the server (element type 409; stored
// parameters 0 the schema text, 1 the procedure; images 836/113). It has no children of its own: it shows a
// placeholder only while nodes do not report their children (CheckChild not "1", a project being read, a tree
// filter in force). User-interface thread only.
#pragma once

#include "AVelocis/ATreeVelocisElement.h"

class ATreeVelocisProcedure : public ATreeVelocisElement
{
    DECLARE_DYNCREATE(ATreeVelocisProcedure)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given (none:
    // the project reader's, which hands them over through InitializeClass).
    explicit ATreeVelocisProcedure(const CString* pSchema = nullptr, const CString* pProcedure = nullptr);
};
