// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: the folders and parts of stored code and types below their object nodes: a
// type's attributes, methods and body, a type body's type, an object table's columns and snapshot
// logs, a package's body ("Body") and a package body's specification ("Spec"); each class a row of
// the node kit (ATreeOracleCodeFolders.cpp) registered under its class name. Each keeps 0 the
// owner, 1 the object's name, made with both. The objects themselves (ATreeOracleType,
// ATreeOraclePackage ...) and the type's methods have files of their own. User-interface thread
// only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

// A type's Attributes: leaves labelled with their type.
class ATreeOracleTypeAttributeRoot : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleTypeAttributeRoot)
    // The label of a list row (name, type name, length, precision, scale): "<name> <type><size>",
    // the type in lower case; the size "(<length>)" for a length, for a NUMBER with a precision
    // "(<precision>)" with the scale "0" and "(<precision>,<scale>)" otherwise, else nothing.
    static CString AttributeLabel(const std::vector<CString>& row);
};
TARVIK_TREE_NODE(ATreeOracleTypeAttribute, ATreeOracleElement);

// ... its Methods (ATreeOracleTypeMethod), each listing its parameters and result.
TARVIK_TREE_NODE(ATreeOracleTypeMethodRoot, ATreeOracleElement);

// ... its Body, listing the type body; a type body's Type, listing the type.
TARVIK_TREE_NODE(ATreeOracleTypeTypeBodyRoot, ATreeOracleElement);
TARVIK_TREE_NODE(ATreeOracleTypeBodyTypeRoot, ATreeOracleElement);

// An object table's Columns (383): lists nothing.
class ATreeOracleObjectTableColumnRoot : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleObjectTableColumnRoot)
    enum : int
    {
        kElementType = 158,
    };
};

// ... its Snapshot Logs: lists nothing.
TARVIK_TREE_NODE(ATreeOracleObjectTableSnapshotLogs, ATreeOracleElement);

// A package's "Body" (644): the body's dependency folders.
class ATreeOraclePackagePackageBody : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOraclePackagePackageBody)
    // The row's expand hook: the two dependency folders, once.
    static void ExpandDependencyFolders(ATreeElement& node);
};

// A package body's "Spec" (642): the package's members, grants and dependency folders.
class ATreeOraclePackageBodyPackage : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOraclePackageBodyPackage)
    // One member per row of the member list; after the rows the three folders.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;

    // The member list: the package node's, with the overload column.
    static const char* const kMemberQuery;
};
