// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLUser — its row of the node kit.
#include "AMSSQL/ATreeMSSQLUser.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLUser, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLUser);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLUser", .nElementType = 710, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 975, .nImage = 160, .nParameters = 2, .nRequiredParameters = 2,
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLUser::ATreeMSSQLUser(const CString* pDatabase, const CString* pUser)
{
    InitializeNode(kRow, {pDatabase, pUser});
}

void ATreeMSSQLUser::OnExpanding() {}
