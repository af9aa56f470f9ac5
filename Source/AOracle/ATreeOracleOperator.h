// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleOperator, the node of one user-defined operator of a schema (class
// name "ATreeOracleOperator", element type 201, icon 365, image 89, multi-select 1024; stored
// parameters 0 the owner, 1 the operator name, which are its schema and object name), a leaf object
// node of the node kit labelled by its folder with the operator name. No valid state, form, drop,
// DDL generator or entries of its own. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleOperator : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleOperator)
public:
    // Owner and operator name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleOperator(const CString* pOwner = nullptr, const CString* pName = nullptr);
};
