// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTablespace — its row of the node kit.
#include "AOracle/ATreeOracleTablespace.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleTablespace, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTablespace);

namespace
{
// The status the folder read picks the image.
int StateImage(ATreeElement& node)
{
    return node.StoredValue(2) == "ONLINE" ? 64 : 104;
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTablespace", .nElementType = 181, .nMultiSelectCommands = 1409,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 276, .nImage = 64, .pfnStateImage = StateImage,
    .nParameters = 3, .nRequiredParameters = 2, .bHasChildren = TRUE,
    .commands = {.menu = {{32920, 0, ATreeNodeRow::kNeedsConnection}}, .focusConnected = {32920}}, // Tablespace checker
    .object = {.bObject = TRUE}};
// clang-format on
} // namespace

ATreeOracleTablespace::ATreeOracleTablespace(const CString* pSchema, const CString* pName,
                                             const CString* pStatus)
{
    InitializeNode(kRow, {pSchema, pName, pStatus});
}
