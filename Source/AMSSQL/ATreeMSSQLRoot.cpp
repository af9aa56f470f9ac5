// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLRoot — its row of the node kit and its connect.
#include "AMSSQL/ATreeMSSQLRoot.h"

#include "AClassRegistrar.h"
#include "AMSSQL/AMSSQLLoginDlg.h"
#include "Kernel/AMSSQLConnection.h"

#include <memory>

IMPLEMENT_DYNCREATE(ATreeMSSQLRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLRoot);

namespace
{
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

// The row: stored parameters 0 user, 1 password, 2 server, 3 authentication; connection texts
// user, password, server, server, authentication.
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLRoot", .nElementType = 700, .nMultiSelectCommands = 516,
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
// clang-format on
} // namespace

ATreeMSSQLRoot::ATreeMSSQLRoot(const CString* pUser, const CString* pPassword, const CString* pServer,
                               const CString* pAuthentication)
{
    InitializeNode(kRow, {pUser, pPassword, pServer, pAuthentication});
}
