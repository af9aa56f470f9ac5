// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLRoot — its row of the node kit, owner id and connect.
#include "APostgreSQL/ATreePostgreSQLRoot.h"

#include "APostgreSQL/APostgreSQLLoginDlg.h"
#include "Connection/AConnection.h"
#include "Connection/AConnectionServices.h"
#include "DBUtilities/AStatementRunner.h"
#include "Kernel/APostgreSQLConnection.h"

#include <memory>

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

using Row = ATreeNodeRow;
// The row: stored parameters 0 host, 1 port, 2 user, 3 password, 4 database; connection texts
// user, password, database, host, port. The owner's ten folders take the server text and the
// owner id; the server's three (databases, groups, users) store nothing.
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreePostgreSQLRoot", .nElementType = 600, .nMultiSelectCommands = 516,
    .bFolder = TRUE, .nLabel = 949, .labelParts = {{0}, {4}, {2, ATreeNodeRow::kUpperCase}}, .nIconId = 876,
    .nImage = 132, .nParameters = 5, .nRequiredParameters = 4, .nSecretParameter = 3,
    .root = {.nUnconnectedIconId = 878, .nUnconnectedImage = 138, .nReconnectedImage = 134,
             .anConnectionTexts = {2, 3, 4, 0, 1}, .pfnNewLogin = ATreeNodeRow::NewLogin<APostgreSQLLoginDlg>,
             .pfnConnect = Connect},
    .folders = {.apszClasses = {"ATreePostgreSQLAggregateRoot", "ATreePostgreSQLFunctionRoot",
                                "ATreePostgreSQLLanguageRoot", "ATreePostgreSQLOperatorRoot",
                                "ATreePostgreSQLSequenceRoot", "ATreePostgreSQLTableRoot", "ATreePostgreSQLIndexRoot",
                                "ATreePostgreSQLTriggerRoot", "ATreePostgreSQLTypeRoot", "ATreePostgreSQLViewRoot",
                                "ATreePostgreSQLDatabaseRoot", "ATreePostgreSQLUsergroupRoot",
                                "ATreePostgreSQLUserRoot"},
                .parameters = {Row::Value(0), Row::Value(1)}, .bUpToOwnCount = TRUE},
    .commands = {.menu = {{32852, 0, ATreeNodeRow::kNeedsConnection}, {32925, 1336, ATreeNodeRow::kOnlyUnconnected},
                          {1159, 1337, ATreeNodeRow::kOnlyUnconnected}},
                 .focusConnected = {32852}, .focusUnconnected = {32925}},
    .bExpandOnDoubleClick = TRUE,
    .hooks = {.pfnExpand = ATreePostgreSQLRoot::ReadOwnerThenExpand}};
// clang-format on
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLRoot, kRow)

BOOL ATreePostgreSQLRoot::PrepareRoot(AWorkTree*, ATreeElement*)
{
    m_strOwnerId = ReadOwnerId();
    return TRUE;
}

int ATreePostgreSQLRoot::Connect()
{
    if (!ATreePostgreSQLElement::Connect())
        return 0;
    m_strOwnerId = ReadOwnerId();
    return TRUE;
}

CString ATreePostgreSQLRoot::ReadOwnerId()
{
    if (dynamic_cast<APostgreSQLConnection*>(GetConnection()) == nullptr)
        return CString();
    CString owner, error;
    const int nRead = ReadCatalogue(
        ATreeRead::Lookup, "SELECT datdba FROM pg_database WHERE datname = current_database()", 1,
        AStatementRunner::TakeEscapeKey,
        [&owner](const CatalogueRow& row)
        {
            if (!row.empty())
                owner = row[0];
            return false;
        },
        error);
    if (nRead == kReadFailed && !error.IsEmpty())
        AConnectionServices::ShowError(error);
    return Number(owner);
}

CString ATreePostgreSQLRoot::RowValue(int nValue)
{
    if (nValue == 1)
        return m_strOwnerId;
    AConnection* pConnection = GetConnection();
    return nValue == 0 && pConnection ? *pConnection->GetServerText() : CString();
}

void ATreePostgreSQLRoot::ReadOwnerThenExpand(ATreeElement& node)
{
    auto& root = static_cast<ATreePostgreSQLRoot&>(node);
    if (root.m_strOwnerId.IsEmpty() && root.GetConnection() && !root.GetChildrenLoaded())
        root.m_strOwnerId = root.ReadOwnerId();
    root.ExpandFolders();
}
