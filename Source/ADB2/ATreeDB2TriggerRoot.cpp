// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2TriggerRoot — its row of the node kit.
#include "ADB2/ATreeDB2TriggerRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeDB2TriggerRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2TriggerRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2TriggerRoot", .nElementType = 803, .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 521,
    .nIconId = 5258, .nImage = 188, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT trigname FROM SYSCAT.triggers WHERE trigschema = '%s'",
                  .pszCount = "SELECT COUNT(1) FROM SYSCAT.triggers WHERE trigschema = '%s'",
                  .fill = {0}, .nColumns = 1, .pszChildClass = "ATreeDB2Trigger", .childParameters = {Row::Own(0), Row::Column(0)}},
    .commands = {.menu = {{32846, 0, ATreeNodeRow::kNeedsConnection}, {32843, 686}}, .focus = {32843, 32846}}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeDB2TriggerRoot::ATreeDB2TriggerRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
