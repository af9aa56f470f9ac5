// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTable — its row of the node kit.
#include "AOracle/ATreeOracleTable.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleTable, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTable);

namespace
{
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTable",
                           .nElementType = 128,
                           .nMultiSelectCommands = 5185,
                           .nSchemaParameter = 0,
                           .nObjectNameParameter = 1,
                           .nIconId = 153,
                           .nImage = 9,
                           .nParameters = 2,
                           .nRequiredParameters = 2,
                           .bHasChildren = TRUE,
                           .object = {.bObject = TRUE}};
} // namespace

ATreeOracleTable::ATreeOracleTable(const CString* pOwner, const CString* pName)
{
    InitializeNode(kRow, {pOwner, pName});
}
