// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLRoot — its row of the node kit, owner id, label and connect.
#include "APostgreSQL/ATreePostgreSQLRoot.h"

#include "AClassRegistrar.h"
#include "APostgreSQL/APostgreSQLLoginDlg.h"
#include "Kernel/APostgreSQLConnection.h"
#include "Kernel/APostgreSQLCursor.h"

#include <memory>

IMPLEMENT_DYNCREATE(ATreePostgreSQLRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLRoot);

namespace
{
AConnection* Connect(ATreeElement& root, BOOL bShowError, CString& strOutput)
{
    auto pConnection = std::make_unique<APostgreSQLConnection>();
    CString* pValues[5];
    for (int i = 0; i < 5; ++i)
        pValues[i] = root.StoredSlot(i);
    if (pConnection->connect(pValues[2], pValues[3], pValues[0], pValues[1], pValues[4]) != 0)
        return ATreeElement::ConnectFailed(*pConnection, bShowError, strOutput, pConnection->GetError());
    return pConnection.release();
}

// The row: stored parameters 0 host, 1 port, 2 user, 3 password, 4 database; connection texts
// user, password, database, host, port.
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreePostgreSQLRoot", .nElementType = 600, .nMultiSelectCommands = 516,
    .bFolder = TRUE, .nLabel = 949, .labelParts = {{0}, {4}, {2, ATreeNodeRow::kUpperCase}}, .nIconId = 876,
    .nImage = 132, .nParameters = 5, .nRequiredParameters = 4, .nSecretParameter = 3,
    .root = {.nUnconnectedIconId = 878, .nUnconnectedImage = 138, .nReconnectedImage = 134,
             .anConnectionTexts = {2, 3, 4, 0, 1}, .pfnNewLogin = ATreeNodeRow::NewLogin<APostgreSQLLoginDlg>,
             .pfnConnect = Connect}};
// clang-format on
} // namespace

ATreePostgreSQLRoot::ATreePostgreSQLRoot(const CString* pHost, const CString* pPort, const CString* pUser,
                                         const CString* pPassword, const CString* pDatabase)
{
    InitializeNode(kRow, {pHost, pPort, pUser, pPassword, pDatabase});
}

BOOL ATreePostgreSQLRoot::PrepareRoot(AWorkTree*, ATreeElement*)
{
    if (auto* pConnection = dynamic_cast<APostgreSQLConnection*>(GetConnection()))
        m_strOwnerId = ReadOwnerId(pConnection);
    return TRUE;
}

CString ATreePostgreSQLRoot::BuildOwnerIdQuery(const CString& database)
{
    CString name = database;
    name.MakeLower();
    name.Replace("'", "''");
    // With a backslash in it the escape form is written, whatever the server's
    // standard_conforming_strings says.
    const bool bEscapes = name.Find('\\') >= 0;
    if (bEscapes)
        name.Replace("\\", "\\\\");
    CString query;
    query.Format("SELECT datdba FROM pg_database WHERE datname = %s'%s'", bEscapes ? "E" : "",
                 name.GetString());
    return query;
}

CString ATreePostgreSQLRoot::ReadOwnerId(APostgreSQLConnection* pConnection)
{
    CString query = BuildOwnerIdQuery(*pConnection->GetServerText());
    APostgreSQLCursor cursor(pConnection, &query, 1);
    CString value(' ', 4096);
    cursor.describeSelect(pConnection, &value);
    if (cursor.execute(0) != 0)
    {
        cursor.display_error();
        cursor.closeCursor(1);
        return CString();
    }
    cursor.fetch();
    cursor.closeCursor(1);
    return value;
}
