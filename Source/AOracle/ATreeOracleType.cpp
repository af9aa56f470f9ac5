// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleType — its row of the node kit: its facts.
#include "AOracle/ATreeOracleType.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleType, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleType);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleType", .nElementType = 132, .nMultiSelectCommands = 1033,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 188, .nImage = 34,
    .pfnStateImage = [](ATreeElement& node) { return node.IsValidFlag() ? 34 : 58; },
    .nParameters = 2, .nRequiredParameters = 2, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleType::ATreeOracleType(const CString* pOwner, const CString* pName)
{
    InitializeNode(kRow, {pOwner, pName});
}
