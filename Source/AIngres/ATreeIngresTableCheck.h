// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresTableCheck, the node of one check constraint of a table (element type 919;
// stored parameters 0 the table's owner, 1 its name, 2 an empty text; images 5347/217). A leaf with Browse
// data; the program does not drop it. User-interface thread only.
#pragma once

#include "AIngres/ATreeIngresElement.h"

class ATreeIngresTableCheck : public ATreeIngresElement
{
    DECLARE_DYNCREATE(ATreeIngresTableCheck)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given; none is
    // the project reader's, which hands them over through InitializeClass.
    explicit ATreeIngresTableCheck(const CString* pSchema = nullptr, const CString* pObjectName = nullptr,
                                   const CString* pOwner = nullptr);
};
