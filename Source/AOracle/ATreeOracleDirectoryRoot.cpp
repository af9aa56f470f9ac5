// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleDirectoryRoot — its row of the node kit.
#include "AOracle/ATreeOracleDirectoryRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleDirectoryRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleDirectoryRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleDirectoryRoot", .nElementType = 104, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 593, .nIconId = 197, .nImage = 41, .nParameters = 1,
    .nRequiredParameters = 1, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleDirectoryRoot::ATreeOracleDirectoryRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
