// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresTableConstraintReference, a reference node that only project files and copies
// bring into a tree (element type 920; stored parameters 0 the schema text, 1 the object name, 2 and 3 two
// texts kept for the project file; images 5348/218). Always shows a placeholder; its object name is its
// label; its focus enables Debugger (32910) and Profiler (32909).
// User-interface thread only.
#pragma once

#include "AIngres/ATreeIngresElement.h"

class ATreeIngresTableConstraintReference : public ATreeIngresElement
{
    DECLARE_DYNCREATE(ATreeIngresTableConstraintReference)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given; none is
    // the project reader's, which hands them over through InitializeClass.
    explicit ATreeIngresTableConstraintReference(const CString* pSchema = nullptr,
                                                 const CString* pObjectName = nullptr,
                                                 const CString* pFirstExtra = nullptr,
                                                 const CString* pSecondExtra = nullptr);

    // The label becomes the object name, then the kit's insert.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
};
