// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticUser, the node of one authorization (element type 1012;
// stored parameter 0 the authorization, the schema stays empty; images 5371/236). It has no
// children. Its menu and focus offer Extract, Add, Alter and Drop; Add object opens the user form
// (document template 65) in create mode, Alter object and a double click that does not expand in
// alter mode. Drop sends "DROP AUTHORIZATION <name>" (through AAnalyticUtil::QuoteName), writes its
// line to the output bar and commits; Extract queues its generator. User-interface thread only.
#pragma once

#include "AAnalytic/ATreeAnalyticElement.h"

class ATreeAnalyticUser : public ATreeAnalyticElement
{
    DECLARE_DYNCREATE(ATreeAnalyticUser)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given (none:
    // the project reader's, which hands them over through InitializeClass).
    explicit ATreeAnalyticUser(const CString* pUser = nullptr);
};
