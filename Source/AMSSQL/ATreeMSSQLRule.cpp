// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLRule — its row of the node kit.
#include "AMSSQL/ATreeMSSQLRule.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLRule, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLRule);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLRule", .nElementType = 714, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 977, .nImage = 159, .nParameters = 2, .nRequiredParameters = 2,
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLRule::ATreeMSSQLRule(const CString* pDatabase, const CString* pRule)
{
    InitializeNode(kRow, {pDatabase, pRule});
}

void ATreeMSSQLRule::OnExpanding() {}
