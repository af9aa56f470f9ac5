// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOraclePackageBodyRoot — its row of the node kit.
#include "AOracle/ATreeOraclePackageBodyRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOraclePackageBodyRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOraclePackageBodyRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOraclePackageBodyRoot", .nElementType = 116, .nMultiSelectCommands = 1032,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 643, .nIconId = 144, .nImage = 4, .nParameters = 1,
    .nRequiredParameters = 1, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOraclePackageBodyRoot::ATreeOraclePackageBodyRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
