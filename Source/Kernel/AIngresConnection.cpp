// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: the Ingres connection. Loads the OpenAPI client by path, resolves its calls
// by name, opens the session and ends its transaction.
#include "Kernel/AIngresConnection.h"

#include "Connection/AConnectionServices.h"
#include "Kernel/AIngresClient.h"
#include "Kernel/AIngresEnvironment.h"

#include "core/WinStyles.h"

namespace
{
const char kDefaultLibrary[] = "libiiapi.so";

// A mutable copy of a text for the client's II_CHAR* members.
CString Text(const CString* pText)
{
    // A null text becomes an empty string, so the data() pointers that connect takes are valid for
    // missing arguments too.
    return pText ? *pText : CString();
}
} // namespace

AIngresConnection::AIngresConnection(LPCTSTR pszLibraryPath)
{
    m_nKind = DBKIND_INGRES;
    m_strEngineName = "INGRES";
    SetRootKind(900);
    SetSyntaxType(28);
    SetIconId(5336);
    SetImageIndex(183);
    m_hLibrary = LoadResolvedClientLibrary(
        pszLibraryPath, "IngresLibraryPath", kDefaultLibrary,
        "Could not load function in library.\nPerhaps this is the wrong DLL for Ingres access.");
}

AIngresConnection::~AIngresConnection()
{
    // A failing disconnect shows its error itself.
    if (m_bConnected)
        disconnect();
}

// Fills a fresh table of entry points. The && chain stops at the first name that does not resolve,
// so one missing function makes the whole result false, and that flag goes to TakeResolvedClient
// together with the table.
int AIngresConnection::PrepareDynamicFunctions(HMODULE hModule)
{
    auto client = std::make_unique<AIngresClient>();
    AIngresClient& c = *client;
    const bool all =
        ResolveEntry(hModule, "IIapi_initialize", c.initialize) &&
        ResolveEntry(hModule, "IIapi_connect", c.connect) && ResolveEntry(hModule, "IIapi_query", c.query) &&
        ResolveEntry(hModule, "IIapi_getDescriptor", c.getDescriptor) &&
        ResolveEntry(hModule, "IIapi_getColumns", c.getColumns) &&
        ResolveEntry(hModule, "IIapi_getQueryInfo", c.getQueryInfo) &&
        ResolveEntry(hModule, "IIapi_close", c.close) && ResolveEntry(hModule, "IIapi_commit", c.commit) &&
        ResolveEntry(hModule, "IIapi_rollback", c.rollback) &&
        ResolveEntry(hModule, "IIapi_abort", c.abort) &&
        ResolveEntry(hModule, "IIapi_getErrorInfo", c.getErrorInfo) &&
        ResolveEntry(hModule, "IIapi_convertData", c.convertData) &&
        ResolveEntry(hModule, "IIapi_wait", c.wait) &&
        ResolveEntry(hModule, "IIapi_releaseEnv", c.releaseEnv) &&
        ResolveEntry(hModule, "IIapi_terminate", c.terminate);
    return TakeResolvedClient(all, std::move(client), m_pClient, hModule);
}

// Takes the library's shared environment, starts the connect call and waits for it. The login
// texts and the connection handle are stored only on success, because clone reads them back to
// open a second session.
int AIngresConnection::connect(CString* pTarget, CString* pUser, CString* pPassword)
{
    if (m_bConnected)
        return 1;
    if (!m_bLibraryUsable || !m_bEntryPoints || !m_pClient)
        return 1;
    // A rollback that failed during an earlier disconnect leaves its handle behind. Clearing it
    // here keeps the new session from running statements in a transaction of the old one, and
    // drops the changed mark with it.
    SetTransactionHandle(nullptr);
    m_hEnvironment = AIngresEnvironment::Acquire(*m_pClient);
    if (!m_hEnvironment)
        return 1;

    // The call is asynchronous and works with raw pointers into these copies, so they must stay
    // alive until WaitForCompletion has returned.
    CString target = Text(pTarget), user = Text(pUser), password = Text(pPassword);
    IIAPI_CONNPARM parm{};
    parm.co_target = target.str().data();
    parm.co_username = user.str().data();
    parm.co_password = password.str().data();
    parm.co_timeout = -1;
    parm.co_type = IIAPI_CT_SQL;
    m_pClient->connect(&parm);
    if (parm.co_genParm.gp_status != IIAPI_ST_SUCCESS && parm.co_genParm.gp_completed)
    {
        // Refused at once.
        m_hError = parm.co_genParm.gp_errorHandle;
        // Acquire has succeeded by now, so each failing path from here on must give the
        // environment up again, otherwise its user count would stay too high.
        LeaveEnvironment();
        return 1;
    }
    const bool bWaited = m_pClient->WaitForCompletion(parm.co_genParm);
    if (!bWaited || parm.co_genParm.gp_errorHandle)
    {
        // Kept for the caller, who shows it (or, while a project loads, does not).
        m_hError = parm.co_genParm.gp_errorHandle;
        LeaveEnvironment();
        return 1;
    }
    m_hConnection = parm.co_connHandle;
    m_strUser = Text(pUser);
    m_strServer = Text(pTarget);
    m_strThird.Empty();
    m_strLoginUser = Text(pUser);
    m_strPassword = Text(pPassword);
    m_strTarget = Text(pTarget);
    m_hError = nullptr;
    m_bConnected = 1;
    return 0;
}

