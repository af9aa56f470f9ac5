// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOraclePackage — its row of the node kit: its facts.
#include "AOracle/ATreeOraclePackage.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOraclePackage, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOraclePackage);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOraclePackage", .nElementType = 114, .nMultiSelectCommands = 1033,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 143, .nImage = 3,
    .pfnStateImage = [](ATreeElement& node) { return node.IsValidFlag() ? 3 : 7; },
    .nParameters = 2, .nRequiredParameters = 2, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOraclePackage::ATreeOraclePackage(const CString* pOwner, const CString* pName)
{
    InitializeNode(kRow, {pOwner, pName});
}
