// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2TableRoot — its row of the node kit.
#include "ADB2/ATreeDB2TableRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeDB2TableRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2TableRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2TableRoot", .nElementType = 803, .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 520, .nIconId = 5256,
    .nImage = 186, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT tabname FROM   syscat.tables WHERE  tabschema = '%s'",
                  .pszCount = "SELECT COUNT(1) FROM   syscat.tables WHERE  tabschema = '%s'", .fill = {0},
                  .pszChildClass = "ATreeDB2Table", .childParameters = {Row::Own(0), Row::Column(0)}},
    .commands = {.menu = {{32846, 0, ATreeNodeRow::kNeedsConnection}, {32843, 676}}, .focus = {32843, 32846}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeDB2TableRoot::ATreeDB2TableRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
