// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresViewRoot, the connection's "Views" folder (element type 903; stored parameter 0
// the connect string; images 5339/209). It counts and lists the views of iitables, one view node per row.
// User-interface thread only.
#pragma once

#include "AIngres/ATreeIngresElement.h"

class ATreeIngresViewRoot : public ATreeIngresElement
{
    DECLARE_DYNCREATE(ATreeIngresViewRoot)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given; none is
    // the project reader's, which hands them over through InitializeClass (and then the node is no
    // folder node).
    explicit ATreeIngresViewRoot(const CString* pSchema = nullptr);
};
