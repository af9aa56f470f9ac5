// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresTableConstraint, a constraint node that only project files and copies bring into
// a tree (element type 914; stored parameters 0 the table's owner, 1 its name, 2 an empty text; images
// 5345/215). A leaf with Browse data; the program does not drop it. User-interface thread only.
#pragma once

#include "AIngres/ATreeIngresElement.h"

class ATreeIngresTableConstraint : public ATreeIngresElement
{
    DECLARE_DYNCREATE(ATreeIngresTableConstraint)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given; none is
    // the project reader's, which hands them over through InitializeClass.
    explicit ATreeIngresTableConstraint(const CString* pSchema = nullptr,
                                        const CString* pObjectName = nullptr,
                                        const CString* pOwner = nullptr);
};
