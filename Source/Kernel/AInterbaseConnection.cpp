// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: the InterBase connection. Loads the Firebird client by path, resolves its
// entry points by name, attaches in UTF-8, and keeps the transaction its cursors share.
#include "Kernel/AInterbaseConnection.h"

#include "Connection/AConnectionServices.h"
#include "Kernel/AInterbaseClient.h"

#include "core/Modules.h"
#include "core/Registry.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <type_traits>
#include <vector>

static_assert(std::is_same_v<ISC_STATUS, long>, "the status vector is kept as long");
static_assert(std::is_same_v<FB_API_HANDLE, unsigned int>, "handles are kept as unsigned int");

namespace
{
const char kDefaultLibrary[] = "libfbclient.so.2";

// One database of a transaction start: the client's transaction-existence block.
struct TransactionBlock
{
    isc_db_handle* db_ptr;
    long tpb_len;
    const char* tpb_ptr;
};

// Appends one item of a parameter block: the code, one length byte and the text cut to nMax.
void AddItem(std::string& block, char code, const CString& text, int nMax)
{
    const int n = text.GetLength() < nMax ? text.GetLength() : nMax;
    block += code;
    block += static_cast<char>(n);
    block.append(static_cast<LPCTSTR>(text), static_cast<size_t>(n));
}

// How long the end of the process waits for a client to close its attachments and stop the
// embedded engine's threads (milliseconds). The client's own end waits ten seconds, which a loaded
// machine can exceed; the engine's threads then ran on while the process was taken down.
const unsigned int kShutdownWaitMs = 60000;

// The shutdown entries of the client libraries that have attached in this process.
struct ClientShutdowns
{
    std::mutex lock;
    std::vector<decltype(&::fb_shutdown)> entries;
};

ClientShutdowns& AllShutdowns()
{
    static ClientShutdowns shutdowns;
    return shutdowns;
}

// At the end of the process: every client that attached is shut down, so that no thread of the
// embedded engine still runs while the process is taken down. Not done when the last connection
// closes: a client that was shut down serves no later attachment. Registered after the first
// attachment, so that it runs before anything the client set up for itself is taken down (and the
// table, made before it, still exists); the client libraries stay loaded until then.
void ShutDownAtExit()
{
    std::vector<decltype(&::fb_shutdown)> entries;
    {
        ClientShutdowns& all = AllShutdowns();
        std::lock_guard<std::mutex> guard(all.lock);
        entries.swap(all.entries);
    }
    for (const auto shutdown : entries)
        shutdown(kShutdownWaitMs, fb_shutrsn_app_stopped);
}

// The client catches SIGINT and SIGTERM itself: its handler shuts every attachment of the process
// down from a thread of its own. The program ends its sessions on those signals the orderly way
// (every transaction ended, then the attachment detached, on the user-interface thread); the two
// raced, and the program's commits and detaches met attachments already gone. A shutdown for a
// signal is refused here; the one at the end of the process still runs.
int RefuseSignalShutdown(const int nReason, const int, void*)
{
    return nReason == fb_shutrsn_signal ? 1 : 0;
}

// Registers the refusal with the client (once per library).
void RefuseSignalShutdowns(decltype(&::fb_shutdown_callback) callback)
{
    if (!callback)
        return;
    static std::mutex lock;
    static std::vector<decltype(&::fb_shutdown_callback)> registered;
    std::lock_guard<std::mutex> guard(lock);
    if (std::find(registered.begin(), registered.end(), callback) != registered.end())
        return;
    ISC_STATUS status[ISC_STATUS_LENGTH] = {};
    if (callback(status, RefuseSignalShutdown, fb_shut_confirmation, nullptr) == 0)
        registered.push_back(callback);
}

// Counts the client in for the shutdown at the end of the process (once per library).
void ShutDownAtExit(decltype(&::fb_shutdown) shutdown)
{
    if (!shutdown)
        return;
    ClientShutdowns& all = AllShutdowns();
    std::lock_guard<std::mutex> guard(all.lock);
    static const bool bRegistered = std::atexit(ShutDownAtExit) == 0;
    (void)bRegistered;
    if (std::find(all.entries.begin(), all.entries.end(), shutdown) == all.entries.end())
        all.entries.push_back(shutdown);
}
} // namespace

