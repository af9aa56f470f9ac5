// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLRoleUserRoot — its row of the node kit.
#include "AMSSQL/ATreeMSSQLRoleUserRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLRoleUserRoot, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLRoleUserRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLRoleUserRoot", .nElementType = 736, .bFolder = TRUE, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nLabel = 1057, .nIconId = 975, .nImage = 160, .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = "EXEC sp_helprolemember '%s'", .bCountListRows = TRUE, .fill = {1}, .nColumns = 2,
                  .pszChildClass = "ATreeMSSQLUser", .childParameters = {Row::Own(0), Row::Column(1)}, .nNameColumn = 1},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLRoleUserRoot::ATreeMSSQLRoleUserRoot(const CString* pDatabase, const CString* pRole)
{
    InitializeNode(kRow, {pDatabase, pRole});
}
