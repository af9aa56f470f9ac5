// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTypeArgument — its row of the node kit: the facts of a method's
// parameter or result.
#include "AOracle/ATreeOracleTypeArgument.h"

#include "Windows/AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleTypeArgument, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTypeArgument);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTypeArgument", .nElementType = 165, .nMultiSelectCommands = 1024,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 232, .nImage = 51,
    .nSystemIconId = 233, .nSystemImage = 52, .pfnIsSystem = ATreeOracleArgument::IsReturnNode,
    .nParameters = 3, .nRequiredParameters = 2, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleTypeArgument::ATreeOracleTypeArgument(const CString* pOwner, const CString* pName, BOOL bReturn)
    : ATreeOracleArgument(kRow, pOwner, pName, bReturn)
{
}
