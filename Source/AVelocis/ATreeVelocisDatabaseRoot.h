// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisDatabaseRoot, the root's "Databases" folder (element type 412; stored
// parameter 0 the schema text; images 324/103). It counts and lists the rows of sysdb, one
// database node per row with the row's dbid. User-interface thread only.
#pragma once

#include "AVelocis/ATreeVelocisElement.h"

class ATreeVelocisDatabaseRoot : public ATreeVelocisElement
{
    DECLARE_DYNCREATE(ATreeVelocisDatabaseRoot)
public:
    // The project reader's: the stored parameters come with InitializeClass, and the node is no
    // folder node.
    ATreeVelocisDatabaseRoot();
    // Keeps the values as the stored parameters, in this order; a folder node.
    ATreeVelocisDatabaseRoot(const CString* pSchema);
};
