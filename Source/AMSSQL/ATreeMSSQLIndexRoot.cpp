// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLIndexRoot — its row of the node kit.
#include "AMSSQL/ATreeMSSQLIndexRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLIndexRoot, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLIndexRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLIndexRoot", .nElementType = 727, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 1298, .nIconId = 5218, .nImage = 176, .nParameters = 1, .nRequiredParameters = 1};
// clang-format on
} // namespace

ATreeMSSQLIndexRoot::ATreeMSSQLIndexRoot(const CString* pDatabase)
{
    InitializeNode(kRow, {pDatabase});
}
