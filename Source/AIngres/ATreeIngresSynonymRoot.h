// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresSynonymRoot, the connection's "Synonyms" folder (element type 907; stored
// parameter 0 the connect string; images 5354/224). It counts and lists iisynonyms, one synonym node per row.
// User-interface thread only.
#pragma once

#include "AIngres/ATreeIngresElement.h"

class ATreeIngresSynonymRoot : public ATreeIngresElement
{
    DECLARE_DYNCREATE(ATreeIngresSynonymRoot)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given; none is
    // the project reader's, which hands them over through InitializeClass (and then the node is no
    // folder node).
    explicit ATreeIngresSynonymRoot(const CString* pSchema = nullptr);
};
