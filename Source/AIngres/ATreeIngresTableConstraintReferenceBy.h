// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresTableConstraintReferenceBy, a referenced-by node that only project files and
// copies bring into a tree (element type 921; stored parameters 0 the schema text, 1 and 2 two texts kept for
// the project file; images 5349/219; Extract in a multiple selection, which adds nothing). Always shows a
// placeholder; its object name is its label. User-interface thread only.
#pragma once

#include "AIngres/ATreeIngresElement.h"

class ATreeIngresTableConstraintReferenceBy : public ATreeIngresElement
{
    DECLARE_DYNCREATE(ATreeIngresTableConstraintReferenceBy)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given; none is
    // the project reader's, which hands them over through InitializeClass.
    explicit ATreeIngresTableConstraintReferenceBy(const CString* pSchema = nullptr,
                                                   const CString* pFirstExtra = nullptr,
                                                   const CString* pSecondExtra = nullptr);

    // The label becomes the object name, then the kit's insert.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
};
