// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: the folders of the server level of the Oracle tree (the root's session
// privileges, resource limits, tablespace quotas, free space, system triggers, users, profiles and
// rollback segments) and the nodes each lists, in the root's order, each class a row of the node
// kit (ATreeOracleServerFolders.cpp) registered under its class name; with them the users of a
// profile and the objects stored in a tablespace. A server folder keeps no stored parameters (its
// label says what it lists); what it lists keeps 0 the folder's schema (empty), 1 its name. The
// schemas, the tablespaces (with their data files), the rollback segments and the jobs have files
// of their own. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

// Session Privileges (670): the login's privileges, a leaf each.
TARVIK_TREE_NODE(ATreeOracleSessionPrivsRoot, ATreeOracleElement);
TARVIK_TREE_NODE(ATreeOracleSessionPrivs, ATreeOracleElement);

// Resource Limits (661): the login's limits, each labelled "resource=limit".
TARVIK_TREE_NODE(ATreeOracleResourceLimitRoot, ATreeOracleElement);
TARVIK_TREE_NODE(ATreeOracleResourceLimit, ATreeOracleElement);

// Tablespace Quotas (689): the login's quota on each tablespace, labelled with its use and maximum.
class ATreeOracleTsQuotasRoot : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleTsQuotasRoot)
    // The label of one quota: tablespace, kilobytes used (as the server divided them) and the
    // limit in bytes as the server reports it ("-1": unlimited), divided by 1024 here and
    // written as the server writes a number (".5", "1.25", "10240").
    static CString QuotaLabel(const CString& tablespace, const CString& usedKilobytes,
                              const CString& maxBytes);
};
TARVIK_TREE_NODE(ATreeOracleTsQuotas, ATreeOracleElement);

// Free Space (594): the free space of each tablespace the login may use (its rows counted).
class ATreeOracleFreeSpaceRoot : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleFreeSpaceRoot)
    // One ATreeOracleFreeSpace per row, whose object name is its label.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};
TARVIK_TREE_NODE(ATreeOracleFreeSpace, ATreeOracleElement);

// System Triggers (898): the triggers on the database, ATreeOracleTrigger nodes labelled
// "owner.name (type - event)", counted even while nodes do not report their children.
TARVIK_TREE_NODE(ATreeOracleSystemTriggerRoot, ATreeOracleElement);

// Users (660): every user; a user node opens the user form, its drop is "DROP USER  <name>".
TARVIK_TREE_NODE(ATreeOracleUserRoot, ATreeOracleElement);
TARVIK_TREE_NODE(ATreeOracleUser, ATreeOracleElement);

// Profiles (659): the profiles; a profile lists its users (ATreeOracleProfileUserRoot).
TARVIK_TREE_NODE(ATreeOracleProfileRoot, ATreeOracleElement);
TARVIK_TREE_NODE(ATreeOracleProfile, ATreeOracleElement);

// ... the users of a profile (660), ATreeOracleUser nodes.
class ATreeOracleProfileUserRoot : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleProfileUserRoot)
    // One ATreeOracleUser per row with the folder's schema, which is empty.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};

// Rollback Segments (662): the segments, ATreeOracleRollback nodes with their status.
TARVIK_TREE_NODE(ATreeOracleRollbackRoot, ATreeOracleElement);

// Under a tablespace, Dependent Objects (588): the rollback segments, users, clusters, tables
// and indexes stored in it.
class ATreeOracleTablespaceDependenciesRoot : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleTablespaceDependenciesRoot)
    // The node of the row's kind ("ROLLBACK SEGMENT", "USER", "CLUSTER", "TABLE", "INDEX"),
    // named; nothing for a row of another kind.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};
