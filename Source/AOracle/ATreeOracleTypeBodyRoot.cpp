// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTypeBodyRoot — its row of the node kit.
#include "AOracle/ATreeOracleTypeBodyRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleTypeBodyRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTypeBodyRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTypeBodyRoot", .nElementType = 133, .nMultiSelectCommands = 1032,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 700, .nIconId = 189, .nImage = 35, .nParameters = 1,
    .nRequiredParameters = 1, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleTypeBodyRoot::ATreeOracleTypeBodyRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
