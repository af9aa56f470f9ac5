// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTableColumnType — its row of the node kit (the facts of the column
// of a user-defined type) and its one child, the type.
#include "AOracle/ATreeOracleTableColumnType.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleTableColumnType, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTableColumnType);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTableColumnType",
    .nElementType = ATreeOracleTableColumnType::kElementType, .nMultiSelectCommands = 1024, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 257, .nImage = 62, .nParameters = 4, .nRequiredParameters = 4,
    .bHasChildren = TRUE, .object = {.bObject = TRUE},
    .hooks = {.pfnExpand = ATreeOracleTableColumnType::ExpandType}};
// clang-format on
} // namespace

ATreeOracleTableColumnType::ATreeOracleTableColumnType(const CString* pOwner, const CString* pTableName,
                                                       const CString* pTypeOwner, const CString* pTypeName)
{
    InitializeNode(kRow, {pOwner, pTableName, pTypeOwner, pTypeName});
}

void ATreeOracleTableColumnType::ExpandType(ATreeElement& node)
{
    auto& column = static_cast<ATreeOracleTableColumnType&>(node);
    const CString owner = column.GetTypeOwner(), name = column.GetTypeName();
    column.ExpandIntoType(owner, name, owner + "." + name);
}
