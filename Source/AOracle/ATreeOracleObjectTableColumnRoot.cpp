// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleObjectTableColumnRoot — its row of the node kit (the block of an
// object table's column folder).
#include "AOracle/ATreeOracleObjectTableColumnRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleObjectTableColumnRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleObjectTableColumnRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleObjectTableColumnRoot",
    .nElementType = ATreeOracleObjectTableColumnRoot::kElementType, .nMultiSelectCommands = 1024, .bFolder = TRUE,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 383, .nIconId = 162, .nImage = 18, .nParameters = 2,
    .nRequiredParameters = 2,
    // No statement and no child: -1 (an expand button) while nodes do not report their children,
    // else 0; expanded, the placeholder goes and the folder is never marked loaded.
    .children = {0, -1}, .commands = {.focus = {32910, 32909}}, .bExpandOnDoubleClick = TRUE,
    .hooks = {.pfnExpand = ATreeOracleElement::ExpandEmptyFolder}};
// clang-format on
} // namespace

ATreeOracleObjectTableColumnRoot::ATreeOracleObjectTableColumnRoot(const CString* pSchema,
                                                                   const CString* pTableName)
{
    InitializeNode(kRow, {pSchema, pTableName});
}
