// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisView, the node of one view of a database (element type 407; stored parameters
// 0 the schema text, 1 the view; images 835/112). It has no children of its own: it shows a placeholder only
// while nodes do not report their children (CheckChild not "1", a project being read, a tree filter in
// force). User-interface thread only.
#pragma once

#include "AVelocis/ATreeVelocisElement.h"

class ATreeVelocisView : public ATreeVelocisElement
{
    DECLARE_DYNCREATE(ATreeVelocisView)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given (none:
    // the project reader's, which hands them over through InitializeClass).
    explicit ATreeVelocisView(const CString* pSchema = nullptr, const CString* pView = nullptr);
};
