// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: the rows of a root's folders and of the nodes each lists (see
// ATreeMySqlFolders.h), the database's selection before its folders, the drops and extracts.
#include "AMySql/ATreeMySqlFolders.h"

#include "AMySql/ATreeMySqlRows.h"
#include "DBUtilities/AMySqlUtil.h"
#include "DBUtilities/AUtil.h"
#include "DDLGenerator/AMySqlUserDDL.h"
#include "Kernel/AMySqlConnection.h"

#include "core/StringTable.h"

namespace
{
using E = ATreeMySqlRows;
using Row = ATreeNodeRow;
// The users folder has no stored parameter: its users get an empty schema.
constexpr int kNoSchema = 9;

// clang-format off
// Databases: every database of the server.
constexpr ATreeNodeRow kDatabaseRoot = E::Stores(0, {.pszClassName = "ATreeMySqlDatabaseRoot", .nElementType = 301, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nLabel = 385, .nIconId = 245, .nImage = 55, .expansion = {.pszList = "SHOW DATABASES ", .bCountListRows = TRUE, .pszChildClass = "ATreeMySqlDatabase", .childParameters = {Row::Column(0)}}, .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32929, 0}}, .focus = {32848, 32929, 32846}}});
// A database: its tables, indexes and functions, selected first.
constexpr ATreeNodeRow kDatabase = E::Stores(1, {.pszClassName = "ATreeMySqlDatabase", .nElementType = 301, .nMultiSelectCommands = 1024, .nIconId = 245, .nImage = 55, .folders = {.apszClasses = {"ATreeMySqlTableRoot", "ATreeMySqlIndexRoot", "ATreeMySqlFunctionRoot"}, .parameters = {Row::Own(0), Row::Own(1)}}, .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32930, 0}}, .focus = {32848, 32930, 32846}}, .hooks = {.pfnExpand = ATreeMySqlDatabase::SelectThenExpandFolders}});

// Users: the distinct user names, trimmed, "(Anonymous)" for the empty one.
constexpr ATreeNodeRow kUserRoot = E::Stores(0, {.pszClassName = "ATreeMySqlUserRoot", .nElementType = 309, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nLabel = 660, .nIconId = 421, .nImage = 94, .expansion = {.pszList = "SELECT DISTINCT user FROM mysql.user", .pszCount = "SELECT COUNT(DISTINCT user) FROM mysql.user", .pszChildClass = "ATreeMySqlUser", .childParameters = {Row::Own(kNoSchema), Row::Column(0)}, .nNameColumn = 1}, .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 813}}, .focus = {32848, 32843, 32846}}, .newObject = {.nFormTemplate = 36}, .hooks = {.pfnPrepareRead = E::NameUsers}});
// A user: the user form (CTarvikApp::OpenMySqlUserTemplate: AMySqlUserDlg), its generator.
constexpr ATreeNodeRow kUser = E::Stores(2, {.pszClassName = "ATreeMySqlUser", .nElementType = 310, .nMultiSelectCommands = 1025, .nIconId = 421, .nImage = 94, .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 813}, {32844, 816}, {32845, 817}}, .focus = {32848, 32843, 32844, 32845, 32846}}, .newObject = {.nFormTemplate = 36}, .object = {.bObject = TRUE, .pfnNewGenerator = Row::NewGenerator<AMySqlUserDDL>}});
// clang-format on
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeMySqlDatabaseRoot, kDatabaseRoot)
TARVIK_TREE_NODE_DEFINE(ATreeMySqlDatabase, kDatabase)
TARVIK_TREE_NODE_DEFINE(ATreeMySqlUserRoot, kUserRoot)
TARVIK_TREE_NODE_DEFINE(ATreeMySqlUser, kUser)

BOOL ATreeMySqlDatabaseRoot::OnExtractObject()
{
    ATreeElement::OnExtractObject();
    auto* pMySql = dynamic_cast<AMySqlConnection*>(GetConnection());
    return pMySql ? AMySqlUtil().ExtractAllDatabases(pMySql) : FALSE;
}

CString ATreeMySqlDatabase::BuildLabel()
{
    return GetName().IsEmpty() ? GetSchema() : GetName();
}

void ATreeMySqlDatabase::SelectThenExpandFolders(ATreeElement& node)
{
    AConnection* pConnection = node.GetConnection();
    if (!AUtil().IsConnected() || pConnection == nullptr || pConnection->CheckBusy())
        return;
    CString error;
    if (!SelectDatabase(pConnection, node.GetSchema(), error))
    {
        AUtil().SetCursor(IDC_ARROW);
        pConnection->display_error();
        return;
    }
    node.ExpandFolders();
}

BOOL ATreeMySqlDatabase::OnDropObject()
{
    const CString name = GetSchema();
    CString error, text;
    if (ExecuteHeld(GetConnection(), "DROP DATABASE " + Quoted(name), error))
    {
        text.Format(AfxLoadText(331), name.GetString()); // "MySQL database %s has been dropped."
        ShowOutputText(text);
        ATreeElement::OnDropObject();
        return TRUE;
    }
    text.Format(AfxLoadText(332), name.GetString()); // "... has not been dropped. ..."
    ShowOutputText(text);
    ShowOutputText(error);
    return FALSE;
}

BOOL ATreeMySqlDatabase::OnExtractObject()
{
    ATreeElement::OnExtractObject();
    auto* pMySql = dynamic_cast<AMySqlConnection*>(GetConnection());
    return pMySql ? AMySqlUtil().ExtractTablesAndIndexes(pMySql, GetSchema()) : FALSE;
}

BOOL ATreeMySqlUserRoot::OnExtractObject()
{
    ATreeElement::OnExtractObject();
    auto* pMySql = dynamic_cast<AMySqlConnection*>(GetConnection());
    return pMySql ? AMySqlUtil().ExtractUsers(pMySql) : FALSE;
}

BOOL ATreeMySqlUser::OnDropObject()
{
    auto* pMySql = dynamic_cast<AMySqlConnection*>(GetConnection());
    if (pMySql == nullptr || AMySqlUtil().DropUser(pMySql, GetObjectName()) != 1)
        return FALSE;
    ATreeElement::OnDropObject();
    return TRUE;
}
