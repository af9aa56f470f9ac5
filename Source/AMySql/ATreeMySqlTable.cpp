// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlTable — its row of the node kit.
#include "AMySql/ATreeMySqlTable.h"

#include "AClassRegistrar.h"
#include "DBAReports/AMySqlAnalyzeTableReport.h"
#include "DBAReports/AMySqlCheckTableReport.h"
#include "DBAReports/AMySqlOptimizeTableReport.h"
#include "DBAReports/AMySqlRepairTableReport.h"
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

// The statement: the verb, the qualified name and the option word when there is one.
CString MaintenanceStatement(const char* pszVerb, const CString& database, const CString& table,
                             const char* pszOption)
{
    // For database shop and table orders, the verb "CHECK TABLE" and the option "Quick" give CHECK
    // TABLE `shop`.`orders` Quick. The names are quoted here, so callers pass them plain.
    CString statement = CString(pszVerb) + " " + ATreeMySqlElement::Qualified(database, table);
    // A null option adds nothing, not even the blank, so the statement ends with the table name.
    if (pszOption)
        statement += CString(" ") + pszOption;
    return statement;
}

// A new maintenance report of class Report opens its window, which takes it over; a report whose
// window did not open is the creator's to delete.
template <class Report> void OpenMaintenanceReport(AConnection* pConnection, const CString& statement)
{
    // Each report class used here must offer a constructor taking connection and statement, and
    // HasListWindow. The window is opened during construction, which is why the test can follow at
    // once; when it succeeds, the pointer belongs to the window and must not be kept or deleted
    // here.
    auto* pReport = new Report(pConnection, statement);
    if (!pReport->HasListWindow())
        delete pReport;
}
} // namespace

ATreeMySqlTable::ATreeMySqlTable(const CString* pDatabase, const CString* pTable)
{
    // The order of the list is the order of the stored parameters: kRow takes the schema from 0
    // and the object name from 1, so swapping the two would make every statement below name the
    // wrong object. Both pointers may be null, as the default constructor leaves them.
    InitializeNode(kRow, {pDatabase, pTable});
}

void ATreeMySqlTable::OnRClick()
{
    // The base call comes first because the maintenance menus are appended to the menu it builds.
    ATreeMySqlElement::OnRClick();
    AppendMaintenanceMenus();
}

BOOL ATreeMySqlTable::OnDropObject()
{
    CString text;
    // The message takes the plain names, while the statement below takes the quoted ones: "Table
    // shop.orders has been dropped" goes with DROP TABLE `shop`.`orders`. It is formatted before
    // the drop and handed over with the statement.
    text.Format(AfxLoadText(5075), GetSchema().GetString(),
                GetObjectName().GetString()); // "Table %s.%s has been dropped"
    return DropWith("DROP TABLE " + Qualified(GetSchema(), GetObjectName()), text);
}

CString ATreeMySqlTable::OptimizeStatement(const CString& database, const CString& table)
{
    return MaintenanceStatement("OPTIMIZE TABLE", database, table, nullptr);
}

CString ATreeMySqlTable::AnalyzeStatement(const CString& database, const CString& table)
{
    return MaintenanceStatement("ANALYZE TABLE", database, table, nullptr);
}

CString ATreeMySqlTable::CheckStatement(const CString& database, const CString& table, int nMode)
{
    // The order of the words is the numbering of the modes, shifted by one: mode 3 reads entry 2,
    // "Changed". Reordering the array changes what the menu commands send.
    static const char* const kOptions[] = {"Quick", "Fast", "Changed", "Extended"};
    // The range test guards the array access; a mode such as 0 or 5 gives a plain CHECK TABLE
    // without an option word.
    const char* pszOption = nMode >= 1 && nMode <= 4 ? kOptions[nMode - 1] : nullptr;
    return MaintenanceStatement("CHECK TABLE", database, table, pszOption);
}

CString ATreeMySqlTable::RepairStatement(const CString& database, const CString& table, int nMode)
{
    // Repair shares the mode numbers of check, so Extended stays 4. Modes 2 and 3 have no
    // counterpart in REPAIR TABLE and fall through to the statement without an option word.
    const char* pszOption = nMode == 1 ? "Quick" : nMode == 4 ? "Extended" : nullptr;
    return MaintenanceStatement("REPAIR TABLE", database, table, pszOption);
}

void ATreeMySqlTable::OnOptimizeTable()
{
    // The report works on the node's own connection, not on a new one, and the statement is built
    // from the names the node holds at the time of the command.
    OpenMaintenanceReport<AMySqlOptimizeTableReport>(GetConnection(),
                                                     OptimizeStatement(GetSchema(), GetObjectName()));
}

void ATreeMySqlTable::OnAnalyzeTable()
{
    OpenMaintenanceReport<AMySqlAnalyzeTableReport>(GetConnection(),
                                                    AnalyzeStatement(GetSchema(), GetObjectName()));
}

void ATreeMySqlTable::OnCheckTable(int nMode)
{
    // The mode is passed on unchecked; CheckStatement decides which values have an option word.
    OpenMaintenanceReport<AMySqlCheckTableReport>(GetConnection(),
                                                  CheckStatement(GetSchema(), GetObjectName(), nMode));
}

void ATreeMySqlTable::OnRepairTable(int nMode)
{
    OpenMaintenanceReport<AMySqlRepairTableReport>(GetConnection(),
                                                   RepairStatement(GetSchema(), GetObjectName(), nMode));
}
