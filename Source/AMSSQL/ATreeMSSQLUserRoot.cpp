// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLUserRoot — its row of the node kit.
#include "AMSSQL/ATreeMSSQLUserRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLUserRoot, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLUserRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLUserRoot", .nElementType = 709, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 1057, .nIconId = 975, .nImage = 160, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT name FROM   sysusers WHERE  hasdbaccess = 1 ORDER BY name",
                  .pszCount = "SELECT COUNT(1) FROM   sysusers WHERE hasdbaccess = 1",
                  .pszChildClass = "ATreeMSSQLUser", .childParameters = {Row::Own(0), Row::Column(0)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLUserRoot::ATreeMSSQLUserRoot(const CString* pDatabase)
{
    InitializeNode(kRow, {pDatabase});
}
