// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresTableRoot, the connection's "Tables" folder (element type 901; stored parameter
// 0 the connect string; images 5337/207). It counts and lists the tables of iitables, one table node per row.
// User-interface thread only.
#pragma once

#include "AIngres/ATreeIngresElement.h"

class ATreeIngresTableRoot : public ATreeIngresElement
{
    DECLARE_DYNCREATE(ATreeIngresTableRoot)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given; none is
    // the project reader's, which hands them over through InitializeClass (and then the node is no
    // folder node).
    explicit ATreeIngresTableRoot(const CString* pSchema = nullptr);
};
