// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleSnapshotRoot — its row of the node kit, its count and expand without
// a statement.
#include "AOracle/ATreeOracleSnapshotRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleSnapshotRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleSnapshotRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleSnapshotRoot", .nElementType = 125, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 671, .nIconId = 160, .nImage = 16, .nParameters = 1,
    .nRequiredParameters = 1,
    // No statement and no child: -1 (an expand button) while nodes do not report their children,
    // else 0; expanded, the placeholder goes and the folder is never marked loaded.
    .children = {0, -1}, .commands = {.focus = {32843, 32910, 32909}}, .bExpandOnDoubleClick = TRUE,
    .hooks = {.pfnExpand = ATreeOracleElement::ExpandEmptyFolder}};
// clang-format on
} // namespace

ATreeOracleSnapshotRoot::ATreeOracleSnapshotRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
