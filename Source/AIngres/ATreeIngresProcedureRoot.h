// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresProcedureRoot, the connection's "Procedures" folder (element type 911; stored
// parameter 0 the connect string; images 5343/213). It counts and lists iiprocedures, one procedure node per
// row. User-interface thread only.
#pragma once

#include "AIngres/ATreeIngresElement.h"

class ATreeIngresProcedureRoot : public ATreeIngresElement
{
    DECLARE_DYNCREATE(ATreeIngresProcedureRoot)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given; none is
    // the project reader's, which hands them over through InitializeClass (and then the node is no
    // folder node).
    explicit ATreeIngresProcedureRoot(const CString* pSchema = nullptr);
};
