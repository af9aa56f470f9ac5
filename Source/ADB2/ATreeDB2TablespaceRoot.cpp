// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2TablespaceRoot — its row of the node kit.
#include "ADB2/ATreeDB2TablespaceRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeDB2TablespaceRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2TablespaceRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2TablespaceRoot", .nElementType = 811, .bFolder = TRUE, .nLabel = 682, .nIconId = 5260, .nImage = 190,
    .expansion = {.pszList = "SELECT tbspace FROM syscat.tablespaces", .pszCount = "SELECT COUNT(1) FROM syscat.tablespaces",
                  .pszChildClass = "ATreeDB2Tablespace", .childParameters = {Row::Column(0)}},
    .commands = {.menu = {{32846, 0, ATreeNodeRow::kNeedsConnection}, {32843, 1231}}, .focus = {32843, 32846}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeDB2TablespaceRoot::ATreeDB2TablespaceRoot()
{
    InitializeNode(kRow);
}
