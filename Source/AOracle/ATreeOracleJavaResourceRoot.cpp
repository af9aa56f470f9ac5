// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleJavaResourceRoot — its row of the node kit.
#include "AOracle/ATreeOracleJavaResourceRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleJavaResourceRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleJavaResourceRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleJavaResourceRoot", .nElementType = 110, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 609, .nIconId = 192, .nImage = 40, .nParameters = 1,
    .nRequiredParameters = 1, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleJavaResourceRoot::ATreeOracleJavaResourceRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
