// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleIndex, the node of one index in the Oracle tree (class name
// "ATreeOracleIndex", element type 107, multi-select 1025; stored parameters 0 the owner, 1 the
// index name, which are its schema and object name, and 2 the index type when its creator gives
// one), an object node of the node kit. Its images follow the index type: "NORMAL" 155/11,
// "CLUSTER" 318/80, any other (none included) 319/81. So far the node itself: its columns and
// actions are to come, and it announces them with its placeholder. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleIndex : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleIndex)
public:
    // Owner and index name as stored parameters 0 and 1 when both are given, the index type as 2
    // when it is given too.
    explicit ATreeOracleIndex(const CString* pOwner = nullptr, const CString* pName = nullptr,
                              const CString* pType = nullptr);

    // The index type (empty when none is stored).
    CString GetIndexType() const { return StoredValue(2); }
    // The kit's insert with the images of the index type.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
};
