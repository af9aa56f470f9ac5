// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2UsergroupRoot — its row of the node kit.
#include "ADB2/ATreeDB2UsergroupRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeDB2UsergroupRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2UsergroupRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2UsergroupRoot", .nElementType = 819, .bFolder = TRUE, .nLabel = 1443, .nIconId = 5264, .nImage = 194,
    .commands = {.menu = {{32846, 0, ATreeNodeRow::kNeedsConnection}, {32843, 813}}, .focus = {32843, 32846}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeDB2UsergroupRoot::ATreeDB2UsergroupRoot()
{
    InitializeNode(kRow);
}
