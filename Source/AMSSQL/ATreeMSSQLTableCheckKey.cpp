// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTableCheckKey — its row of the node kit.
#include "AMSSQL/ATreeMSSQLTableCheckKey.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLTableCheckKey, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLTableCheckKey);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLTableCheckKey", .nElementType = 721, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 5212, .nImage = 173, .nParameters = 4, .nRequiredParameters = 2,
    .expansion = kMSSQLKeyColumns, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLTableCheckKey::ATreeMSSQLTableCheckKey(const CString* pDatabase, const CString* pConstraint,
                                                 const CString* pTable, const CString* pOwner)
    : ATreeMSSQLElement(3)
{
    InitializeNode(kRow, {pDatabase, pConstraint, pTable, pOwner});
}
