// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: the SQL Server connection. Loads DB-Library by path, keeps each session's
// last message in its own record, opens and closes the session.
#include "Kernel/AMSSQLConnection.h"

#include "Connection/AConnectionServices.h"
#include "Kernel/AMSSQLClient.h"
#include "Kernel/AMSSQLCursor.h"

#include <map>
#include <mutex>

namespace
{
const char kDefaultLibrary[] = "libsybdb.so.5";
// DB-Library waits this long for a server to answer a login; statements have no time limit.
constexpr int kLoginSeconds = 5;

std::mutex& RecordMutex()
{
    static std::mutex mutex;
    return mutex;
}
std::map<void*, AMSSQLMessageRecord>& Records()
{
    static std::map<void*, AMSSQLMessageRecord> records;
    return records;
}
// The connection of each open process, for the interrupt check; under RecordMutex.
std::map<void*, const AMSSQLConnection*>& Owners()
{
    static std::map<void*, const AMSSQLConnection*> owners;
    return owners;
}
AMSSQLMessageRecord& ThreadRecord()
{
    thread_local AMSSQLMessageRecord record;
    return record;
}
// While a thread opens a session, DB-Library reports on a process the caller never sees: those
// messages go to the thread's record, which the failed connect then shows.
thread_local bool t_bOpening = false;
// The record of a process; call with the lock held.
AMSSQLMessageRecord& RecordOf(void* pProcess)
{
    return pProcess && !t_bOpening ? Records()[pProcess] : ThreadRecord();
}

// The record cleared: only the count of server errors stays.
AMSSQLMessageRecord ClearedRecord(const AMSSQLMessageRecord& r)
{
    AMSSQLMessageRecord cleared;
    cleared.nServerErrors = r.nServerErrors;
    return cleared;
}

// The highest severity of a server message that is no error (PRINT, informational messages).
constexpr int kInformationSeverity = 10;

CString FormatRecord(const AMSSQLMessageRecord& r, bool bNumberedMessage)
{
    CString text;
    if (r.bError)
    {
        if (r.bSystemError)
            text.Format("No: %i - %s %s", r.nErrorNumber, (LPCTSTR)r.strSpare, (LPCTSTR)r.strSystemError);
        if (r.bClientError)
            text.Format("No: %i - %s", r.nErrorNumber, (LPCTSTR)r.strClientError);
        return text;
    }
    if (!r.bMessage)
        return text;
    if (bNumberedMessage)
        text.Format("No: %i ", r.nErrorNumber);
    text += r.strMessage;
    if (r.bServer)
        text += "\nServer : " + r.strServer;
    if (r.bProcedure)
        text += "\nProcedure : " + r.strProcedure;
    return text;
}
} // namespace

AMSSQLConnection::AMSSQLConnection(LPCTSTR pszLibraryPath)
{
    m_nKind = DBKIND_MSSQL;
    m_strEngineName = "MSSQL Server";
    SetRootKind(700);
    SetSyntaxType(8);
    SetIconId(981);
    SetImageIndex(145);
    m_hLibrary = LoadResolvedClientLibrary(
        pszLibraryPath, "MSSQLLibraryPath", kDefaultLibrary,
        "Could not load function in library.\nPerhaps this is the wrong DLL for MSSQL access.");
}

AMSSQLConnection::~AMSSQLConnection()
{
    // A describe helper started on this connection ends before the connection goes.
    AConnectionServices::StopWorkers(this);
    if (m_bConnected)
        disconnect();
}

