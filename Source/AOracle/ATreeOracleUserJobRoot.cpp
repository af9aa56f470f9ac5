// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleUserJobRoot — its row of the node kit.
#include "AOracle/ATreeOracleUserJobRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleUserJobRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleUserJobRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleUserJobRoot", .nElementType = 206, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 1351, .nIconId = 5207, .nImage = 165, .nParameters = 1,
    .nRequiredParameters = 1, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleUserJobRoot::ATreeOracleUserJobRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
