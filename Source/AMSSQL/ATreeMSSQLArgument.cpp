// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLArgument — its row of the node kit.
#include "AMSSQL/ATreeMSSQLArgument.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLArgument, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLArgument);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLArgument", .nElementType = 733, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 5232, .nImage = 178, .nParameters = 2, .nRequiredParameters = 2,
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLArgument::ATreeMSSQLArgument(const CString* pDatabase, const CString* pProcedure)
{
    InitializeNode(kRow, {pDatabase, pProcedure});
}
