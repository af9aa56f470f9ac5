// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTablePrimaryKey — its row of the node kit.
#include "AMSSQL/ATreeMSSQLTablePrimaryKey.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLTablePrimaryKey,
                    ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLTablePrimaryKey);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLTablePrimaryKey", .nElementType = 721, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 5214, .nImage = 170, .nParameters = 4, .nRequiredParameters = 2,
    .expansion = kMSSQLKeyColumns, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLTablePrimaryKey::ATreeMSSQLTablePrimaryKey(const CString* pDatabase, const CString* pConstraint,
                                                     const CString* pTable, const CString* pOwner)
    : ATreeMSSQLElement(3)
{
    InitializeNode(kRow, {pDatabase, pConstraint, pTable, pOwner});
}
