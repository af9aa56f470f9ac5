// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresTableColumn, the node of one column (element type 914; stored parameters 0 its
// schema, 1 the column, 2 an owner text its creator passes, which may be empty; images 5345/215 whatever the
// owner). A leaf with Browse data; the program does not drop columns. User-interface thread only.
#pragma once

#include "AIngres/ATreeIngresElement.h"

class ATreeIngresTableColumn : public ATreeIngresElement
{
    DECLARE_DYNCREATE(ATreeIngresTableColumn)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given; none is
    // the project reader's, which hands them over through InitializeClass.
    explicit ATreeIngresTableColumn(const CString* pSchema = nullptr, const CString* pObjectName = nullptr,
                                    const CString* pOwner = nullptr);
};
