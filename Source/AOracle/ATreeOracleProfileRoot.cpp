// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleProfileRoot — its row of the node kit.
#include "AOracle/ATreeOracleProfileRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleProfileRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleProfileRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleProfileRoot", .nElementType = 195, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nLabel = 659, .nIconId = 288, .nImage = 71, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleProfileRoot::ATreeOracleProfileRoot()
{
    InitializeNode(kRow);
}
