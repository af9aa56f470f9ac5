// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOraclePackageRoot — its row of the node kit.
#include "AOracle/ATreeOraclePackageRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOraclePackageRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOraclePackageRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOraclePackageRoot", .nElementType = 117, .nMultiSelectCommands = 1032,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 645, .nIconId = 143, .nImage = 3, .nParameters = 1,
    .nRequiredParameters = 1, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOraclePackageRoot::ATreeOraclePackageRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
