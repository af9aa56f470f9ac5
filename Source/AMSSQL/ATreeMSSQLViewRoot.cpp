// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLViewRoot — its row of the node kit.
#include "AMSSQL/ATreeMSSQLViewRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLViewRoot, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLViewRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLViewRoot", .nElementType = 705, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 1058, .nIconId = 973, .nImage = 156, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT table_name FROM   INFORMATION_SCHEMA.VIEWS ORDER BY table_name",
                  .pszCount = "SELECT COUNT(1) FROM   INFORMATION_SCHEMA.VIEWS",
                  .pszChildClass = "ATreeMSSQLView", .childParameters = {Row::Own(0), Row::Column(0)},
                  .bChildrenOnDemand = TRUE},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLViewRoot::ATreeMSSQLViewRoot(const CString* pDatabase)
{
    InitializeNode(kRow, {pDatabase});
}
