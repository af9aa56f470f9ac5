// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTable — its row of the node kit (the facts of the table node), its
// drop, truncate and drop of unused columns.
#include "AOracle/ATreeOracleTable.h"

#include "Windows/AClassRegistrar.h"
#include "DBUtilities/AOracleUtil.h"
#include "DDLGenerator/AOracleTableDDL.h"
#include "Kernel/AOracleConnection.h"

// Describes a table node by one constant row and adds the three actions that run DDL against the
// table. The row gives each of the seven child folders the node's own owner and name. Dropping and
// truncating leave the tree as it is, while dropping unused columns ends with a refresh.
IMPLEMENT_DYNCREATE(ATreeOracleTable, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTable);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTable", .nElementType = ATreeOracleTable::kElementType,
    .nMultiSelectCommands = 5185, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 153, .nImage = 9,
    .nParameters = 2, .nRequiredParameters = 2,
    .folders = {.apszClasses = {"ATreeOracleTableColumnRoot", "ATreeOracleTableConstraintRoot",
                                "ATreeOracleTableTriggerRoot", "ATreeOracleTableIndexRoot", "ATreeOracleGrantMadeRoot",
                                "ATreeOracleDependentOnRoot", "ATreeOracleDependentObjectsRoot"},
                .parameters = {Row::Own(0), Row::Own(1)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 676}, {32844, 677}, {32845, 678}, {32837},
                          {8870}, {32941}},
                 .focus = {32837, 32843, 32844, 32845, 32846, 32941, 8870}},
    .newObject = {.nFormTemplate = 24}, // CTarvikApp::OpenOracleTableTemplate: AOracleTableDlg
    .object = {.bObject = TRUE, .pszDropPrefix = "DROP TABLE ", .nDropMessage = 5075,
               .pfnNewGenerator = Row::NewGenerator<AOracleTableDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
constexpr UINT kTruncated = 1790; // "Table %s has been truncated"
} // namespace

ATreeOracleTable::ATreeOracleTable(const CString* pOwner, const CString* pName)
{
    InitializeNode(kRow, {pOwner, pName});
}

BOOL ATreeOracleTable::OnDropObject()
{
    // The message takes schema and name as two separate arguments in stored form, so SCOTT and EMP
    // are reported unquoted even where the statement needs quotes.
    CString message;
    message.Format(kRow.object.nDropMessage, GetSchema().GetString(), GetObjectName().GetString());
    return RunReported(DropStatement(), message);
}

int ATreeOracleTable::OnTruncateObject()
{
    // Message 1790 has a single placeholder, unlike the drop message, so schema and name go in as
    // one string.
    RunTruncate("TRUNCATE TABLE ", kTruncated);
    return FALSE;
}

void ATreeOracleTable::OnDropUnusedColumns()
{
    // The cast gives null for a missing connection as well as for one of another class, and the
    // statement is then skipped.
    if (auto* pConnection = dynamic_cast<AOracleConnection*>(GetConnection()))
        AOracleUtil().DropUnusedColumns(pConnection, GetSchema(), GetObjectName(), TRUE);
    // Stands outside the condition, so the node is refreshed even when nothing was run or the
    // server refused.
    RefreshNode();
}
