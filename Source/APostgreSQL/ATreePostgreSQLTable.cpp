// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLTable — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLTable.h"

#include "AClassRegistrar.h"

// Describes a table node whose children are a fixed set of folders given by class name, so its row
// carries no listing query; the folders run their own.
IMPLEMENT_DYNCREATE(ATreePostgreSQLTable, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLTable);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLTable",
    .nElementType = 609,
    .nSchemaParameter = 0,
    .nObjectNameParameter = 1,
    .nIconId = 886,
    .nImage = 141,
    .nParameters = 3,
    .nRequiredParameters = 3,
    .folders = {.apszClasses = {"ATreePostgreSQLTableColumnRoot", "ATreePostgreSQLTableConstraintRoot", "ATreePostgreSQLTableTriggerRoot", "ATreePostgreSQLTableIndexRoot", "ATreePostgreSQLTableRuleRoot"}, .parameters = {Row::Own(0), Row::Own(1), Row::Own(2)}},
    .commands = {.menu = {{32837, 392}}, .focus = {32837}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLTable::ATreePostgreSQLTable(const CString* pSchema, const CString* pOwnerId,
                                           const CString* pName)
    : ATreePostgreSQLElement(2)
{
    // Name and owner id change places here. The folders receive Own(0) to Own(2) in this stored
    // order, and the column folder, for one, fills its query with 1 as the table name and 2 as the
    // owner id.
    InitializeNode(kRow, {pSchema, pName, pOwnerId});
}
