// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleFunctionRoot — its row of the node kit.
#include "AOracle/ATreeOracleFunctionRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleFunctionRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleFunctionRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleFunctionRoot", .nElementType = 106, .nMultiSelectCommands = 1032,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 602, .nIconId = 141, .nImage = 2, .nParameters = 1,
    .nRequiredParameters = 1, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleFunctionRoot::ATreeOracleFunctionRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
