// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleUserRoot — its row of the node kit.
#include "AOracle/ATreeOracleUserRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleUserRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleUserRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleUserRoot", .nElementType = 198, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nLabel = 660, .nIconId = 290, .nImage = 73, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleUserRoot::ATreeOracleUserRoot()
{
    InitializeNode(kRow);
}
