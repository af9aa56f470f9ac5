// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleIndexColumn — its row of the node kit.
#include "AOracle/ATreeOracleIndexColumn.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleIndexColumn, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleIndexColumn);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleIndexColumn", .nElementType = 147, .nMultiSelectCommands = 1024,
    .nSchemaParameter = 0, .nIconId = 162, .nImage = 18, .nParameters = 1, .nRequiredParameters = 1,
    .object = {.bObject = TRUE}};
// clang-format on
} // namespace

ATreeOracleIndexColumn::ATreeOracleIndexColumn(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
