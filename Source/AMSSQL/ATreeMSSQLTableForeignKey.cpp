// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTableForeignKey — its row of the node kit.
#include "AMSSQL/ATreeMSSQLTableForeignKey.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLTableForeignKey,
                    ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLTableForeignKey);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLTableForeignKey", .nElementType = 721, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 5213, .nImage = 172, .nParameters = 4, .nRequiredParameters = 2,
    .expansion = kMSSQLKeyColumns, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLTableForeignKey::ATreeMSSQLTableForeignKey(const CString* pDatabase, const CString* pConstraint,
                                                     const CString* pTable, const CString* pOwner)
    : ATreeMSSQLElement(3)
{
    InitializeNode(kRow, {pDatabase, pConstraint, pTable, pOwner});
}
