// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleCollectionTypeVArray — its row of the node kit: its facts.
#include "AOracle/ATreeOracleCollectionTypeVArray.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleCollectionTypeVArray, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleCollectionTypeVArray);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleCollectionTypeVArray", .nElementType = 170, .nMultiSelectCommands = 1025,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 256, .nImage = 61,
    .nParameters = 2, .nRequiredParameters = 2, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleCollectionTypeVArray::ATreeOracleCollectionTypeVArray(const CString* pOwner, const CString* pName)
{
    InitializeNode(kRow, {pOwner, pName});
}
