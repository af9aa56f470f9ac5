// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleSequence, the node of one sequence in the Oracle tree (class name
// "ATreeOracleSequence", element type 123, images 158/14, multi-select 1025; stored parameters 0
// the owner, 1 the sequence name, which are its schema and object name), an object node of the
// node kit that follows the object node pattern of ATreeOracleElement without additions: the
// sequence form (AOracleSequenceDlg) on a double click, Add object and Alter object, "DROP
// SEQUENCE", one AOracleSequenceDDL for Extract objects; expanded it shows the grants made on it
// and the objects that depend on it. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleSequence : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleSequence)
public:
    // Owner and sequence name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleSequence(const CString* pOwner = nullptr, const CString* pName = nullptr);
};
