// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleProcedureRoot — its row of the node kit.
#include "AOracle/ATreeOracleProcedureRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleProcedureRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleProcedureRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleProcedureRoot", .nElementType = 119, .nMultiSelectCommands = 1032,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 518, .nIconId = 1527, .nImage = 1, .nParameters = 1,
    .nRequiredParameters = 1, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleProcedureRoot::ATreeOracleProcedureRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
