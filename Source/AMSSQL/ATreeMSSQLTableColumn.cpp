// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTableColumn — its row of the node kit.
#include "AMSSQL/ATreeMSSQLTableColumn.h"

#include "AClassRegistrar.h"
#include "DBUtilities/AMSSqlUtil.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLTableColumn, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLTableColumn);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLTableColumn", .nElementType = 716, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 978, .nImage = 161, .nParameters = 2, .nRequiredParameters = 2,
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLTableColumn::ATreeMSSQLTableColumn(const CString* pDatabase, const CString* pColumn)
{
    InitializeNode(kRow, {pDatabase, pColumn});
}

void ATreeMSSQLTableColumn::NameWithDefinition(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() < 6)
        return;
    child.SetName(AMSSqlUtil::FormatColumnType(child.GetConnection(), row[0], row[1], row[2], row[3], row[4],
                                               row[5], TRUE));
}
