// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticGrant, the node of one privilege grant (element type 1022;
// stored parameters 0 the schema, 1 the made flag, "TRUE" for a grant the login made and "FALSE"
// for one it received; images 5378/241 for a made grant, 5379/242 for a received one). Its label
// is the grant's text that its grants folder gives it; it has no children. User-interface thread
// only.
#pragma once

#include "AAnalytic/ATreeAnalyticElement.h"

class ATreeAnalyticGrant : public ATreeAnalyticElement
{
    DECLARE_DYNCREATE(ATreeAnalyticGrant)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given (none:
    // the project reader's, which hands them over through InitializeClass).
    explicit ATreeAnalyticGrant(const CString* pSchema = nullptr, const CString* pMade = nullptr);
    // Whether the login made the grant (stored parameter 1).
    BOOL IsMade() { return GetStoredBoolParameter(1); }
};
