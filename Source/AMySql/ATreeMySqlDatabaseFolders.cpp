// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: the rows of a database's Tables and Functions folders and of the nodes each
// lists (see ATreeMySqlDatabaseFolders.h), the table's drop and its maintenance statements.
#include "AMySql/ATreeMySqlDatabaseFolders.h"

#include "AMySql/ATreeMySqlRows.h"
#include "DBAReports/AMySqlAnalyzeTableReport.h"
#include "DBAReports/AMySqlCheckTableReport.h"
#include "DBAReports/AMySqlOptimizeTableReport.h"
#include "DBAReports/AMySqlRepairTableReport.h"
#include "DDLGenerator/AMySqlTableDDL.h"

#include "core/StringTable.h"

namespace
{
using E = ATreeMySqlRows;
using Row = ATreeNodeRow;

// clang-format off
// Tables: the database's tables, read in it; the table form (CTarvikApp::OpenMySqlTableTemplate: AMySqlTableDataDlg).
constexpr ATreeNodeRow kTableRoot = E::Stores(1, {.pszClassName = "ATreeMySqlTableRoot", .nElementType = 311, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nLabel = 520, .nIconId = 419, .nImage = 92, .expansion = {.pszList = "SHOW TABLES LIKE '%'", .bCountListRows = TRUE, .fill = {0}, .pfnFill = E::FillName, .pszChildClass = "ATreeMySqlTable", .childParameters = {Row::Own(0), Row::Column(0)}, .bChildrenOnDemand = TRUE}, .commands = {.menu = {{32843, 676}, {32846, 0, Row::kNeedsConnection}, {32837, 0}, {32862, 393}}, .focus = {32848, 32843, 32846}}, .newObject = {.nFormTemplate = 51}, .extract = {.pszList = "SHOW TABLES FROM %s", .pfnNewGenerator = Row::NewGenerator<AMySqlTableDDL>}, .hooks = {.pfnMenu = ATreeMySqlElement::AppendMaintenanceMenus, .pfnPrepareRead = E::SelectDatabaseFirst}});
// A table: its columns and indexes; the table form, its generator and the table maintenance.
constexpr ATreeNodeRow kTable = E::Stores(2, {.pszClassName = "ATreeMySqlTable", .nElementType = 303, .nMultiSelectCommands = 1025, .nIconId = 419, .nImage = 92, .folders = {.apszClasses = {"ATreeMySqlColumnRoot", "ATreeMySqlIndexRoot"}, .parameters = {Row::Own(0), Row::Own(1)}}, .commands = {.menu = {{1147, 0}, {32843, 676, Row::kNeedsConnection}, {32844, 677, Row::kNeedsConnection}, {32845, 678, Row::kNeedsConnection}, {32846, 0, Row::kNeedsConnection}, {32837, 0, Row::kNeedsConnection}, {32862, 393}}, .focus = {32843, 32844, 32845, 32837, 32862, 32870, 32871, 32872, 32873, 32874, 32875, 32876, 32848, 32846}}, .newObject = {.nFormTemplate = 51}, .object = {.bObject = TRUE, .pfnNewGenerator = Row::NewGenerator<AMySqlTableDDL>}, .hooks = {.pfnMenu = ATreeMySqlElement::AppendMaintenanceMenus}});

// Functions: the server's user-defined functions, below every database alike.
constexpr ATreeNodeRow kFunctionRoot = E::Stores(1, {.pszClassName = "ATreeMySqlFunctionRoot", .nElementType = 312, .bFolder = TRUE, .nLabel = 602, .nIconId = 5317, .nImage = 202, .expansion = {.pszList = "SELECT name FROM mysql.func", .bCountListRows = TRUE, .pszChildClass = "ATreeMySqlFunction", .childParameters = {Row::Own(0), Row::Column(0)}}, .commands = {.focus = {32848}}});
constexpr ATreeNodeRow kFunction = E::Stores(2, {.pszClassName = "ATreeMySqlFunction", .nElementType = 313, .nIconId = 5317, .nImage = 202, .hooks = {.pfnFocus = E::SelectDatabaseOnFocusQuietly}});
// clang-format on

// The statement: the verb, the qualified name and the option word when there is one.
CString MaintenanceStatement(const char* pszVerb, const CString& database, const CString& table,
                             const char* pszOption)
{
    CString statement = CString(pszVerb) + " " + ATreeMySqlElement::Qualified(database, table);
    if (pszOption)
        statement += CString(" ") + pszOption;
    return statement;
}

// A new maintenance report of class Report opens its window, which takes it over; a report whose
// window did not open is the creator's to delete.
template <class Report> void OpenMaintenanceReport(AConnection* pConnection, const CString& statement)
{
    auto* pReport = new Report(pConnection, statement);
    if (!pReport->HasListWindow())
        delete pReport;
}
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeMySqlTableRoot, kTableRoot)
TARVIK_TREE_NODE_DEFINE(ATreeMySqlTable, kTable)
TARVIK_TREE_NODE_DEFINE(ATreeMySqlFunctionRoot, kFunctionRoot)
TARVIK_TREE_NODE_DEFINE(ATreeMySqlFunction, kFunction)

BOOL ATreeMySqlTable::OnDropObject()
{
    CString text;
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
    static const char* const kOptions[] = {"Quick", "Fast", "Changed", "Extended"};
    const char* pszOption = nMode >= 1 && nMode <= 4 ? kOptions[nMode - 1] : nullptr;
    return MaintenanceStatement("CHECK TABLE", database, table, pszOption);
}

CString ATreeMySqlTable::RepairStatement(const CString& database, const CString& table, int nMode)
{
    const char* pszOption = nMode == 1 ? "Quick" : nMode == 4 ? "Extended" : nullptr;
    return MaintenanceStatement("REPAIR TABLE", database, table, pszOption);
}

void ATreeMySqlTable::OnOptimizeTable()
{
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
    OpenMaintenanceReport<AMySqlCheckTableReport>(GetConnection(),
                                                  CheckStatement(GetSchema(), GetObjectName(), nMode));
}

void ATreeMySqlTable::OnRepairTable(int nMode)
{
    OpenMaintenanceReport<AMySqlRepairTableReport>(GetConnection(),
                                                   RepairStatement(GetSchema(), GetObjectName(), nMode));
}
