// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresProcedure, the node of one database procedure (element type 912; stored
// parameters 0 the connect string, 1 the procedure, 2 its owner, which is its schema; images
// 5343/213, a "$ingres" procedure 5344/214). A leaf; Browse data; dropped with "DROP PROCEDURE
// owner.name".
// User-interface thread only.
#pragma once

#include "AIngres/ATreeIngresElement.h"

class ATreeIngresProcedure : public ATreeIngresElement
{
    DECLARE_DYNCREATE(ATreeIngresProcedure)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given; none is
    // the project reader's, which hands them over through InitializeClass.
    explicit ATreeIngresProcedure(const CString* pSchema = nullptr, const CString* pObjectName = nullptr,
                                  const CString* pOwner = nullptr);
};
