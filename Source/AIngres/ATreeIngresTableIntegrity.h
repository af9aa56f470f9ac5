// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresTableIntegrity, the node of one integrity of a table, named "Integrity <number>"
// (element type 923; stored parameters 0 the table's owner, 1 its name, 2 an empty text; images 5351/221). A
// leaf with Browse data; the program does not drop it. User-interface thread only.
#pragma once

#include "AIngres/ATreeIngresElement.h"

class ATreeIngresTableIntegrity : public ATreeIngresElement
{
    DECLARE_DYNCREATE(ATreeIngresTableIntegrity)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given; none is
    // the project reader's, which hands them over through InitializeClass.
    explicit ATreeIngresTableIntegrity(const CString* pSchema = nullptr, const CString* pObjectName = nullptr,
                                       const CString* pOwner = nullptr);
};
