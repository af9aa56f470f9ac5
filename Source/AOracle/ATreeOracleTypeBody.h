// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTypeBody, the node of one type body in the Oracle tree (class name
// "ATreeOracleTypeBody", element type 166, icon 189, image 35 while valid and 59 while not,
// multi-select 1033; stored parameters 0 the owner, 1 the type name, which are its schema and
// object name, and 2 whether the body is valid), an object node of the node kit. So far its
// facts and pictures: it has no children and no commands of its own yet. User-interface thread
// only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTypeBody : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTypeBody)
public:
    // Owner and type name as stored parameters 0 and 1 when both are given, with the valid flag
    // as the Boolean parameter 2.
    explicit ATreeOracleTypeBody(const CString* pOwner = nullptr, const CString* pName = nullptr,
                                 BOOL bValid = TRUE);

    // The kit's; the valid flag from parameter 2 when there is one.
    void InitializeClass(CStringArray* pParameters) override;
};
