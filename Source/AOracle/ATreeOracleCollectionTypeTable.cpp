// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleCollectionTypeTable — its row of the node kit: its facts.
#include "AOracle/ATreeOracleCollectionTypeTable.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleCollectionTypeTable, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleCollectionTypeTable);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleCollectionTypeTable", .nElementType = 169,
    .nMultiSelectCommands = 1025, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 255, .nImage = 60,
    .nParameters = 4, .nRequiredParameters = 2, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleCollectionTypeTable::ATreeOracleCollectionTypeTable(const CString* pOwner, const CString* pName,
                                                               const CString* pElementOwner,
                                                               const CString* pElementName)
{
    const CString none;
    InitializeNode(
        kRow, {pOwner, pName, pElementOwner ? pElementOwner : &none, pElementName ? pElementName : &none});
}
