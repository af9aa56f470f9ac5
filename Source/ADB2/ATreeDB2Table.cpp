// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Table — its row of the node kit.
#include "ADB2/ATreeDB2Table.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeDB2Table, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2Table);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2Table", .nElementType = 804, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 5256, .nImage = 186,
    .nParameters = 2, .nRequiredParameters = 2,
    .folders = {.apszClasses = {"ATreeDB2TableColumnRoot", "ATreeDB2TableConstraintRoot", "ATreeDB2TableTriggerRoot",
                                "ATreeDB2TableIndexRoot"},
                .parameters = {Row::Own(0), Row::Own(1)}},
    .commands = {.menu = {{32837, 392}}, .focus = {32837}},
    .object = {.bObject = TRUE, .pszDropPrefix = "DROP TABLE ", .nDropMessage = 5075}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeDB2Table::ATreeDB2Table(const CString* pSchema, const CString* pTable)
{
    InitializeNode(kRow, {pSchema, pTable});
}
