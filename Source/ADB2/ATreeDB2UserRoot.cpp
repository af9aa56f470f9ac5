// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2UserRoot — its row of the node kit.
#include "ADB2/ATreeDB2UserRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeDB2UserRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2UserRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2UserRoot", .nElementType = 817, .bFolder = TRUE, .nLabel = 660, .nIconId = 5263, .nImage = 193,
    .commands = {.menu = {{32846, 0, ATreeNodeRow::kNeedsConnection}, {32843, 813}}, .focus = {32843, 32846}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeDB2UserRoot::ATreeDB2UserRoot()
{
    InitializeNode(kRow);
}
