// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeArchiverUser, the node of one authorization (element type 1106;
// stored parameter 0 the authorization; images 5388/247). It has no children: a placeholder only
// while children are not counted, which its expansion removes. User-interface thread only.
#pragma once

#include "AArchiver/ATreeArchiverElement.h"

class ATreeArchiverUser : public ATreeArchiverElement
{
    DECLARE_DYNCREATE(ATreeArchiverUser)
public:
    // Keeps the value as the stored parameter only when given (none: the project reader's).
    explicit ATreeArchiverUser(const CString* pUser = nullptr);
    // Creates nothing.
    void OnNewObject() override {}
};
