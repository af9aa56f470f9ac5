// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleType, the node of one object type in the Oracle tree (class name
// "ATreeOracleType", element type 132, images 188/34, multi-select 1033; stored parameters 0 the
// owner, 1 the type name, which are its schema and object name), an object node of the node kit
// whose image shows whether the type is valid (34) or not (58). So far the node itself: its
// folders, source and actions are to come, and it announces them with its placeholder.
// User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleType : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleType)
public:
    enum : int
    {
        kElementType = 132,
    };

    // Owner and type name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleType(const CString* pOwner = nullptr, const CString* pName = nullptr);

    // Image 34 when valid, 58 when not (once the node has its item); the flag stored and the
    // valid state marked known.
    void SetValidImage(BOOL bValid) override;
};
