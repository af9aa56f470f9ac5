// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlTable — its row of the node kit.
#include "AMySql/ATreeMySqlTable.h"

#include "AClassRegistrar.h"
#include "DDLGenerator/AMySqlTableDDL.h"

#include "core/StringTable.h"

IMPLEMENT_DYNCREATE(ATreeMySqlTable, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMySqlTable);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMySqlTable", .nElementType = 303, .nMultiSelectCommands = 1025, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 419, .nImage = 92, .nParameters = 2, .nRequiredParameters = 2,
    .folders = {.apszClasses = {"ATreeMySqlColumnRoot", "ATreeMySqlIndexRoot"}, .parameters = {Row::Own(0), Row::Own(1)}},
    .commands = {.menu = {{1147, 0}, {32843, 676, Row::kNeedsConnection}, {32844, 677, Row::kNeedsConnection},
                          {32845, 678, Row::kNeedsConnection}, {32846, 0, Row::kNeedsConnection},
                          {32837, 0, Row::kNeedsConnection}, {32862, 393}},
                 .focus = {32843, 32844, 32845, 32837, 32862, 32870, 32871, 32872, 32873, 32874, 32875, 32876, 32848, 32846}},
    .newObject = {.nFormTemplate = 51}, // CTarvikApp::OpenMySqlTableTemplate: AMySqlTableDataDlg
    .object = {.bObject = TRUE, .pfnNewGenerator = Row::NewGenerator<AMySqlTableDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMySqlTable::ATreeMySqlTable(const CString* pDatabase, const CString* pTable)
{
    InitializeNode(kRow, {pDatabase, pTable});
}

void ATreeMySqlTable::OnRClick()
{
    ATreeMySqlElement::OnRClick();
    AppendMaintenanceMenus();
}

BOOL ATreeMySqlTable::OnDropObject()
{
    CString text;
    text.Format(AfxLoadText(5075), GetSchema().GetString(),
                GetObjectName().GetString()); // "Table %s.%s has been dropped"
    return DropWith("DROP TABLE " + Qualified(GetSchema(), GetObjectName()), text);
}
