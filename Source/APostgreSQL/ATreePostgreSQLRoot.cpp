// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLRoot — its row of the node kit, owner id, folders and connect.
#include "APostgreSQL/ATreePostgreSQLRoot.h"

#include "AClassRegistrar.h"
#include "APostgreSQL/APostgreSQLLoginDlg.h"
#include "APostgreSQL/ATreePostgreSQLAggregateRoot.h"
#include "APostgreSQL/ATreePostgreSQLDatabaseRoot.h"
#include "APostgreSQL/ATreePostgreSQLFunctionRoot.h"
#include "APostgreSQL/ATreePostgreSQLIndexRoot.h"
#include "APostgreSQL/ATreePostgreSQLLanguageRoot.h"
#include "APostgreSQL/ATreePostgreSQLOperatorRoot.h"
#include "APostgreSQL/ATreePostgreSQLSequenceRoot.h"
#include "APostgreSQL/ATreePostgreSQLTableRoot.h"
#include "APostgreSQL/ATreePostgreSQLTriggerRoot.h"
#include "APostgreSQL/ATreePostgreSQLTypeRoot.h"
#include "APostgreSQL/ATreePostgreSQLUserRoot.h"
#include "APostgreSQL/ATreePostgreSQLUsergroupRoot.h"
#include "APostgreSQL/ATreePostgreSQLViewRoot.h"
#include "Connection/AConnection.h"
#include "Connection/AConnectionServices.h"
#include "Kernel/APostgreSQLConnection.h"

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
// user, password, database, host, port. The folders are made by OnExpanding (with schema and
// owner id); the row names them for what the kit reads of a node with folders.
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
                                "ATreePostgreSQLUserRoot"}},
    .commands = {.menu = {{32852, 0, ATreeNodeRow::kNeedsConnection}, {32925, 1336, ATreeNodeRow::kOnlyUnconnected},
                          {1159, 1337, ATreeNodeRow::kOnlyUnconnected}},
                 .focusConnected = {32852}, .focusUnconnected = {32925}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLRoot::ATreePostgreSQLRoot(const CString* pHost, const CString* pPort, const CString* pUser,
                                         const CString* pPassword, const CString* pDatabase)
{
    InitializeNode(kRow, {pHost, pPort, pUser, pPassword, pDatabase});
}

BOOL ATreePostgreSQLRoot::PrepareRoot(AWorkTree*, ATreeElement*)
{
    m_strOwnerId = ReadOwnerId(GetConnection());
    return TRUE;
}

int ATreePostgreSQLRoot::Connect()
{
    if (!ATreePostgreSQLElement::Connect())
        return 0;
    m_strOwnerId = ReadOwnerId(GetConnection());
    return TRUE;
}

CString ATreePostgreSQLRoot::ReadOwnerId(AConnection* pConnection)
{
    if (dynamic_cast<APostgreSQLConnection*>(pConnection) == nullptr)
        return CString();
    CString owner, error;
    const int nRead = ReadCatalogue(
        pConnection, "SELECT datdba FROM pg_database WHERE datname = current_database()", 1, TakeEscapeKey,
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

void ATreePostgreSQLRoot::OnExpanding()
{
    // A clone restored from a project gets its connection after its insertion.
    if (m_strOwnerId.IsEmpty() && GetConnection() && !GetChildrenLoaded())
        m_strOwnerId = ReadOwnerId(GetConnection());
    ExpandOnce(
        [this](AWorkBarDlg* pWorkBar, ATreeElement* pActive)
        {
            AConnection* pConnection = GetConnection();
            const CString schema = pConnection ? *pConnection->GetServerText() : CString();
            const CString* s = &schema;
            const CString* o = &m_strOwnerId;
            ATreeElement* folders[] = {
                new ATreePostgreSQLAggregateRoot(s, o), new ATreePostgreSQLFunctionRoot(s, o),
                new ATreePostgreSQLLanguageRoot(s, o),  new ATreePostgreSQLOperatorRoot(s, o),
                new ATreePostgreSQLSequenceRoot(s, o),  new ATreePostgreSQLTableRoot(s, o),
                new ATreePostgreSQLIndexRoot(s, o),     new ATreePostgreSQLTriggerRoot(s, o),
                new ATreePostgreSQLTypeRoot(s, o),      new ATreePostgreSQLViewRoot(s, o),
                new ATreePostgreSQLDatabaseRoot(),      new ATreePostgreSQLUsergroupRoot(),
                new ATreePostgreSQLUserRoot()};
            for (ATreeElement* pFolder : folders)
                InsertChild(pFolder, pWorkBar, pActive);
            return TRUE;
        });
}
