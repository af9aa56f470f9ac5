// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLRuleRoot — its row of the node kit.
#include "AMSSQL/ATreeMSSQLRuleRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLRuleRoot, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLRuleRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLRuleRoot", .nElementType = 713, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 1055, .nIconId = 977, .nImage = 159, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT name FROM   sysobjects WHERE xtype = 'R' ORDER BY name",
                  .pszCount = "SELECT COUNT(1) FROM   sysobjects WHERE xtype = 'R'",
                  .pszChildClass = "ATreeMSSQLRule", .childParameters = {Row::Own(0), Row::Column(0)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLRuleRoot::ATreeMSSQLRuleRoot(const CString* pDatabase)
{
    InitializeNode(kRow, {pDatabase});
}
