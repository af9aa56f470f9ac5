// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTablespaceDependenciesRoot — its row of the node kit and the node of
// each row's kind.
#include "AOracle/ATreeOracleTablespaceDependenciesRoot.h"

#include "AClassRegistrar.h"
#include "AOracle/ATreeOracleCluster.h"
#include "AOracle/ATreeOracleIndex.h"
#include "AOracle/ATreeOracleRollback.h"
#include "AOracle/ATreeOracleTable.h"
#include "AOracle/ATreeOracleUser.h"

// Fills a folder from one SQL union whose rows have the same three columns, so a single reader can
// handle every kind of object. The static row kRow carries the list statement, a count wrapped
// around the same text and the command set, and the constructor passes it to InitializeNode with
// the tablespace name. MakeCatalogueChildren then turns each row into a node, choosing the class
// by the text in the first column. A new kind therefore needs both a branch in the union and a
// case in that method.
IMPLEMENT_DYNCREATE(ATreeOracleTablespaceDependenciesRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTablespaceDependenciesRoot);

namespace
{
// clang-format off
#define DEPENDENCIES_UNION                                                                                            \
    "SELECT 'ROLLBACK SEGMENT', segment_name, NULL FROM   sys.dba_rollback_segs WHERE  tablespace_name = '%s' "       \
    "UNION  SELECT 'USER', username, NULL FROM sys.dba_users  WHERE default_tablespace = '%s' "                       \
    "UNION  SELECT 'USER', username, NULL FROM sys.dba_users WHERE temporary_tablespace = '%s' "                      \
    "UNION  SELECT 'CLUSTER', cluster_name, owner FROM sys.dba_clusters WHERE tablespace_name = '%s' "                \
    "UNION  SELECT 'TABLE', table_name, owner FROM sys.dba_tables WHERE tablespace_name = '%s' "                      \
    "UNION  SELECT 'INDEX', index_name, owner FROM sys.dba_indexes WHERE tablespace_name = '%s'"

// The six zeros in fill put stored parameter 0 into the six '%s' of the union, so a branch added
// there needs another entry here. UNION, unlike UNION ALL, merges equal rows: a user with this
// tablespace as both default and temporary is listed and counted once.
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTablespaceDependenciesRoot", .nElementType = 196,
    .nMultiSelectCommands = 1024, .bFolder = TRUE, .nObjectNameParameter = 0, .nLabel = 588, .nIconId = 166,
    .nImage = 22, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = DEPENDENCIES_UNION, .pszCount = "SELECT COUNT(1) FROM ( " DEPENDENCIES_UNION ")",
                  .fill = {0, 0, 0, 0, 0, 0}, .nColumns = 3},
    .commands = {.focus = {32910, 32909}},
    .bExpandOnDoubleClick = TRUE};
#undef DEPENDENCIES_UNION
// clang-format on

// The list's columns.
enum : size_t
{
    // The order must match the SELECT columns of the union, as the values serve as indexes into
    // the row.
    kKind,
    kName,
    kOwner,
};
} // namespace

ATreeOracleTablespaceDependenciesRoot::ATreeOracleTablespaceDependenciesRoot(const CString* pTablespace)
{
    InitializeNode(kRow, {pTablespace});
}

void ATreeOracleTablespaceDependenciesRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                                  std::vector<ATreeElement*>& children)
{
    (void)nRow;
    if (pRow == nullptr)
        return;
    CString kind = CatalogueValue(*pRow, kKind);
    // The comparisons below are exact, so trailing blanks would leave a kind unmatched.
    kind.TrimRight();
    const CString name = CatalogueValue(*pRow, kName), owner = CatalogueValue(*pRow, kOwner);
    const CString qualified = owner + "." + name;
    ATreeElement* pChild = nullptr;
    // The schema objects keep this label: owner SCOTT and name EMP give "SCOTT.EMP".
    CString label = qualified;
    if (kind == "ROLLBACK SEGMENT" || kind == "USER")
    {
        // Neither belongs to a schema: the owner column is empty.
        pChild = kind == "USER" ? static_cast<ATreeElement*>(new ATreeOracleUser(&owner, &name))
                                : new ATreeOracleRollback(&owner, &name);
        label = name;
    }
    else if (kind == "CLUSTER")
        pChild = new ATreeOracleCluster(&owner, &name);
    else if (kind == "TABLE")
        pChild = new ATreeOracleTable(&owner, &name);
    else if (kind == "INDEX")
        pChild = new ATreeOracleIndex(&owner, &name, nullptr);
    if (pChild == nullptr)
        return;
    pChild->SetName(label);
    // The new node is handed to the caller through the vector.
    children.push_back(pChild);
}
