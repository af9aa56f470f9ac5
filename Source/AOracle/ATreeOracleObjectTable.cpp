// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleObjectTable — its row of the node kit: its facts.
#include "AOracle/ATreeOracleObjectTable.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleObjectTable, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleObjectTable);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleObjectTable", .nElementType = 137, .nMultiSelectCommands = 1024,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 190, .nImage = 36,
    .nParameters = 2, .nRequiredParameters = 2, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleObjectTable::ATreeOracleObjectTable(const CString* pOwner, const CString* pName)
{
    InitializeNode(kRow, {pOwner, pName});
}
