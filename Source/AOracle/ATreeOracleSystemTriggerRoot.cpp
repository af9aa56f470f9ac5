// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleSystemTriggerRoot — its row of the node kit.
#include "AOracle/ATreeOracleSystemTriggerRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleSystemTriggerRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleSystemTriggerRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleSystemTriggerRoot", .nElementType = 202, .nMultiSelectCommands = 1032,
    .bFolder = TRUE, .nLabel = 898, .nIconId = 5330, .nImage = 203, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleSystemTriggerRoot::ATreeOracleSystemTriggerRoot()
{
    InitializeNode(kRow);
}
