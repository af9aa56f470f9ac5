// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleIndexRoot — its row of the node kit.
#include "AOracle/ATreeOracleIndexRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleIndexRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleIndexRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleIndexRoot", .nElementType = 108, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 387, .nIconId = 155, .nImage = 11, .nParameters = 1,
    .nRequiredParameters = 1, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleIndexRoot::ATreeOracleIndexRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
