// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleLibraryRoot — its row of the node kit.
#include "AOracle/ATreeOracleLibraryRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleLibraryRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleLibraryRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleLibraryRoot", .nElementType = 112, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 614, .nIconId = 168, .nImage = 25, .nParameters = 1,
    .nRequiredParameters = 1, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleLibraryRoot::ATreeOracleLibraryRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
