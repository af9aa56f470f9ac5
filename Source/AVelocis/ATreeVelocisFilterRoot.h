// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisFilterRoot, the root's "Filters" folder (element type 419; stored
// parameter 0 the schema text; images 840/117). It counts and lists the rows of sysfilter, one
// filter node per row. User-interface thread only.
#pragma once

#include "AVelocis/ATreeVelocisElement.h"

class ATreeVelocisFilterRoot : public ATreeVelocisElement
{
    DECLARE_DYNCREATE(ATreeVelocisFilterRoot)
public:
    // The project reader's: the stored parameters come with InitializeClass, and the node is no
    // folder node.
    ATreeVelocisFilterRoot();
    // Keeps the values as the stored parameters, in this order; a folder node.
    ATreeVelocisFilterRoot(const CString* pSchema);
};
