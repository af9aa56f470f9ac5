// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTableUniqueKey — its row of the node kit.
#include "AMSSQL/ATreeMSSQLTableUniqueKey.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLTableUniqueKey, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLTableUniqueKey);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLTableUniqueKey", .nElementType = 721, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 5215, .nImage = 171, .nParameters = 4, .nRequiredParameters = 2,
    .expansion = kMSSQLKeyColumns, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLTableUniqueKey::ATreeMSSQLTableUniqueKey(const CString* pDatabase, const CString* pConstraint,
                                                   const CString* pTable, const CString* pOwner)
    : ATreeMSSQLElement(3)
{
    InitializeNode(kRow, {pDatabase, pConstraint, pTable, pOwner});
}
