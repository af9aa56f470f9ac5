// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleCollectionTypeRoot — its row of the node kit.
#include "AOracle/ATreeOracleCollectionTypeRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleCollectionTypeRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleCollectionTypeRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleCollectionTypeRoot", .nElementType = 102, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 576, .nIconId = 191, .nImage = 37, .nParameters = 1,
    .nRequiredParameters = 1, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleCollectionTypeRoot::ATreeOracleCollectionTypeRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
