// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleJobRoot — its row of the node kit.
#include "AOracle/ATreeOracleJobRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleJobRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleJobRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleJobRoot", .nElementType = 204, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nLabel = 1260, .nIconId = 5207, .nImage = 165, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleJobRoot::ATreeOracleJobRoot()
{
    InitializeNode(kRow);
}