AInterbaseConnection::AInterbaseConnection(LPCTSTR pszLibraryPath)
{
    m_nKind = DBKIND_INTERBASE;
    m_strEngineName = "Interbase";
    SetRootKind(500);
    SetSyntaxType(5);
    SetIconId(874);
    SetImageIndex(91);
    m_hLibrary = LoadResolvedClientLibrary(
        pszLibraryPath, "InterbaseLibraryPath", kDefaultLibrary,
        "Could not load function in library.\nPerhaps this is the wrong DLL for Interbase access.");
}

AInterbaseConnection::~AInterbaseConnection()
{
    // Open work is committed and the attachment detached; disconnect shows what failed.
    if (m_bConnected)
        disconnect();
    // The client library stays loaded for the program's life; the end of the process shuts down
    // the embedded engine's threads.
}

int AInterbaseConnection::PrepareDynamicFunctions(HMODULE hModule)
{
    auto client = std::make_unique<AInterbaseClient>();
    AInterbaseClient& c = *client;
    const bool all = ResolveEntry(hModule, "isc_attach_database", c.attach_database) &&
                     ResolveEntry(hModule, "isc_detach_database", c.detach_database) &&
                     ResolveEntry(hModule, "isc_start_multiple", c.start_multiple) &&
                     ResolveEntry(hModule, "isc_commit_transaction", c.commit_transaction) &&
                     ResolveEntry(hModule, "isc_rollback_transaction", c.rollback_transaction) &&
                     ResolveEntry(hModule, "fb_interpret", c.interpret) &&
                     ResolveEntry(hModule, "isc_vax_integer", c.vax_integer) &&
                     ResolveEntry(hModule, "isc_dsql_allocate_statement", c.dsql_allocate_statement) &&
                     ResolveEntry(hModule, "isc_dsql_prepare", c.dsql_prepare) &&
                     ResolveEntry(hModule, "isc_dsql_describe", c.dsql_describe) &&
                     ResolveEntry(hModule, "isc_dsql_describe_bind", c.dsql_describe_bind) &&
                     ResolveEntry(hModule, "isc_dsql_execute", c.dsql_execute) &&
                     ResolveEntry(hModule, "isc_dsql_execute_immediate", c.dsql_execute_immediate) &&
                     ResolveEntry(hModule, "isc_dsql_fetch", c.dsql_fetch) &&
                     ResolveEntry(hModule, "isc_dsql_free_statement", c.dsql_free_statement) &&
                     ResolveEntry(hModule, "isc_dsql_set_cursor_name", c.dsql_set_cursor_name) &&
                     ResolveEntry(hModule, "isc_dsql_sql_info", c.dsql_sql_info) &&
                     ResolveEntry(hModule, "isc_decode_timestamp", c.decode_timestamp) &&
                     ResolveEntry(hModule, "isc_decode_sql_date", c.decode_sql_date) &&
                     ResolveEntry(hModule, "isc_decode_sql_time", c.decode_sql_time);
    if (all)
    {
        ResolveEntry(hModule, "fb_cancel_operation", c.cancel_operation);
        ResolveEntry(hModule, "fb_shutdown", c.shutdown);
        ResolveEntry(hModule, "fb_shutdown_callback", c.shutdown_callback);
        // The client's signal handlers are in place from its loading on.
        RefuseSignalShutdowns(c.shutdown_callback);
    }
    return TakeResolvedClient(all, std::move(client), m_pClient, hModule);
}

bool AInterbaseConnection::CanCancel() const
{
    return m_pClient && m_pClient->cancel_operation;
}

bool AInterbaseConnection::CancelRunningStatement()
{
    isc_db_handle hDatabase = m_hDatabase;
    if (!m_pClient || !m_pClient->cancel_operation || hDatabase == 0)
        return false;
    // The client allows this call beside the thread that waits in a request of the attachment;
    // its own status vector keeps the connection's error text as it is.
    ISC_STATUS status[ISC_STATUS_LENGTH] = {};
    return m_pClient->cancel_operation(status, &hDatabase, fb_cancel_raise) == 0;
}

void AInterbaseConnection::Trace(LPCTSTR text)
{
    AConnectionServices::Trace(CString("AInterbaseConnection::connect -> ") + text);
}

