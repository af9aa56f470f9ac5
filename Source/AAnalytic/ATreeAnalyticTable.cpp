// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticTable — its row of the node kit.
#include "AAnalytic/ATreeAnalyticTable.h"

#include "AClassRegistrar.h"
#include "DDLGenerator/AAnalyticTableDDL.h"

IMPLEMENT_DYNCREATE(ATreeAnalyticTable, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeAnalyticTable);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeAnalyticTable", .nElementType = 1002, .nMultiSelectCommands = 1024,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 5362, .nImage = 227, .nParameters = 2,
    .nRequiredParameters = 2,
    .folders = {.apszClasses = {"ATreeAnalyticTableColumnRoot", "ATreeAnalyticTableConstraintRoot"},
                .parameters = {Row::Own(0), Row::Own(1)}},
    .commands = {.menu = {{32837}, {32846, 0, Row::kNeedsConnection}, {32845, 678}},
                 .focus = {32837, 32846, 32845}},
    .object = {.bObject = TRUE, .pszDropPrefix = "DROP TABLE ", .nDropMessage = 5075,
               .pfnNewGenerator = Row::NewGenerator<AAnalyticTableDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeAnalyticTable::ATreeAnalyticTable(const CString* pSchema, const CString* pTable)
    : ATreeAnalyticElement(Leaf::None)
{
    InitializeNode(kRow, {pSchema, pTable});
}
