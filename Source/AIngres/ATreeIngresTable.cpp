// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresTable — its row of the node kit.
#include "AIngres/ATreeIngresTable.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeIngresTable, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeIngresTable);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeIngresTable", .nElementType = 902, .nMultiSelectCommands = 1, .nSchemaParameter = 2, .nObjectNameParameter = 1,
    .nIconId = 5337, .nImage = 207, .nSystemIconId = 5338, .nSystemImage = 208, .pfnIsSystem = ATreeIngresElement::IsSystemObject,
    .nParameters = 3, .nRequiredParameters = 3,
    .folders = {.apszClasses = {"ATreeIngresTableColumnRoot", "ATreeIngresTableConstraintRoot", "ATreeIngresTableIndexRoot"},
                .parameters = {Row::Own(2), Row::Own(1)}},
    .commands = {.menu = {{32837, 392}}, .focus = {32837}}, .object = {.bObject = TRUE, .pszDropPrefix = "DROP TABLE ", .nDropMessage = 5075}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeIngresTable::ATreeIngresTable(const CString* pSchema, const CString* pObjectName, const CString* pOwner)
{
    InitializeNode(kRow, {pSchema, pObjectName, pOwner});
}