int AMSSQLConnection::PrepareDynamicFunctions(HMODULE hModule)
{
    auto client = std::make_unique<AMSSQLClient>();
    AMSSQLClient& c = *client;
    const bool all =
        ResolveEntry(hModule, "dberrhandle", c.errhandle) &&
        ResolveEntry(hModule, "dbmsghandle", c.msghandle) && ResolveEntry(hModule, "dbinit", c.init) &&
        ResolveEntry(hModule, "dbsetlogintime", c.setlogintime) &&
        ResolveEntry(hModule, "dblogin", c.login) && ResolveEntry(hModule, "dbsetlname", c.setlname) &&
        ResolveEntry(hModule, "dbsetlbool", c.setlbool) &&
        ResolveEntry(hModule, "dbloginfree", c.loginfree) && ResolveEntry(hModule, "dbopen", c.open) &&
        ResolveEntry(hModule, "dbclose", c.close) && ResolveEntry(hModule, "dbdead", c.dead) &&
        ResolveEntry(hModule, "dbcmd", c.cmd) && ResolveEntry(hModule, "dbsqlexec", c.sqlexec) &&
        ResolveEntry(hModule, "dbresults", c.results) && ResolveEntry(hModule, "dbcanquery", c.canquery) &&
        ResolveEntry(hModule, "dbcancel", c.cancel) &&
        ResolveEntry(hModule, "dbsetinterrupt", c.setinterrupt) &&
        ResolveEntry(hModule, "dbnumcols", c.numcols) &&
        ResolveEntry(hModule, "dbnumcompute", c.numcompute) &&
        ResolveEntry(hModule, "dbcolname", c.colname) && ResolveEntry(hModule, "dbcoltype", c.coltype) &&
        ResolveEntry(hModule, "dbcollen", c.collen) && ResolveEntry(hModule, "dbnextrow", c.nextrow) &&
        ResolveEntry(hModule, "dbdata", c.data) && ResolveEntry(hModule, "dbdatlen", c.datlen) &&
        ResolveEntry(hModule, "dbadata", c.adata) && ResolveEntry(hModule, "dbadlen", c.adlen) &&
        ResolveEntry(hModule, "dbalttype", c.alttype) && ResolveEntry(hModule, "dbnumalts", c.numalts) &&
        ResolveEntry(hModule, "dbconvert", c.convert);
    return TakeResolvedClient(all, std::move(client), m_pClient, hModule);
}

void AMSSQLConnection::InstallHandlers() const
{
    if (!m_pClient)
        return;
    m_pClient->errhandle(&AMSSQLConnection::ErrorHandler);
    m_pClient->msghandle(&AMSSQLConnection::MessageHandler);
}

int AMSSQLConnection::connect(CString* pServer, CString* pUser, CString* pPassword, int bIntegratedSecurity)
{
    if (m_bConnected)
        return 0;
    m_bIntegratedSecurity = bIntegratedSecurity;
    if (!m_bLibraryUsable || !m_bEntryPoints || !m_pClient)
        return 1;
    InstallHandlers();
    const AMSSQLClient& c = *m_pClient;
    if (c.init() != AMSSQLClient::kSucceed)
    {
        {
            std::lock_guard<std::mutex> lock(RecordMutex());
            AMSSQLMessageRecord& r = RecordOf(nullptr);
            r.strMessage = "Library konnte nicht geladen werden!";
            r.bMessage = true;
        }
        ShowError("");
        return 1;
    }
    InstallHandlers(); // dbinit puts DB-Library's own handlers back, which end the program
    c.setlogintime(kLoginSeconds);
    void* pLogin = c.login();
    if (!pLogin)
        return 1;
    if (bIntegratedSecurity)
        c.setlbool(pLogin, 1, AMSSQLClient::kSetNetworkAuth);
    c.setlname(pLogin, *pUser, AMSSQLClient::kSetUser);
    c.setlname(pLogin, *pPassword, AMSSQLClient::kSetPassword);
    c.setlname(pLogin, "TarvikSQL", AMSSQLClient::kSetApplication);
    ClearRecord(nullptr);
    t_bOpening = true;
    m_pProcess = c.open(pLogin, *pServer);
    t_bOpening = false;
    c.loginfree(pLogin); // it holds the password
    m_bConnected = m_pProcess != nullptr;
    m_strServerName = *pServer;
    m_strLoginUser = *pUser;
    m_strUser = *pUser;
    m_strServer = *pServer;
    m_strThird.Empty();
    m_strPassword = m_bConnected ? *pPassword : CString();
    if (m_bConnected)
    {
        {
            std::lock_guard<std::mutex> lock(RecordMutex());
            Owners()[m_pProcess] = this;
        }
        // A stop breaks a statement off on the thread that waits for it, never from another one:
        // two threads must not read one process's stream.
        m_bCancelRequested.store(false);
        c.setinterrupt(m_pProcess, &AMSSQLConnection::CheckInterrupt, &AMSSQLConnection::HandleInterrupt);
    }
    return m_bConnected ? 0 : 1;
}

