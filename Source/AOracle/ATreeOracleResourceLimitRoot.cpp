// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleResourceLimitRoot — its row of the node kit.
#include "AOracle/ATreeOracleResourceLimitRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleResourceLimitRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleResourceLimitRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleResourceLimitRoot", .nElementType = 186, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nLabel = 661, .nIconId = 284, .nImage = 67, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleResourceLimitRoot::ATreeOracleResourceLimitRoot()
{
    InitializeNode(kRow);
}
