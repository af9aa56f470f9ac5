// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLRoleRoot — its row of the node kit.
#include "AMSSQL/ATreeMSSQLRoleRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLRoleRoot, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLRoleRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLRoleRoot", .nElementType = 711, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 1054, .nIconId = 976, .nImage = 158, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT name FROM   sysusers WHERE  issqlrole = 1 ORDER BY name",
                  .pszCount = "SELECT COUNT(1) FROM   sysusers WHERE  issqlrole = 1",
                  .pszChildClass = "ATreeMSSQLRole", .childParameters = {Row::Own(0), Row::Column(0)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLRoleRoot::ATreeMSSQLRoleRoot(const CString* pDatabase)
{
    InitializeNode(kRow, {pDatabase});
}
