// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresTableUnique, the node of one unique constraint of a table (element type 925;
// stored parameters 0 the table's owner, 1 the constraint, 2 an empty text; images 5353/223). It lists its
// key columns of iikeys (that owner's constraint) in key order; Browse data; the program does not drop
// constraints. User-interface thread only.
#pragma once

#include "AIngres/ATreeIngresElement.h"

class ATreeIngresTableUnique : public ATreeIngresElement
{
    DECLARE_DYNCREATE(ATreeIngresTableUnique)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given; none is
    // the project reader's, which hands them over through InitializeClass.
    explicit ATreeIngresTableUnique(const CString* pSchema = nullptr, const CString* pObjectName = nullptr,
                                    const CString* pOwner = nullptr);
};
