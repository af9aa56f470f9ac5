// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLProcedureRoot — its row of the node kit.
#include "AMSSQL/ATreeMSSQLProcedureRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLProcedureRoot, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLProcedureRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLProcedureRoot", .nElementType = 707, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 1053, .nIconId = 974, .nImage = 157, .nParameters = 1, .nRequiredParameters = 1};
// clang-format on
} // namespace

ATreeMSSQLProcedureRoot::ATreeMSSQLProcedureRoot(const CString* pDatabase)
{
    InitializeNode(kRow, {pDatabase});
}