bool AMSSQLConnection::CancelRunningStatement()
{
    if (!m_pClient || !m_pProcess || !m_bConnected)
        return false;
    m_bCancelRequested.store(true);
    return true;
}

void AMSSQLConnection::ClearCancelRequest()
{
    m_bCancelRequested.store(false);
}

int AMSSQLConnection::CheckInterrupt(void* pProcess)
{
    std::lock_guard<std::mutex> lock(RecordMutex());
    auto it = Owners().find(pProcess);
    return it != Owners().end() && it->second->IsCancelRequested() ? 1 : 0;
}

int AMSSQLConnection::HandleInterrupt(void*)
{
    // The library sends the server its cancel and ends the wait, on the waiting thread.
    return AMSSQLClient::kCancel;
}

int AMSSQLConnection::disconnect()
{
    if (!m_bConnected)
        return 0;
    m_pClient->close(m_pProcess);
    ClearRecord(m_pProcess);
    {
        std::lock_guard<std::mutex> lock(RecordMutex());
        Records().erase(m_pProcess);
        Owners().erase(m_pProcess);
    }
    m_pProcess = nullptr;
    m_bConnected = 0;
    return 1;
}

AConnection* AMSSQLConnection::clone(AConnection* pSource)
{
    auto* pFrom = dynamic_cast<AMSSQLConnection*>(pSource);
    if (!pFrom)
        return nullptr;
    auto* pNew = new AMSSQLConnection(m_strLibraryPath);
    CString server = m_strServerName, user = m_strLoginUser, password = m_strPassword;
    if (pNew->connect(&server, &user, &password, pFrom->IsIntegratedSecurity()) != 0)
        pNew->ShowError("");
    return pNew;
}

int AMSSQLConnection::CheckBusy()
{
    if (GetBusy() != BUSY_EXECUTING)
        return 0;
    AConnectionServices::ShowInformation(AConnectionServices::LoadText(IDS_MSSQL_BUSY));
    return 1;
}

int AMSSQLConnection::EndTransaction(LPCTSTR pszStatement)
{
    CString statement(pszStatement);
    AMSSQLCursor cursor(this, &statement, 0, 0);
    if (cursor.execute(0) != 0)
    {
        cursor.display_error();
        cursor.close();
        return 0;
    }
    cursor.close();
    return 1;
}

int AMSSQLConnection::Commit()
{
    return EndTransaction("commit");
}

int AMSSQLConnection::Rollback()
{
    return EndTransaction("rollback");
}

void AMSSQLConnection::ShowError(LPCTSTR pszText)
{
    CString text(pszText);
    if (text.IsEmpty())
    {
        const AMSSQLMessageRecord r = TakeRecord(m_bConnected ? m_pProcess : nullptr);
        text = FormatRecord(r, false);
        if (text.IsEmpty())
            return;
    }
    AConnectionServices::ShowError(text);
}

CString AMSSQLConnection::GetLastMessageText()
{
    const AMSSQLMessageRecord r = PeekRecord(m_pProcess);
    if (r.bError)
    {
        ClearRecord(m_pProcess);
        if (!r.bSystemError)
            return CString();
        return r.strSystemError + " : ";
    }
    if (r.bMessage)
    {
        ClearRecord(m_pProcess);
        return r.strMessage;
    }
    return CString();
}

void AMSSQLConnection::ShowLastMessage()
{
    CString text = GetLastMessageText();
    if (!text.IsEmpty())
        AConnectionServices::WriteOutputText(text);
}

