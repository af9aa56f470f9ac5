// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLJobRoot — its row of the node kit.
#include "AMSSQL/ATreeMSSQLJobRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLJobRoot, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLJobRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLJobRoot", .nElementType = 737, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 1783, .nIconId = 5331, .nImage = 204, .nParameters = 1, .nRequiredParameters = 1};
// clang-format on
} // namespace

ATreeMSSQLJobRoot::ATreeMSSQLJobRoot(const CString* pDatabase)
{
    InitializeNode(kRow, {pDatabase});
}
