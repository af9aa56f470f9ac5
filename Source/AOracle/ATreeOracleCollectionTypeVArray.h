// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleCollectionTypeVArray, the node of one varying-array collection type in the
// Oracle tree (class name "ATreeOracleCollectionTypeVArray", element type 170, images 256/61, multi-select
// 1025: drop and extract; stored parameters 0 the owner, 1 the type name, which are its schema and object
// name), a leaf object node of the node kit. A double click (while it does not expand the node), Add object
// and Alter object open the collection type form on it; "DROP TYPE " drops it, its message written to the
// output bar without bringing the bar into view; Extract objects adds one AOracleCollectionTypeDDL.
// User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleCollectionTypeVArray : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleCollectionTypeVArray)
public:
    // Owner and type name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleCollectionTypeVArray(const CString* pOwner = nullptr, const CString* pName = nullptr);

    // The Oracle drop, its success message written without bringing the output bar into view.
    BOOL OnDropObject() override;
};