int AInterbaseConnection::connect(CString* pUser, CString* pPassword, CString* pDatabase, CString* pRole,
                                  int bShowErrors)
{
    if (m_bConnected)
        return 0;
    const CString role = pRole ? *pRole : CString();
    return Attach(pUser ? *pUser : CString(), pPassword ? *pPassword : CString(),
                  pDatabase ? *pDatabase : CString(), &role, bShowErrors);
}

int AInterbaseConnection::connect(CString* pUser, CString* pPassword, CString* pDatabase, int bShowErrors)
{
    if (m_bConnected)
        return 0;
    return Attach(pUser ? *pUser : CString(), pPassword ? *pPassword : CString(),
                  pDatabase ? *pDatabase : CString(), nullptr, bShowErrors);
}

int AInterbaseConnection::Attach(const CString& user, const CString& password, const CString& database,
                                 const CString* pRole, int bShowErrors)
{
    if (!m_bLibraryUsable || !m_bEntryPoints || !m_pClient)
        return 0;
    const bool withRole = pRole != nullptr;
    if (withRole)
        Trace("Enter conection routine");
    m_hDatabase = 0;
    const CString db = database.Left(127);
    if (withRole)
        Trace("Parameter copied");
    m_strUser = user;
    m_strServer = database;
    m_strThird.Empty();

    std::string dpb(1, static_cast<char>(isc_dpb_version1));
    AddItem(dpb, isc_dpb_user_name, user, 31);
    AddItem(dpb, isc_dpb_password, password, 31);
    if (withRole)
        AddItem(dpb, isc_dpb_sql_role_name, *pRole, 127);
    // Every string of the program is UTF-8, whatever the database's own character set.
    AddItem(dpb, isc_dpb_lc_ctype, "UTF8", 31);

    if (withRole)
        Trace("Now connect to database");
    m_nLastStatus = static_cast<int>(m_pClient->attach_database(m_status, 0, db, &m_hDatabase,
                                                                static_cast<short>(dpb.size()), dpb.data()));
    // An attachment, even a refused one, may have started the embedded engine. Registered after
    // the client's first attachment has set up its own end, so that the shutdown runs before it.
    ShutDownAtExit(m_pClient->shutdown);
    if (m_nLastStatus != 0)
    {
        m_bShowErrors = bShowErrors;
        ShowError(bShowErrors);
        m_hDatabase = 0;
        if (withRole)
            Trace("Error during connect");
        return 0;
    }
    if (withRole)
        Trace("OK !");

    if (withRole)
    {
        Trace("Start transaction manager");
        m_tpb = std::string{isc_tpb_version3,       isc_tpb_autocommit,  isc_tpb_write,
                            isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_wait};
    }
    else
        m_tpb.clear();
    m_hTransaction = 0;
    if (EnsureTransaction() != 0)
    {
        m_bShowErrors = bShowErrors;
        ShowError(bShowErrors);
        m_bTransaction = 0;
        if (withRole)
            Trace("Error starting TM");
        m_pClient->detach_database(m_status, &m_hDatabase);
        m_hDatabase = 0;
        return 0;
    }
    m_bTransaction = 1;
    if (withRole)
        Trace("TM started");
    m_bConnected = 1;
    m_strLoginUser = user;
    m_strPassword = password;
    m_strDatabase = database;
    m_strRole = withRole ? *pRole : CString();
    if (withRole)
        Trace("End of routine");
    return m_bConnected;
}

int AInterbaseConnection::EnsureTransaction()
{
    if (m_hTransaction || !m_pClient || !m_hDatabase)
        return m_hTransaction ? 0 : 1;
    TransactionBlock teb;
    teb.db_ptr = &m_hDatabase;
    teb.tpb_len = static_cast<long>(m_tpb.size());
    teb.tpb_ptr = m_tpb.empty() ? nullptr : m_tpb.data();
    m_nLastStatus = static_cast<int>(m_pClient->start_multiple(m_status, &m_hTransaction, 1, &teb));
    if (m_nLastStatus != 0)
        m_hTransaction = 0;
    return m_nLastStatus;
}

