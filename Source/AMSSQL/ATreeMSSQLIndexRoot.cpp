// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLIndexRoot — its row of the node kit.
#include "AMSSQL/ATreeMSSQLIndexRoot.h"

#include "AClassRegistrar.h"
#include "AMSSQL/ATreeMSSQLIndex.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLIndexRoot, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLIndexRoot);

namespace
{
using Row = ATreeNodeRow;
// Columns index name, status and table: the label.
void NameIndexOnTable(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() >= 3)
        child.SetName(ATreeMSSQLIndex::Label(row[0], row[1]) + " on " + row[2]);
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLIndexRoot", .nElementType = 727, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 1298, .nIconId = 5218, .nImage = 176, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT si.name, \t    si.status, \t    so.name FROM   sysindexes as si, \t    sysobjects as so WHERE  si.status <> '0' AND    si.id = so.id ORDER BY si.name",
                  .pszCount = "SELECT COUNT(1) FROM   sysindexes WHERE  status <> 0",
                  .nColumns = 3, .pszChildClass = "ATreeMSSQLIndex",
                  .childParameters = {Row::Own(0), Row::Column(0), Row::Column(2)}, .pfnChildTakesRow = NameIndexOnTable},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLIndexRoot::ATreeMSSQLIndexRoot(const CString* pDatabase)
{
    InitializeNode(kRow, {pDatabase});
}
