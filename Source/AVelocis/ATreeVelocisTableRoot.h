// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisTableRoot, a database's "Tables" folder (element type 403; stored
// parameters 0 the schema text, 1 the database id; images 834/111). It counts and lists the
// tables of systable with its database id, one table node per row carrying the id.
// User-interface thread only.
#pragma once

#include "AVelocis/ATreeVelocisElement.h"

class ATreeVelocisTableRoot : public ATreeVelocisElement
{
    DECLARE_DYNCREATE(ATreeVelocisTableRoot)
public:
    // The project reader's: the stored parameters come with InitializeClass, and the node is no
    // folder node.
    ATreeVelocisTableRoot();
    // Keeps the values as the stored parameters, in this order; a folder node.
    ATreeVelocisTableRoot(const CString* pSchema, int nDatabaseId);
};
