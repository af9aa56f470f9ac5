// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisProcedureRoot, the root's "Procedures" folder (element type 408;
// stored parameter 0 the schema text; images 836/113). It counts and lists the rows of sysproc,
// one procedure node per row. User-interface thread only.
#pragma once

#include "AVelocis/ATreeVelocisElement.h"

class ATreeVelocisProcedureRoot : public ATreeVelocisElement
{
    DECLARE_DYNCREATE(ATreeVelocisProcedureRoot)
public:
    // The project reader's: the stored parameters come with InitializeClass, and the node is no
    // folder node.
    ATreeVelocisProcedureRoot();
    // Keeps the values as the stored parameters, in this order; a folder node.
    ATreeVelocisProcedureRoot(const CString* pSchema);
};
