// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2TableTriggerRoot — its row of the node kit.
#include "ADB2/ATreeDB2TableTriggerRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeDB2TableTriggerRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2TableTriggerRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2TableTriggerRoot", .nElementType = 835, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 521,
    .nIconId = 5258, .nImage = 188, .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT trigschema, trigname FROM SYSCAT.triggers WHERE tabschema = '%s'AND   tabname = '%s' ",
                  .pszCount = "SELECT COUNT(1) FROM SYSCAT.triggers WHERE tabschema = '%s'AND   tabname = '%s' ",
                  .fill = {0, 1}, .nColumns = 2, .pszChildClass = "ATreeDB2Trigger", .childParameters = {Row::Column(0), Row::Column(1)}, .nNameColumn = 1},
    .commands = {.focus = {32843, 32846}}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeDB2TableTriggerRoot::ATreeDB2TableTriggerRoot(const CString* pSchema, const CString* pTable)
{
    InitializeNode(kRow, {pSchema, pTable});
}
