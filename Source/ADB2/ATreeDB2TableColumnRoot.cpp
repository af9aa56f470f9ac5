// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2TableColumnRoot — its row of the node kit.
#include "ADB2/ATreeDB2TableColumnRoot.h"

#include "AClassRegistrar.h"
#include "DBUtilities/ADB2Util.h"

// Lists a table's columns from one catalogue query. Each row yields a child that stores the
// folder's schema and the bare colname, and NameColumn then gives that child its label from the
// whole row. The table name is not handed on to the child.
IMPLEMENT_DYNCREATE(ATreeDB2TableColumnRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2TableColumnRoot);

namespace
{
using Row = ATreeNodeRow;
// The column's label from its five catalogue texts.
void NameColumn(ATreeElement& child, const std::vector<CString>& row)
{
    // The indexes follow the SELECT list: colname, typename, length, scale, nulls. A row with
    // fewer than five texts leaves the child's name as it was, so nColumns must stay 5.
    if (row.size() >= 5)
        child.SetName(ADB2Util().FormatColumnType(row[0], row[1], row[2], row[3], row[4]));
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2TableColumnRoot", .nElementType = 829, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 383,
    .nIconId = 5391, .nImage = 251, .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT colname, \t    typename, \t    length, \t    scale, \t    nulls FROM   syscat.columns WHERE  tabschema = '%s' AND    tabname = '%s' ORDER BY colno",
                  .pszCount = "SELECT COUNT(1) FROM   syscat.columns WHERE  tabschema = '%s' AND    tabname = '%s'",
                  .fill = {0, 1}, .nColumns = 5, .pszChildClass = "ATreeDB2TableColumn",
                  .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = NameColumn},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeDB2TableColumnRoot::ATreeDB2TableColumnRoot(const CString* pSchema, const CString* pTable)
{
    InitializeNode(kRow, {pSchema, pTable});
}
