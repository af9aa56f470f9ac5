// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: the rows of the root, its Databases folder and a database (see
// ATreeMSSQLRoot.h), and the root's connect.
#include "AMSSQL/ATreeMSSQLRoot.h"

#include "AMSSQL/AMSSQLLoginDlg.h"
#include "Kernel/AMSSQLConnection.h"

#include "core/StringTable.h"

#include <cstring>
#include <memory>

namespace
{
using Row = ATreeNodeRow;

// "SQL Server" authentication logs in with user and password; any other is a trusted login. A
// missing library was reported when the connection loaded it.
AConnection* Connect(ATreeElement& root, BOOL bShowError, CString& strOutput)
{
    auto pConnection = std::make_unique<AMSSQLConnection>();
    const int bIntegrated = root.StoredValue(3) == "SQL Server" ? 0 : 1;
    pConnection->SetIntegratedSecurity(bIntegrated);
    CString server = root.StoredValue(2), user = root.StoredValue(0), password = root.StoredValue(1);
    if (pConnection->connect(&server, &user, &password, bIntegrated) == 0)
        return pConnection.release();
    if (bShowError && pConnection->IsLibraryLoaded() && pConnection->AreEntryPointsResolved())
        pConnection->ShowError("");
    strOutput = AfxLoadText(1484); // "Can not connect to MSSQL Server"
    return nullptr;
}

// The jobs are the agent's, kept in msdb only.
BOOL MakesFolder(ATreeElement& node, const char* pszClass)
{
    if (std::strcmp(pszClass, "ATreeMSSQLJobRoot") != 0)
        return TRUE;
    CString database = node.GetSchema();
    database.MakeUpper();
    return database == "MSDB";
}

// The root: stored parameters 0 user, 1 password, 2 server, 3 authentication; connection texts
// user, password, server, server, authentication.
// clang-format off
const ATreeNodeRow kRoot = {.pszClassName = "ATreeMSSQLRoot", .nElementType = 700, .nMultiSelectCommands = 516,
    .bFolder = TRUE, .nLabel = 1002, .labelParts = {{2}, {0, ATreeNodeRow::kUpperCase, 389}}, .nIconId = 955,
    .nImage = 145, .nParameters = 4, .nRequiredParameters = 3, .nSecretParameter = 1,
    .root = {.nUnconnectedIconId = 959, .nUnconnectedImage = 148, .nReconnectedImage = 162,
             .anConnectionTexts = {0, 1, 2, 2, 3}, .pfnNewLogin = ATreeNodeRow::NewLogin<AMSSQLLoginDlg>,
             .pfnConnect = Connect},
    .folders = {.apszClasses = {"ATreeMSSQLDatabaseRoot"}},
    .commands = {.menu = {{32852, 0, ATreeNodeRow::kNeedsConnection}, {32925, 1336, ATreeNodeRow::kOnlyUnconnected},
                          {1159, 1337, ATreeNodeRow::kOnlyUnconnected}},
                 .focusConnected = {32852}, .focusUnconnected = {32925}},
    .bExpandOnDoubleClick = TRUE};

// Databases: the server's databases, in name order, read in master.
const ATreeNodeRow kDatabaseRoot = {.pszClassName = "ATreeMSSQLDatabaseRoot", .nElementType = 701, .bFolder = TRUE,
    .nLabel = 1052, .nIconId = 979, .nImage = 162,
    .expansion = {.pszList = "SELECT name FROM   sysdatabases ORDER BY name", .pszCount = "SELECT COUNT(1) FROM   sysdatabases",
                  .pszChildClass = "ATreeMSSQLDatabase", .childParameters = {Row::Column(0)}},
    .commands = {.menu = {{32843, 510}}, .focus = {32843}},
    .newObject = {.nFormTemplate = 59}, // CTarvikApp::OpenMSSQLDatabaseTemplate
    .bExpandOnDoubleClick = TRUE,
    .hooks = {.pfnPrepareRead = ATreeMSSQLElement::ReadInMaster}};

// A database: its eleven folders, the jobs in msdb only.
const ATreeNodeRow kDatabase = {.pszClassName = "ATreeMSSQLDatabase", .nElementType = 702, .nMultiSelectCommands = 1,
    .nSchemaParameter = 0, .nIconId = 979, .nImage = 162, .nParameters = 1, .nRequiredParameters = 1,
    .folders = {.apszClasses = {"ATreeMSSQLTableRoot", "ATreeMSSQLTriggerRoot", "ATreeMSSQLIndexRoot", "ATreeMSSQLViewRoot",
                                "ATreeMSSQLProcedureRoot", "ATreeMSSQLUserTypeRoot", "ATreeMSSQLRuleRoot", "ATreeMSSQLUserRoot",
                                "ATreeMSSQLRoleRoot", "ATreeMSSQLFileRoot", "ATreeMSSQLJobRoot"},
                .parameters = {Row::Own(0)}, .pfnMakes = MakesFolder},
    .commands = {.menu = {{32843, 510}, {32844, 1628}, {32845, 1629}}, .focus = {32843, 32844, 32845}},
    .newObject = {.nFormTemplate = 59}, // CTarvikApp::OpenMSSQLDatabaseTemplate
    .object = {.bObject = TRUE},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeMSSQLRoot, kRoot)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLDatabaseRoot, kDatabaseRoot)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLDatabase, kDatabase)

void ATreeMSSQLDatabase::OnAlterObject()
{
    // The work tree's double click (ExpandOnDoubleClick off) comes here: the form in alter mode.
    OpenObjectForm(TRUE);
}

BOOL ATreeMSSQLDatabase::OnDropObject()
{
    return FALSE;
}
