// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTableTriggerRoot — its row of the node kit.
#include "AMSSQL/ATreeMSSQLTableTriggerRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLTableTriggerRoot,
                    ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLTableTriggerRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLTableTriggerRoot", .nElementType = 717, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1,
    .nLabel = 1296, .nIconId = 5210, .nImage = 168, .nParameters = 3, .nRequiredParameters = 1};
// clang-format on
} // namespace

ATreeMSSQLTableTriggerRoot::ATreeMSSQLTableTriggerRoot(const CString* pDatabase, const CString* pTable,
                                                       const CString* pOwner)
{
    InitializeNode(kRow, {pDatabase, pTable, pOwner});
}
