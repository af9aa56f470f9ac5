// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOraclePackagePackageBody, the child "Body" of a package node, which shows
// the body's dependencies (class name "ATreeOraclePackagePackageBody", element type 174, label
// 644 "Body", the package body's icon 144 and image 4, multi-select 1024; stored parameters 0 the
// owner, 1 the package name, which are its schema and object name), an object node of the node
// kit. Expanded, without a statement, it shows what the body depends on (object type "PACKAGE
// BODY") and what depends on any object of the package's owner and name (no object type). No
// commands, source, compile, drop or extract of its own. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOraclePackagePackageBody : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOraclePackagePackageBody)
public:
    // Owner and package name as stored parameters 0 and 1 when both are given.
    explicit ATreeOraclePackagePackageBody(const CString* pOwner = nullptr, const CString* pName = nullptr);

    // The row's expand hook: the two dependency folders, once.
    static void ExpandDependencyFolders(ATreeElement& node);
};
