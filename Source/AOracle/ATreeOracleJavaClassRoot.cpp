// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleJavaClassRoot — its row of the node kit.
#include "AOracle/ATreeOracleJavaClassRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleJavaClassRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleJavaClassRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleJavaClassRoot", .nElementType = 109, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 608, .nIconId = 192, .nImage = 38, .nParameters = 1,
    .nRequiredParameters = 1, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleJavaClassRoot::ATreeOracleJavaClassRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
