// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticUserRoot, the root's "Authorizations" folder (element type
// 1011; no stored parameters; images 5371/236). It counts and lists public.authorizations, one
// user node per row, sorted by name; Add object opens the user form (document template 65) in
// create mode; Extract queues one authorization generator per authorization, with the login user
// as owner. User-interface thread only.
#pragma once

#include "AAnalytic/ATreeAnalyticElement.h"

class ATreeAnalyticUserRoot : public ATreeAnalyticElement
{
    DECLARE_DYNCREATE(ATreeAnalyticUserRoot)
public:
    // A folder node without stored parameters (the project reader's as well).
    ATreeAnalyticUserRoot();
    // One authorization generator per authorization; FALSE when the statement failed.
    BOOL OnExtractObject() override;
};
