// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTableIndexRoot — its row of the node kit.
#include "AMSSQL/ATreeMSSQLTableIndexRoot.h"

#include "AClassRegistrar.h"
#include "AMSSQL/ATreeMSSQLIndex.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLTableIndexRoot, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLTableIndexRoot);

namespace
{
using Row = ATreeNodeRow;
// Columns index name and status: the label.
void NameIndex(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() >= 2)
        child.SetName(ATreeMSSQLIndex::Label(row[0], row[1]));
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLTableIndexRoot", .nElementType = 729, .bFolder = TRUE, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nLabel = 1298, .nIconId = 5218, .nImage = 176, .nParameters = 3, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT si.name, \t    si.status FROM   sysindexes as si, \t    sysobjects as so WHERE  si.status <> '0' AND    si.id = so.id AND    so.name = '%s' AND    so.id = OBJECT_ID(QUOTENAME('%s') + '.' + QUOTENAME('%s')) ORDER BY si.name",
                  .pszCount = "SELECT COUNT(1) FROM   sysindexes as si, \t    sysobjects as so WHERE  si.status <> '0' AND    si.id = so.id AND    so.name = '%s' AND    so.id = OBJECT_ID(QUOTENAME('%s') + '.' + QUOTENAME('%s'))",
                  .fill = {1, 2, 1}, .nColumns = 2, .pszChildClass = "ATreeMSSQLIndex",
                  .childParameters = {Row::Own(0), Row::Column(0), Row::Own(1)}, .pfnChildTakesRow = NameIndex},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLTableIndexRoot::ATreeMSSQLTableIndexRoot(const CString* pDatabase, const CString* pTable,
                                                   const CString* pOwner)
    : ATreeMSSQLElement(2)
{
    InitializeNode(kRow, {pDatabase, pTable, pOwner});
}
