// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeArchiverUserRoot, the Archiver root's "Authorizations" folder (element
// type 1105; no stored parameters; images 5388/247). It counts and lists system.authorizations,
// one user node per row, sorted by name; a refused listing shows the server's text in the error
// box. User-interface thread only.
#pragma once

#include "AArchiver/ATreeArchiverElement.h"

class ATreeArchiverUserRoot : public ATreeArchiverElement
{
    DECLARE_DYNCREATE(ATreeArchiverUserRoot)
public:
    // A folder node without stored parameters (the project reader's as well).
    ATreeArchiverUserRoot();
    // Creates nothing.
    void OnNewObject() override {}
};
