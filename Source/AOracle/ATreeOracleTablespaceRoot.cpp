// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTablespaceRoot — its row of the node kit.
#include "AOracle/ATreeOracleTablespaceRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleTablespaceRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTablespaceRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTablespaceRoot", .nElementType = 180, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nLabel = 682, .nIconId = 276, .nImage = 64, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleTablespaceRoot::ATreeOracleTablespaceRoot()
{
    InitializeNode(kRow);
}
