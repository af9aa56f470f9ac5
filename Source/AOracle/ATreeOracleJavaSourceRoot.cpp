// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleJavaSourceRoot — its row of the node kit.
#include "AOracle/ATreeOracleJavaSourceRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleJavaSourceRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleJavaSourceRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleJavaSourceRoot", .nElementType = 111, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 610, .nIconId = 192, .nImage = 39, .nParameters = 1,
    .nRequiredParameters = 1, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleJavaSourceRoot::ATreeOracleJavaSourceRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
