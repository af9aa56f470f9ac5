// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisTable — its row of the node kit.
#include "AVelocis/ATreeVelocisTable.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeVelocisTable, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeVelocisTable);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeVelocisTable", .nElementType = 402, .nSchemaParameter = 0, .nObjectNameParameter = 1,
    .nIconId = 834, .nImage = 111, .nParameters = 3, .nRequiredParameters = 3,
    .folders = {.apszClasses = {"ATreeVelocisColumnRoot", "ATreeVelocisIndexRoot"},
                .parameters = {Row::Own(0), Row::Own(1), Row::Own(2)}},
    .commands = {.menu = {{32837, 392}}, .focus = {32837}}, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeVelocisTable::ATreeVelocisTable(const CString* pSchema, const CString* pTable, int nDatabaseId)
    : ATreeVelocisElement(2, Leaf::None)
{
    const CString id = DatabaseIdText(nDatabaseId);
    InitializeNode(kRow, {pSchema, pTable, &id});
}
