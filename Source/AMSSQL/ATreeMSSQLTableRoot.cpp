// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTableRoot — its row of the node kit.
#include "AMSSQL/ATreeMSSQLTableRoot.h"

#include "AClassRegistrar.h"
#include "DDLGenerator/AMSSQLTableDDL.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLTableRoot, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLTableRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLTableRoot", .nElementType = 703, .nMultiSelectCommands = 1024, .bFolder = TRUE,
    .nSchemaParameter = 0, .nLabel = 1056, .nIconId = 972, .nImage = 155, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = ATreeMSSQLTableRoot::kList, .pszCount = ATreeMSSQLTableRoot::kCount, .fill = {0}, .nColumns = 2,
                  .pszChildClass = "ATreeMSSQLTable", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)},
                  .bChildrenOnDemand = TRUE},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}}, .focus = {32846}},
    .extract = {.pszList = ATreeMSSQLTableRoot::kExtract, .pfnNewGenerator = Row::NewGenerator<AMSSQLTableDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLTableRoot::ATreeMSSQLTableRoot(const CString* pDatabase)
{
    InitializeNode(kRow, {pDatabase});
}
