// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleObjectTableRoot — its row of the node kit.
#include "AOracle/ATreeOracleObjectTableRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleObjectTableRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleObjectTableRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleObjectTableRoot", .nElementType = 113, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 615, .nIconId = 190, .nImage = 36, .nParameters = 1,
    .nRequiredParameters = 1, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleObjectTableRoot::ATreeOracleObjectTableRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
