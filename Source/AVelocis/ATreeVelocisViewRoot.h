// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisViewRoot, a database's "Views" folder (element type 407, as a view
// node's; stored parameters 0 the schema text, 1 the database id; images 835/112). It counts and
// lists the views of sysview with its database id, one view node per row. User-interface thread
// only.
#pragma once

#include "AVelocis/ATreeVelocisElement.h"

class ATreeVelocisViewRoot : public ATreeVelocisElement
{
    DECLARE_DYNCREATE(ATreeVelocisViewRoot)
public:
    // The project reader's: the stored parameters come with InitializeClass, and the node is no
    // folder node.
    ATreeVelocisViewRoot();
    // Keeps the values as the stored parameters, in this order; a folder node.
    ATreeVelocisViewRoot(const CString* pSchema, int nDatabaseId);
};
