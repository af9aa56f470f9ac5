// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlRoot — its row of the node kit, the database selected and the
// connect.
#include "AMySql/ATreeMySqlRoot.h"

#include "AMySql/AMySqlLoginDlg.h"
#include "DBUtilities/AMySqlUtil.h"
#include "DBUtilities/AUtil.h"
#include "Services/ATarvikAppServices.h"
#include "Kernel/AMySqlConnection.h"
#include "Registry/APreferenceStore.h"

#include "core/StringTable.h"

#include <memory>

namespace
{
// Connects, chooses the database and keeps the login in the connection history.
AConnection* Connect(ATreeElement& root, BOOL bShowError, CString& strOutput)
{
    const CString library = static_cast<ATreeMySqlRoot&>(root).GetReconnectLibraryPath();
    CString libraryText = library;
    auto pConnection = std::make_unique<AMySqlConnection>(&libraryText);
    if (pConnection->connect(root.StoredSlot(0), root.StoredSlot(2), root.StoredSlot(3),
                             root.StoredSlot(1)) != 0)
        return ATreeElement::ConnectFailed(*pConnection, bShowError, strOutput, pConnection->GetError());
    const CString database = root.StoredValue(4);
    if (!database.IsEmpty())
        pConnection->UseDatabase(database);
    if (APreferenceStore* pStore = TarvikApp() ? TarvikApp()->GetPreferenceStore() : nullptr)
        pStore->AddMySqlConnection(root.StoredValue(0), root.StoredValue(1), root.StoredValue(2),
                                   root.StoredValue(3), database, library);
    return pConnection.release();
}

// Its first level: the login database itself, or the folder of all databases; then the users.
BOOL MakesFolder(ATreeElement& root, const char* pszClass)
{
    const CString skipped = root.StoredValue(4).IsEmpty() ? "ATreeMySqlDatabase" : "ATreeMySqlDatabaseRoot";
    return skipped != pszClass;
}

// The row: stored parameters 0 host, 1 port, 2 user, 3 password, 4 database, 5 library path;
// connection texts user, password, database, host, port.
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMySqlRoot", .nElementType = 300, .nMultiSelectCommands = 1540,
    .bFolder = TRUE, .nLabel = 727,
    .labelParts = {{0, 0, 0, "localhost"}, {1, 0, 0, "3306", ":"}, {2, 0, 389},
                   {4, ATreeNodeRow::kEmptyWhenNone, 0, nullptr, nullptr, 390}},
    .nIconId = 228, .nImage = 47, .nParameters = 6, .nRequiredParameters = 5, .nSecretParameter = 3,
    .root = {.nUnconnectedIconId = 244, .nUnconnectedImage = 54, .nReconnectedImage = 47,
             .anConnectionTexts = {2, 3, 4, 0, 1}, .pfnNewLogin = ATreeNodeRow::NewLogin<AMySqlLoginDlg>,
             .pfnConnect = Connect, .bUpdateMainTitle = TRUE},
    .folders = {.apszClasses = {"ATreeMySqlDatabase", "ATreeMySqlDatabaseRoot", "ATreeMySqlUserRoot"},
                .parameters = {ATreeNodeRow::Own(4)}, .pfnMakes = MakesFolder},
    .commands = {.menu = {{32846, 0, ATreeNodeRow::kNeedsConnection}, {32852, 391, ATreeNodeRow::kNeedsConnection},
                          {32925, 1336, ATreeNodeRow::kOnlyUnconnected}, {1159, 1337, ATreeNodeRow::kOnlyUnconnected}},
                 .focus = {32848, 32846}, .focusConnected = {32852}, .focusUnconnected = {32925}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeMySqlRoot, kRow)

BOOL ATreeMySqlRoot::PrepareRoot(AWorkTree* pTree, ATreeElement* pParent)
{
    const CString database = StoredValue(4);
    AConnection* pConnection = GetConnection();
    CString error;
    if (database.IsEmpty() || pConnection == nullptr || pConnection->MakeDatabaseCurrent(database, error))
        return TRUE;
    AUtil().SetCursor(IDC_ARROW);
    pConnection->display_error();
    ReleaseOwnedConnection();
    InsertUnconnected(pTree, pParent, AfxLoadText(388)); // "(No connection to MySQL server)"
    return FALSE;
}

BOOL ATreeMySqlRoot::OnExtractObject()
{
    ATreeElement::OnExtractObject();
    auto* pMySql = dynamic_cast<AMySqlConnection*>(GetConnection());
    if (pMySql == nullptr)
        return FALSE;
    AMySqlUtil util;
    const int nResult = util.ExtractAllDatabases(pMySql);
    return nResult != 0 ? util.ExtractUsers(pMySql) : nResult;
}

CString ATreeMySqlRoot::GetReconnectLibraryPath() const
{
    return GetParameterSource() == ParameterSource::ProjectFile ? CString() : StoredValue(5);
}
