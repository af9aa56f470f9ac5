// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2SchemaRoot — its row of the node kit.
#include "ADB2/ATreeDB2SchemaRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeDB2SchemaRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2SchemaRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2SchemaRoot", .nElementType = 801, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nLabel = 665,
    .nIconId = 5255, .nImage = 185,
    .expansion = {.pszList = "SELECT schemaname FROM   SYSCAT.schemata", .pszCount = "SELECT COUNT(1) FROM   SYSCAT.schemata",
                  .pszChildClass = "ATreeDB2Schema", .childParameters = {Row::Column(0)}},
    .commands = {.focus = {32843, 32846}}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeDB2SchemaRoot::ATreeDB2SchemaRoot()
{
    InitializeNode(kRow);
}
