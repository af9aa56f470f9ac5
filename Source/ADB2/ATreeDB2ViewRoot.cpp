// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2ViewRoot — its row of the node kit.
#include "ADB2/ATreeDB2ViewRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeDB2ViewRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2ViewRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2ViewRoot", .nElementType = 805, .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 522, .nIconId = 5257,
    .nImage = 187, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT viewname FROM   syscat.views WHERE  viewschema ='%s'",
                  .pszCount = "SELECT COUNT(1) FROM   syscat.views WHERE  viewschema ='%s'", .fill = {0},
                  .pszChildClass = "ATreeDB2View", .childParameters = {Row::Own(0), Row::Column(0)}},
    .commands = {.menu = {{32846, 0, ATreeNodeRow::kNeedsConnection}, {32843, 705}}, .focus = {32843, 32846}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeDB2ViewRoot::ATreeDB2ViewRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
