// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleClusterRoot — its row of the node kit.
#include "AOracle/ATreeOracleClusterRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleClusterRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleClusterRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleClusterRoot", .nElementType = 101, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 575, .nIconId = 156, .nImage = 12, .nParameters = 1,
    .nRequiredParameters = 1, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleClusterRoot::ATreeOracleClusterRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
