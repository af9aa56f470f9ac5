// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLDatabaseRoot — its row of the node kit.
#include "AMSSQL/ATreeMSSQLDatabaseRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLDatabaseRoot, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLDatabaseRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLDatabaseRoot", .nElementType = 701, .bFolder = TRUE,
    .nLabel = 1052, .nIconId = 979, .nImage = 162,
    .expansion = {.pszList = "SELECT name FROM   sysdatabases ORDER BY name", .pszCount = "SELECT COUNT(1) FROM   sysdatabases",
                  .pszChildClass = "ATreeMSSQLDatabase", .childParameters = {Row::Column(0)}},
    .commands = {.menu = {{32843, 510}}, .focus = {32843}},
    .newObject = {.nFormTemplate = 59}, // CTarvikApp::OpenMSSQLDatabaseTemplate
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLDatabaseRoot::ATreeMSSQLDatabaseRoot()
{
    InitializeNode(kRow, {});
}
