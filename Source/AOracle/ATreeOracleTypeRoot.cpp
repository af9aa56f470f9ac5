// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTypeRoot — its row of the node kit.
#include "AOracle/ATreeOracleTypeRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleTypeRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTypeRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTypeRoot", .nElementType = 134, .nMultiSelectCommands = 1032,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 702, .nIconId = 188, .nImage = 34, .nParameters = 1,
    .nRequiredParameters = 1, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleTypeRoot::ATreeOracleTypeRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
