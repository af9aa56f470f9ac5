// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOraclePackageBodyPackage, the child "Spec" of a package body node, which
// leads to the package's header side (class name "ATreeOraclePackageBodyPackage", element
// type 175, label 642 "Spec", the package's icon 143 and image 3, multi-select 1024; stored
// parameters 0 the owner, 1 the package name, which are its schema and object name), an object
// node of the node kit. Expanded it lists the package's members as the package node does (each
// overload its own node, labelled with its number), then the grants made on the package and
// what the package depends on and what depends on it (object type "PACKAGE"); a member list
// that fails is only traced and leaves the node to be expanded again. No commands, source,
// compile, drop or extract of its own. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOraclePackageBodyPackage : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOraclePackageBodyPackage)
public:
    // Owner and package name as stored parameters 0 and 1 when both are given.
    explicit ATreeOraclePackageBodyPackage(const CString* pOwner = nullptr, const CString* pName = nullptr);

    // One member per row of the member list; after the rows the three folders.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;

    // The member list: the package node's, with the overload column.
    static const char* const kMemberQuery;
};
