// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleSequenceRoot — its row of the node kit.
#include "AOracle/ATreeOracleSequenceRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleSequenceRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleSequenceRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleSequenceRoot", .nElementType = 124, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 669, .nIconId = 158, .nImage = 14, .nParameters = 1,
    .nRequiredParameters = 1, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleSequenceRoot::ATreeOracleSequenceRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
