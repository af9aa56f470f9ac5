// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleDatabaseLinkRoot — its row of the node kit.
#include "AOracle/ATreeOracleDatabaseLinkRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleDatabaseLinkRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleDatabaseLinkRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleDatabaseLinkRoot", .nElementType = 103, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 586, .nIconId = 161, .nImage = 17, .nParameters = 1,
    .nRequiredParameters = 1, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleDatabaseLinkRoot::ATreeOracleDatabaseLinkRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
