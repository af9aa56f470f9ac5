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
    .nLabel = 1053, .nIconId = 974, .nImage = 157, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT name FROM   sysobjects WHERE  xtype = 'P' ORDER BY name",
                  .pszCount = "SELECT COUNT(1) FROM   sysobjects WHERE  xtype = 'P'",
                  .pszChildClass = "ATreeMSSQLProcedure", .childParameters = {Row::Own(0), Row::Column(0)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 653}}, .focus = {32773, 32910, 32909, 32843, 32846}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLProcedureRoot::ATreeMSSQLProcedureRoot(const CString* pDatabase)
{
    InitializeNode(kRow, {pDatabase});
}

void ATreeMSSQLProcedureRoot::OnNewObject()
{
    OpenNewProcedure();
}
