// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleGrantMade — its row of the node kit.
#include "AOracle/ATreeOracleGrantMade.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleGrantMade, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleGrantMade);

namespace
{
// The grant received (no grantee in its label) takes the second picture pair.
BOOL IsReceived(ATreeElement& node)
{
    return !node.GetStoredBoolParameter(1);
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleGrantMade", .nElementType = 152, .nMultiSelectCommands = 1024,
    .nSchemaParameter = 0, .nIconId = 230, .nImage = 49, .nSystemIconId = 164, .nSystemImage = 20,
    .pfnIsSystem = IsReceived, .nParameters = 2, .nRequiredParameters = 1, .object = {.bObject = TRUE}};
// clang-format on
} // namespace

ATreeOracleGrantMade::ATreeOracleGrantMade(const CString* pSchema, BOOL bGrantee)
{
    const CString grantee = bGrantee ? "TRUE" : "FALSE";
    InitializeNode(kRow, {pSchema, pSchema ? &grantee : nullptr});
}
