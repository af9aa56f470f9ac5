// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleGrantMade, the node of one grant on an object (class name
// "ATreeOracleGrantMade", element type 152, multi-select 1024; stored parameters 0 the grants
// folder's schema, 1 the grantee flag "TRUE" or "FALSE": whether its label names the grantee), a
// leaf object node of the node kit that only shows: icon 230, image 49 with the flag, 164/20
// without it. So far the node itself: the grants folder that lists and labels the grants is to
// come. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleGrantMade : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleGrantMade)
public:
    // Schema and grantee flag as stored parameters 0 and 1 when the schema is given.
    explicit ATreeOracleGrantMade(const CString* pSchema = nullptr, BOOL bGrantee = FALSE);
};