// Ends the open transaction, aborts the session and gives up the environment. When the abort fails
// the handles are dropped all the same and the connection counts as closed, so a second call
// returns 1 without reaching the client.
int AIngresConnection::disconnect()
{
    if (!m_bConnected || !m_pClient)
        return 1;
    // The result is not needed: without a transaction this does nothing, and a failing rollback
    // shows its own error while the abort still goes ahead.
    Rollback();
    IIAPI_ABORTPARM parm{};
    parm.ab_connHandle = m_hConnection;
    m_pClient->abort(&parm);
    const bool bWaited = m_pClient->WaitForCompletion(parm.ab_genParm);
    m_hConnection = nullptr;
    LeaveEnvironment();
    if (!bWaited || parm.ab_genParm.gp_errorHandle)
    {
        m_hError = parm.ab_genParm.gp_errorHandle;
        display_error();
        // The session is gone on our side all the same.
        m_bConnected = 0;
        return 1;
    }
    m_hError = nullptr;
    m_bConnected = 0;
    return 0;
}

void AIngresConnection::LeaveEnvironment()
{
    // m_hEnvironment doubles as the mark that this connection holds a share. It is cleared before
    // Release, so a repeated call cannot give up the share of another connection.
    if (!m_hEnvironment)
        return;
    m_hEnvironment = nullptr;
    AIngresEnvironment::Release(*m_pClient);
}

void AIngresConnection::display_error()
{
    IIAPI_GETEINFOPARM info{};
    info.ge_errorHandle = m_hError;
    // A zeroed block would read as IIAPI_ST_SUCCESS. Presetting IIAPI_ST_NO_DATA makes the case
    // without a handle or client end in the "No error" message.
    info.ge_status = IIAPI_ST_NO_DATA;
    if (m_hError && m_pClient)
        m_pClient->getErrorInfo(&info);
    if (info.ge_status == IIAPI_ST_SUCCESS && info.ge_errorCode != 0)
    {
        CString text;
        text.Format("Ingres error %i - %s", static_cast<int>(info.ge_errorCode),
                    info.ge_message ? info.ge_message : "");
        AConnectionServices::ShowMessage(text, "TarvikSQL Error", MB_ICONERROR);
    }
    else
        AConnectionServices::ShowMessage("No error but error routine called", "Error", MB_OK);
}

int AIngresConnection::CheckBusy()
{
    // The state is read once, since a worker may change it meanwhile. With two reads, a change
    // from BUSY_EXECUTING to BUSY_HELD between the comparisons would pass both and look free.
    const int nBusy = GetBusy();
    if (nBusy != BUSY_HELD && nBusy != BUSY_EXECUTING)
        return 0;
    AConnectionServices::ShowInformation(AConnectionServices::LoadText(IDS_INGRES_BUSY));
    return 1;
}

AConnection* AIngresConnection::clone(AConnection* pSource)
{
    auto* pIngres = dynamic_cast<AIngresConnection*>(pSource);
    // The cast gives null for a null source and also for a connection of another kind.
    if (pIngres == nullptr)
        return nullptr;
    auto* pClone = new AIngresConnection(*pIngres->GetLibraryPath());
    // connect only keeps its error, so it is shown here. The unconnected clone is still returned,
    // and the caller has to ask isConnected.
    if (pClone->connect(pIngres->GetTarget(), pIngres->GetUser(), pIngres->GetPassword()) != 0)
        pClone->display_error();
    return pClone;
}

// Common path of Commit and Rollback: starts the matching call on the session's transaction
// handle, waits, and forgets the handle only when the client reports no error.
int AIngresConnection::EndTransaction(bool bCommit)
{
    if (m_hTransaction == nullptr || !m_pClient)
        return 0;
    IIAPI_GENPARM* pGen;
    // Both blocks live at function level because pGen points into one of them until the wait below
    // has ended.
    IIAPI_COMMITPARM commit{};
    IIAPI_ROLLBACKPARM rollback{};
    if (bCommit)
    {
        commit.cm_tranHandle = m_hTransaction;
        m_pClient->commit(&commit);
        pGen = &commit.cm_genParm;
    }
    else
    {
        rollback.rb_tranHandle = m_hTransaction;
        m_pClient->rollback(&rollback);
        pGen = &rollback.rb_genParm;
    }
    const bool bWaited = m_pClient->WaitForCompletion(*pGen);
    if (!bWaited || pGen->gp_errorHandle)
    {
        // The handle and the changed mark stay as they are after a failure, so the transaction
        // still counts as open and can be ended by a later call. A failed commit is silent here,
        // so its caller must look at the result.
        m_hError = pGen->gp_errorHandle;
        if (!bCommit)
            display_error();
        return 0;
    }
    m_hTransaction = nullptr;
    m_bTransactionChanged = 0;
    m_hError = nullptr;
    return 1;
}

int AIngresConnection::Commit()
{
    return EndTransaction(true);
}

int AIngresConnection::Rollback()
{
    return EndTransaction(false);
}