int AInterbaseConnection::CommitTransaction()
{
    if (!m_hTransaction || !m_pClient)
        return 0;
    m_nLastStatus = static_cast<int>(m_pClient->commit_transaction(m_status, &m_hTransaction));
    return m_nLastStatus;
}

BOOL AInterbaseConnection::CommitBeforeRead(CString& strError)
{
    if (CommitTransaction() == 0)
        return TRUE;
    strError = GetErrorText();
    return FALSE;
}

int AInterbaseConnection::EndTransaction(bool bCommit)
{
    if (!m_hTransaction || !m_pClient)
        return 1;
    m_nLastStatus = static_cast<int>(bCommit ? m_pClient->commit_transaction(m_status, &m_hTransaction)
                                             : m_pClient->rollback_transaction(m_status, &m_hTransaction));
    if (m_nLastStatus != 0)
    {
        ShowError(1);
        return 0;
    }
    return 1;
}

int AInterbaseConnection::Commit()
{
    return EndTransaction(true);
}

int AInterbaseConnection::Rollback()
{
    return EndTransaction(false);
}

int AInterbaseConnection::disconnect()
{
    if (!m_bConnected || !m_pClient)
        return 0;
    // Open work is committed, as the connection's users expect of ending a session.
    if (m_hTransaction && CommitTransaction() != 0)
    {
        m_hTransaction = 0;
        ShowError(1);
    }
    m_nLastStatus = static_cast<int>(m_pClient->detach_database(m_status, &m_hDatabase));
    const int nDetached = m_nLastStatus == 0 ? 1 : 0;
    if (!nDetached)
        ShowError(1);
    // The session is ended once: after a refused detach (an attachment that has gone, most
    // often) a second try would only repeat the error.
    m_hDatabase = 0;
    m_hTransaction = 0;
    m_bConnected = 0;
    return nDetached;
}

void AInterbaseConnection::display_error()
{
    ShowError(1);
}

int AInterbaseConnection::CheckBusy()
{
    const int busy = GetBusy();
    if (busy != BUSY_HELD && busy != BUSY_EXECUTING)
        return 0;
    AConnectionServices::ShowInformation(AConnectionServices::LoadText(IDS_INTERBASE_BUSY));
    return 1;
}

AConnection* AInterbaseConnection::clone(AConnection* pSource)
{
    auto* source = pSource ? dynamic_cast<AInterbaseConnection*>(pSource) : this;
    if (!source)
        source = this;
    auto* pClone = new AInterbaseConnection(source->m_strLibraryPath);
    const int connected =
        source->m_strRole.IsEmpty()
            ? pClone->connect(&source->m_strLoginUser, &source->m_strPassword, &source->m_strDatabase, 1)
            : pClone->connect(&source->m_strLoginUser, &source->m_strPassword, &source->m_strDatabase,
                              &source->m_strRole, 1);
    if (connected)
    {
        pClone->m_bLocal = source->m_bLocal;
        pClone->m_strServerName = source->m_strServerName;
    }
    return pClone;
}

CString AInterbaseConnection::GetErrorText()
{
    if (m_status[0] == 1 && m_status[1] != 0 && m_pClient)
    {
        CString text;
        char message[512];
        const ISC_STATUS* pVector = m_status;
        bool first = true;
        while (m_pClient->interpret(message, sizeof message, &pVector) > 0)
        {
            if (!first)
                text += "\n: ";
            text += message;
            first = false;
        }
        m_strErrorText = text;
    }
    return m_strErrorText;
}

void AInterbaseConnection::ShowError(int bShow)
{
    if (!bShow || !(m_status[0] == 1 && m_status[1] != 0))
        return;
    const CString text = GetErrorText();
    if (m_bShowErrors)
        AConnectionServices::ShowError(text);
}

void AInterbaseConnection::ShowStatus(const long* pStatus, int bShow)
{
    for (int i = 0; i < 20; ++i)
        m_status[i] = pStatus[i];
    m_status[0] = 1;
    ShowError(bShow);
}

void AInterbaseConnection::ShowText(const CString& text)
{
    // The status vector no longer holds an error: GetErrorText keeps this text.
    m_status[0] = 1;
    m_status[1] = 0;
    m_strErrorText = text;
    if (m_bShowErrors)
        AConnectionServices::ShowError(text);
}
