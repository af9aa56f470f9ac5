// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresTableColumnRoot — its row of the node kit.
#include "AIngres/ATreeIngresTableColumnRoot.h"

#include "AClassRegistrar.h"
#include "DBUtilities/AIngresUtil.h"

#include <vector>

IMPLEMENT_DYNCREATE(ATreeIngresTableColumnRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeIngresTableColumnRoot);

namespace
{
using Row = ATreeNodeRow;
// A column's label: "<name> <type>[(<length>)] [NOT NULL]" of the row's four columns.
void NameByDefinition(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() >= 4)
        child.SetName(AIngresUtil().FormatColumnDefinition(row[0], row[1], row[2], row[3]));
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeIngresTableColumnRoot", .nElementType = 913, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1,
    .nLabel = 383, .nIconId = 5345, .nImage = 215, .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT column_name,        column_datatype,        column_length,        column_nulls FROM   iicolumns WHERE  table_name = '%s' AND    table_owner = '%s' ORDER BY column_sequence",
                  .pszCount = "SELECT COUNT(1) FROM   iicolumns WHERE  table_name = '%s' AND    table_owner = '%s'", .fill = {1, 0}, .nColumns = 4,
                  .pszChildClass = "ATreeIngresTableColumn", .childParameters = {Row::Own(0), Row::Column(0), Row::kNone},
                  .pfnChildTakesRow = NameByDefinition},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeIngresTableColumnRoot::ATreeIngresTableColumnRoot(const CString* pSchema, const CString* pTable)
{
    InitializeNode(kRow, {pSchema, pTable});
    if (pSchema == nullptr)
        MarkReadFromProject();
}
