// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleViewRoot — its row of the node kit.
#include "AOracle/ATreeOracleViewRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleViewRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleViewRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleViewRoot", .nElementType = 136, .nMultiSelectCommands = 1032,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 522, .nIconId = 157, .nImage = 13, .nParameters = 1,
    .nRequiredParameters = 1, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleViewRoot::ATreeOracleViewRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
