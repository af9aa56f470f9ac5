// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTableConstraintColumn — its row of the node kit: the facts of a
// constraint's column.
#include "AOracle/ATreeOracleTableConstraintColumn.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleTableConstraintColumn, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTableConstraintColumn);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTableConstraintColumn",
    .nElementType = ATreeOracleTableConstraintColumn::kElementType, .nMultiSelectCommands = 1024,
    .nSchemaParameter = 0, .nIconId = 162, .nImage = 18, .nParameters = 1, .nRequiredParameters = 1,
    .object = {.bObject = TRUE}};
// clang-format on
} // namespace

ATreeOracleTableConstraintColumn::ATreeOracleTableConstraintColumn(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
