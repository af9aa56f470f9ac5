// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTriggerRoot — its row of the node kit.
#include "AMSSQL/ATreeMSSQLTriggerRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLTriggerRoot, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLTriggerRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLTriggerRoot", .nElementType = 717, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 1296, .nIconId = 5210, .nImage = 168, .nParameters = 1, .nRequiredParameters = 1};
// clang-format on
} // namespace

ATreeMSSQLTriggerRoot::ATreeMSSQLTriggerRoot(const CString* pDatabase)
{
    InitializeNode(kRow, {pDatabase});
}
