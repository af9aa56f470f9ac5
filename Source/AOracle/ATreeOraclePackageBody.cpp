// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOraclePackageBody — its row of the node kit: its facts.
#include "AOracle/ATreeOraclePackageBody.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOraclePackageBody, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOraclePackageBody);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOraclePackageBody", .nElementType = 115, .nMultiSelectCommands = 1033,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 144, .nImage = 4,
    .pfnStateImage = [](ATreeElement& node) { return node.IsValidFlag() ? 4 : 8; },
    .nParameters = 2, .nRequiredParameters = 2, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOraclePackageBody::ATreeOraclePackageBody(const CString* pOwner, const CString* pName)
{
    InitializeNode(kRow, {pOwner, pName});
}
