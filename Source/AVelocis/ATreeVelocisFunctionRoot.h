// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisFunctionRoot, the root's "Functions" folder (element type 415;
// stored parameter 0 the schema text; images 838/116). It counts and lists the rows of sysfunc,
// one function node per row labelled "<name> (<module>)". User-interface thread only.
#pragma once

#include "AVelocis/ATreeVelocisElement.h"

class ATreeVelocisFunctionRoot : public ATreeVelocisElement
{
    DECLARE_DYNCREATE(ATreeVelocisFunctionRoot)
public:
    // The project reader's: the stored parameters come with InitializeClass, and the node is no
    // folder node.
    ATreeVelocisFunctionRoot();
    // Keeps the values as the stored parameters, in this order; a folder node.
    ATreeVelocisFunctionRoot(const CString* pSchema);
};
