// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresIndexRoot, the connection's "Indexes" folder (element type 909; stored parameter
// 0 the connect string; images 5341/211). It counts and lists the indexes of iitables, one index node per
// row. User-interface thread only.
#pragma once

#include "AIngres/ATreeIngresElement.h"

class ATreeIngresIndexRoot : public ATreeIngresElement
{
    DECLARE_DYNCREATE(ATreeIngresIndexRoot)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given; none is
    // the project reader's, which hands them over through InitializeClass (and then the node is no
    // folder node).
    explicit ATreeIngresIndexRoot(const CString* pSchema = nullptr);
};
