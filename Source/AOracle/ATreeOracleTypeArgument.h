// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTypeArgument, the leaf of one parameter of a type's method, or of the
// method's result (class name "ATreeOracleTypeArgument", element type 165, multi-select 1024;
// stored parameters 0 the type owner, 1 the parameter name, "ReturnValue" for the result, which
// are its schema and object name, and 2 the Boolean return-value flag), an object node of the node
// kit. The method names it "<name> <mode> <type>", its result "OUT <type>", which goes in as
// "ReturnValue OUT <type>" with icon 233 and image 52; a parameter with icon 232 and image 51. The
// argument leaf of the stored routines (ATreeOracleArgument) on a row of its own: no children,
// commands, form or statement. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleArgument.h"

class ATreeOracleTypeArgument : public ATreeOracleArgument
{
    DECLARE_DYNCREATE(ATreeOracleTypeArgument)
public:
    // Type owner, parameter name and the return-value flag as stored parameters 0 to 2 when owner
    // and name are given.
    explicit ATreeOracleTypeArgument(const CString* pOwner = nullptr, const CString* pName = nullptr,
                                     BOOL bReturn = FALSE);
};
