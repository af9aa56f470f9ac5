// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTriggerRoot — its row of the node kit.
#include "AOracle/ATreeOracleTriggerRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleTriggerRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTriggerRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTriggerRoot", .nElementType = 131, .nMultiSelectCommands = 1032,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 521, .nIconId = 154, .nImage = 10, .nParameters = 1,
    .nRequiredParameters = 1, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleTriggerRoot::ATreeOracleTriggerRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
