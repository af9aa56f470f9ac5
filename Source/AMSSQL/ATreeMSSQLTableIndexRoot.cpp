// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTableIndexRoot — its row of the node kit.
#include "AMSSQL/ATreeMSSQLTableIndexRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLTableIndexRoot, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLTableIndexRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLTableIndexRoot", .nElementType = 729, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1,
    .nLabel = 1298, .nIconId = 5218, .nImage = 176, .nParameters = 3, .nRequiredParameters = 1};
// clang-format on
} // namespace

ATreeMSSQLTableIndexRoot::ATreeMSSQLTableIndexRoot(const CString* pDatabase, const CString* pTable,
                                                   const CString* pOwner)
{
    InitializeNode(kRow, {pDatabase, pTable, pOwner});
}
