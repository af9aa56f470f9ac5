// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresTableIndexRoot, a table's "Index" folder (element type 917; stored parameters 0
// the table's owner, 1 the table; images 5341/211). It counts and lists the indexes of iiindexes on that
// table of that owner, one index node per row. User-interface thread only.
#pragma once

#include "AIngres/ATreeIngresElement.h"

class ATreeIngresTableIndexRoot : public ATreeIngresElement
{
    DECLARE_DYNCREATE(ATreeIngresTableIndexRoot)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given; none is
    // the project reader's, which hands them over through InitializeClass (and then the node is no
    // folder node).
    explicit ATreeIngresTableIndexRoot(const CString* pSchema = nullptr, const CString* pTable = nullptr);
};
