// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleFreeSpaceRoot — its row of the node kit.
#include "AOracle/ATreeOracleFreeSpaceRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleFreeSpaceRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleFreeSpaceRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleFreeSpaceRoot", .nElementType = 193, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nLabel = 594, .nIconId = 287, .nImage = 70, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleFreeSpaceRoot::ATreeOracleFreeSpaceRoot()
{
    InitializeNode(kRow);
}
