// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleRollbackRoot — its row of the node kit.
#include "AOracle/ATreeOracleRollbackRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleRollbackRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleRollbackRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleRollbackRoot", .nElementType = 184, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nLabel = 662, .nIconId = 283, .nImage = 66, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleRollbackRoot::ATreeOracleRollbackRoot()
{
    InitializeNode(kRow);
}
