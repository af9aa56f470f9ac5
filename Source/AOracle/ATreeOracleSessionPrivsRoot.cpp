// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleSessionPrivsRoot — its row of the node kit.
#include "AOracle/ATreeOracleSessionPrivsRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleSessionPrivsRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleSessionPrivsRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleSessionPrivsRoot", .nElementType = 191, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nLabel = 670, .nIconId = 286, .nImage = 69, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleSessionPrivsRoot::ATreeOracleSessionPrivsRoot()
{
    InitializeNode(kRow);
}
