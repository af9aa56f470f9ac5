// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleOperatorRoot — its row of the node kit.
#include "AOracle/ATreeOracleOperatorRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleOperatorRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleOperatorRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleOperatorRoot", .nElementType = 200, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 617, .nIconId = 365, .nImage = 89, .nParameters = 1,
    .nRequiredParameters = 1, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleOperatorRoot::ATreeOracleOperatorRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