BOOL AMSSQLConnection::UseDatabase(LPCTSTR pszDatabase, CString* pError)
{
    CString name(pszDatabase);
    name.Replace("]", "]]");
    CString statement = "USE [" + name + "]";
    const bool bHeld = GetBusy() == BUSY_HELD;
    AMSSQLCursor cursor(this, &statement, 0, 0);
    const BOOL bSwitched = cursor.GetStatus() && cursor.execute(0) == 0;
    if (!bSwitched && pError)
        *pError = *cursor.GetErrorText();
    cursor.close();
    // The execute marked a held session executing; the run holding it goes on.
    if (bHeld)
        ChangeBusy(BUSY_EXECUTING, BUSY_HELD);
    return bSwitched;
}

AMSSQLMessageRecord AMSSQLConnection::TakeRecord(void* pProcess)
{
    std::lock_guard<std::mutex> lock(RecordMutex());
    AMSSQLMessageRecord& r = RecordOf(pProcess);
    AMSSQLMessageRecord copy = r;
    r = ClearedRecord(r);
    return copy;
}

AMSSQLMessageRecord AMSSQLConnection::PeekRecord(void* pProcess)
{
    std::lock_guard<std::mutex> lock(RecordMutex());
    return RecordOf(pProcess);
}

unsigned AMSSQLConnection::GetServerErrorCount(void* pProcess)
{
    std::lock_guard<std::mutex> lock(RecordMutex());
    return RecordOf(pProcess).nServerErrors;
}

void AMSSQLConnection::ClearRecord(void* pProcess)
{
    std::lock_guard<std::mutex> lock(RecordMutex());
    AMSSQLMessageRecord& r = RecordOf(pProcess);
    r = ClearedRecord(r);
}

int AMSSQLConnection::ErrorHandler(void* pProcess, int severity, int dberr, int oserr, char* dberrstr,
                                   char* oserrstr)
{
    {
        std::lock_guard<std::mutex> lock(RecordMutex());
        AMSSQLMessageRecord& r = RecordOf(pProcess);
        r.bError = true;
        if (oserr != -1 && oserr != 0)
        {
            r.bSystemError = true;
            r.nErrorNumber = dberr;
            r.nErrorCode = dberr;
            r.nSeverity = severity;
            CString text(dberrstr ? dberrstr : "");
            r.strSystemError = (text.IsEmpty() ? CString() : text) + "\n" + CString(oserrstr ? oserrstr : "");
        }
        if (dberr != -1)
        {
            r.bClientError = true;
            r.strClientError = dberrstr ? dberrstr : "";
            r.nErrorCode = oserr;
            r.nSeverity = severity;
            r.nErrorNumber = dberr;
        }
    }
    // A wait broken off by a stop is reported as a timeout: cancelling the query keeps the
    // session (a plain cancel would close it).
    if (dberr == AMSSQLClient::kTimeoutError)
        return AMSSQLClient::kTimeout;
    // Never INT_EXIT: FreeTDS ends the whole program on it. Cancelling fails the call instead,
    // also for a session that is gone or was never opened.
    return AMSSQLClient::kCancel;
}

int AMSSQLConnection::MessageHandler(void* pProcess, std::int32_t msgno, int, int severity, char* text,
                                     char* server, char* procedure, int line)
{
    CString output;
    {
        std::lock_guard<std::mutex> lock(RecordMutex());
        AMSSQLMessageRecord& r = RecordOf(pProcess);
        if (severity > kInformationSeverity)
            ++r.nServerErrors;
        r.bMessage = true;
        r.nErrorNumber = msgno;
        if (text)
            r.strMessage = text;
        if (server && *server)
        {
            r.bServer = true;
            r.strServer = server;
        }
        if (!procedure || !*procedure)
            return 0;
        output = r.strMessage;
        r = ClearedRecord(r);
        (void)line;
    }
    AConnectionServices::WriteOutputText(output);
    return 0;
}

void AMSSQLConnection::ShowObjectDescription(AConnection* pConnection, CString* pSchema, CString* pObject,
                                             int x, int y, CWnd* pParent)
{
    // The names keep their spelling: a server that tells names by case knows them only so.
    // The worker deletes itself when it ends; the pointer is only remembered, never used.
    m_pDescribeThread = AConnectionServices::ShowObjectDescription(
        pConnection, pSchema ? *pSchema : CString(), pObject ? *pObject : CString(), x, y, pParent);
}
