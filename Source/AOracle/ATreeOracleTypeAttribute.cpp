// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTypeAttribute — its row of the node kit: the facts of the attribute
// leaf.
#include "AOracle/ATreeOracleTypeAttribute.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleTypeAttribute, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTypeAttribute);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTypeAttribute", .nElementType = 163, .nMultiSelectCommands = 1024,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 162, .nImage = 18,
    .nParameters = 2, .nRequiredParameters = 2, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleTypeAttribute::ATreeOracleTypeAttribute(const CString* pOwner, const CString* pName)
{
    InitializeNode(kRow, {pOwner, pName});
}
