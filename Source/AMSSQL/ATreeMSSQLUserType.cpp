// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLUserType — its row of the node kit.
#include "AMSSQL/ATreeMSSQLUserType.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLUserType, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLUserType);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLUserType", .nElementType = 714, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 5273, .nImage = 199, .nParameters = 2, .nRequiredParameters = 2,
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLUserType::ATreeMSSQLUserType(const CString* pDatabase, const CString* pType)
{
    InitializeNode(kRow, {pDatabase, pType});
}

void ATreeMSSQLUserType::OnExpanding() {}
