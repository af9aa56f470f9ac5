// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleGrantMadeRoot, the folder of the grants on one object (element type
// 149, multi-select 1024; stored parameters 0 the owner, 1 the object name), a folder of the node
// kit. Looking at its own objects (the login user, the connection's first text, is the owner,
// compared exactly; or both are SYS or INTERNAL) the user sees the grants made: label 603 "Grants
// Made", images 230/49; otherwise the grants received: label 604 "Grants Received", images
// 164/20. So far the folder itself: it lists nothing yet and announces no children.
// User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleGrantMadeRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleGrantMadeRoot)
public:
    // Owner and object name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleGrantMadeRoot(const CString* pSchema = nullptr, const CString* pName = nullptr);

    // Made or received, by the user that pParent hands down; then the kit's insert.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
    // Whether the user (a connection's first text) sees the grants the owner made.
    static BOOL IsMadeMode(const CString& user, const CString& owner);
};
