// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: the folders of a schema (ATreeOracleSchema) and the nodes each lists, in the
// schema's order, each class a row of the node kit (ATreeOracleSchemaFolders.cpp) registered under
// its class name. A folder keeps 0 the owner (its schema) and lists the owner's objects of its kind,
// counted when it is inserted; what it lists keeps 0 the owner, 1 the object's name (its schema and
// object name), made with both. The objects with more of their own (tables, views, synonyms,
// clusters, indexes, triggers, stored code, types, object tables, collection tables, database links)
// and the folders that read more than their list (triggers, indexes, procedures) have files of their
// own. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

// Tables (520): ATreeOracleTable nodes.
TARVIK_TREE_NODE(ATreeOracleTableRoot, ATreeOracleElement);

// Clusters (575): ATreeOracleCluster nodes.
TARVIK_TREE_NODE(ATreeOracleClusterRoot, ATreeOracleElement);

// Views (522): ATreeOracleView nodes, each valid as its object status says.
class ATreeOracleViewRoot : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleViewRoot)
    // The next editor view colours Oracle SQL (syntax 2); then the kit's New (the view form).
    void OnNewObject() override;
};

// Sequences (669): the sequences, each a leaf with the grants made on it and its dependants.
TARVIK_TREE_NODE(ATreeOracleSequenceRoot, ATreeOracleElement);
TARVIK_TREE_NODE(ATreeOracleSequence, ATreeOracleElement);

// Synonyms (675): ATreeOracleSynonym nodes.
TARVIK_TREE_NODE(ATreeOracleSynonymRoot, ATreeOracleElement);

// Functions (602), packages (...), package bodies: ATreeOracleFunction, ATreeOraclePackage and
// ATreeOraclePackageBody nodes, each valid as its object status says; New asks for the unit.
class ATreeOracleFunctionRoot : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleFunctionRoot)
    // The stored-unit dialog with kind 105 preselected; on OK the function editor opens on its text.
    void OnNewObject() override;
};

class ATreeOraclePackageRoot : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOraclePackageRoot)
    // The stored-unit dialog with kind 114 preselected; on OK the package editor opens on its text.
    void OnNewObject() override;
};

class ATreeOraclePackageBodyRoot : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOraclePackageBodyRoot)
    // The stored-unit dialog with kind 115 preselected; on OK the package body editor opens on its text.
    void OnNewObject() override;
};

// Types and type bodies: ATreeOracleType and ATreeOracleTypeBody nodes; New asks for the unit.
class ATreeOracleTypeRoot : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleTypeRoot)
    // The stored-unit dialog with kind 132 preselected; on OK the type editor opens on its text.
    void OnNewObject() override;
};

class ATreeOracleTypeBodyRoot : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleTypeBodyRoot)
    // The stored-unit dialog with kind 166 preselected; on OK the type body editor opens on its
    // text.
    void OnNewObject() override;
};

// Object tables: ATreeOracleObjectTable nodes.
TARVIK_TREE_NODE(ATreeOracleObjectTableRoot, ATreeOracleElement);

// Collection types: a varray (ATreeOracleCollectionTypeVArray) or a nested table
// (ATreeOracleCollectionTypeTable) per row, labelled with its element type.
class ATreeOracleCollectionTypeRoot : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleCollectionTypeRoot)
    // The label of a row of the list (type name, kind, element type owner and name, length,
    // precision, scale, upper bound); empty for a kind neither "TABLE" nor "VARYING ARRAY".
    static CString CollectionLabel(const std::vector<CString>& row);
    // One child per row of the kinds above, named with its label.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};

class ATreeOracleCollectionTypeVArray : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleCollectionTypeVArray)
    // The Oracle drop, its success message written without bringing the output bar into view.
    BOOL OnDropObject() override;
};

// Java classes, sources and resources: leaves, each valid as its object status says.
TARVIK_TREE_NODE(ATreeOracleJavaClassRoot, ATreeOracleElement);
TARVIK_TREE_NODE(ATreeOracleJavaClass, ATreeOracleElement);
TARVIK_TREE_NODE(ATreeOracleJavaSourceRoot, ATreeOracleElement);
TARVIK_TREE_NODE(ATreeOracleJavaSource, ATreeOracleElement);
TARVIK_TREE_NODE(ATreeOracleJavaResourceRoot, ATreeOracleElement);
TARVIK_TREE_NODE(ATreeOracleJavaResource, ATreeOracleElement);

// Operators (617): leaves.
TARVIK_TREE_NODE(ATreeOracleOperatorRoot, ATreeOracleElement);
TARVIK_TREE_NODE(ATreeOracleOperator, ATreeOracleElement);

// Snapshots (671): lists nothing.
TARVIK_TREE_NODE(ATreeOracleSnapshotRoot, ATreeOracleElement);

// Database Links (586): ATreeOracleDatabaseLink nodes.
TARVIK_TREE_NODE(ATreeOracleDatabaseLinkRoot, ATreeOracleElement);

// Libraries (614): leaves labelled with name and file.
class ATreeOracleLibraryRoot : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleLibraryRoot)
    // The label of a library's node: "<name> : <file>" with the file name trimmed of
    // white space at its right end, or the name alone when nothing is left of it. The texts are
    // taken as they stand (a "%" in them is no format).
    static CString LibraryLabel(const CString& name, const CString& fileSpec);
};
TARVIK_TREE_NODE(ATreeOracleLibrary, ATreeOracleElement);

// Directories (593, only under SYS): leaves labelled "<name> : <path>", sorted as the filter asks.
TARVIK_TREE_NODE(ATreeOracleDirectoryRoot, ATreeOracleElement);
TARVIK_TREE_NODE(ATreeOracleDirectory, ATreeOracleElement);

// The user's own jobs: ATreeOracleUserJob nodes; New opens the job form.
class ATreeOracleUserJobRoot : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleUserJobRoot)
    // The job form as the kit opens it, when the login may read sys.user_jobs; otherwise no form
    // and the information box.
    void OnNewObject() override;
};
