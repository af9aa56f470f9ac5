// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SybaseGate: the Sybase connection: loads DB-Library, resolves its entry points, installs the
// process-wide error and message handlers, opens and closes the session.
#include "ASybaseConnection.h"

#include "ADriverFrame.h"
#include "AEntryPointResolver.h"
#include "ASybaseClient.h"
#include "ASybaseCursor.h"

#include "Connection/AConnectionServices.h"

#include <map>
#include <mutex>

namespace
{
// The error state DB-Library's handlers record, one per thread: the handlers run in the thread
// that made the failing call, so each thread reads what its own calls caused (see CheckError).
CString& ErrorText()
{
    thread_local CString text;
    return text;
}
thread_local int t_nErrorCode = 0;
thread_local int t_bError = 0;

// The connections that initialised each loaded DB-Library: the last one to go ends the
// library's use with dbexit before the library is unloaded.
class LibraryUsers
{
public:
    void Add(HMODULE hModule)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_users[hModule];
    }
    // True when the caller was the last user of the library.
    bool Remove(HMODULE hModule)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_users.find(hModule);
        if (it == m_users.end() || --it->second > 0)
            return false;
        m_users.erase(it);
        return true;
    }

private:
    std::mutex m_mutex;
    std::map<HMODULE, int> m_users;
};

LibraryUsers& Users()
{
    static LibraryUsers users;
    return users;
}

// DB-Library's errors worth keeping: a write to the server failed, the server name is unknown.
constexpr int kWriteFailed = 20006;
constexpr int kServerNameUnknown = 20012;
// "Changed database context to ...", which every USE produces.
constexpr int kDatabaseChanged = 5701;
} // namespace

ASybaseConnection::ASybaseConnection(CString* pLibraryPath)
{
    ErrorText().Empty();
    t_bError = 0;
    m_nKind = 9; // the Sybase driver's own use of 9; only this library reads it
    m_strEngineName = "SYBASE";
    SetRootKind(1400);
    SetSyntaxType(33);
    SetIconId(5443);
    SetImageIndex(272);
    if (pLibraryPath)
        SetLibraryPath(pLibraryPath);
    InitSybaseLibrary(pLibraryPath);
}

ASybaseConnection::~ASybaseConnection()
{
    if (m_bConnected && disconnect() != 0)
        display_error();
    if (m_bLibraryInitialised && m_pClient && Users().Remove(m_hModule))
        m_pClient->exit();
    FreeClientLibrary(m_hModule);
}

int ASybaseConnection::InitSybaseLibrary(CString*)
{
    m_hModule = LoadClientLibrary(m_strLibraryPath);
    if (PrepareDynamicFunctions(m_hModule) == 0)
    {
        ADriverFrame::ShowWrongLibrary("Sybase");
        return 0;
    }
    return 1;
}

int ASybaseConnection::PrepareDynamicFunctions(HMODULE hModule)
{
    auto client = std::make_unique<ASybaseClient>();
    ASybaseClient& c = *client;
    AEntryPointResolver r(hModule);
    r.Resolve("dberrhandle", c.errhandle);
    r.Resolve("dbmsghandle", c.msghandle);
    r.Resolve("dbsetlname", c.setlname);
    r.Resolve("dbopen", c.open);
    r.Resolve("dbclose", c.close);
    r.Resolve("dbcanquery", c.canquery);
    r.Resolve("dbcmd", c.cmd);
    r.Resolve("dbnextrow", c.nextrow);
    r.Resolve("dbsqlexec", c.sqlexec);
    r.Resolve("dbresults", c.results);
    r.Resolve("dbbind", c.bind);
    r.Resolve("dbcancel", c.cancel);
    r.Resolve("dblogin", c.login);
    r.Resolve("dbinit", c.init);
    r.Resolve("dbloginfree", c.loginfree);
    r.Resolve("dbexit", c.exit);
    r.Resolve("dbnumcols", c.numcols);
    r.Resolve("dbcolname", c.colname);
    r.Resolve("dbcoltype", c.coltype);
    r.Resolve("dbcollen", c.collen);
    if (!r.IsComplete())
    {
        AConnectionServices::Trace("ASybaseConnection::PrepareDynamicFunctions -> " + r.Missing() +
                                   " not found in " + m_strLibraryPath);
        m_pClient.reset();
        return AConnection::PrepareDynamicFunctions(hModule);
    }
    m_pClient = std::move(client);
    m_bEntryPoints = TRUE;
    return 1;
}

int ASybaseConnection::connect(CString* pUser, CString* pPassword, CString* pServer, CString* pPort)
{
    if (m_bConnected || !m_hModule || !m_bLibraryUsable || !m_bEntryPoints || !m_pClient)
        return 1;
    const ASybaseClient& c = *m_pClient;
    if (c.init() == FAIL)
        return 1;
    if (!m_bLibraryInitialised)
    {
        Users().Add(m_hModule);
        m_bLibraryInitialised = 1;
    }
    c.errhandle(&ErrorHandler);
    c.msghandle(&MessageHandler);

    const CString user = pUser ? *pUser : CString();
    const CString password = pPassword ? *pPassword : CString();
    const CString server = pServer ? *pServer : CString();
    m_pLogin = c.login();
    if (!m_pLogin)
    {
        display_error();
        return 1;
    }
    c.setlname(m_pLogin, user, DBSETUSER);
    c.setlname(m_pLogin, password, DBSETPWD);
    c.setlname(m_pLogin, server, DBSETHOST);
    m_pProcess = c.open(m_pLogin, server);
    // The session is open or refused: the record with the user and password is no longer needed.
    c.loginfree(m_pLogin);
    m_pLogin = nullptr;
    if (!m_pProcess)
    {
        display_error();
        return 1;
    }
    m_strLoginUser = user;
    m_strPassword = password;
    m_strServerName = server;
    m_strPort = pPort ? *pPort : CString();
    m_strUser = user;
    m_strServer = server;
    m_strThird.Empty();
    m_bConnected = 1;
    return 0;
}

int ASybaseConnection::disconnect()
{
    if (!m_bConnected)
        return 1;
    if (m_pProcess && m_pClient)
        m_pClient->close(m_pProcess);
    m_pProcess = nullptr;
    m_bConnected = 0;
    return 0;
}

void ASybaseConnection::display_error()
{
    CString text;
    text.Format("Sybase error - %s", ErrorText());
    AConnectionServices::Trace("ASybaseConnection::display_error -> " + text);
    ADriverFrame::ShowError(text);
}

AConnection* ASybaseConnection::clone(AConnection* pSource)
{
    auto* pSybase = dynamic_cast<ASybaseConnection*>(pSource);
    if (!pSybase)
        return nullptr;
    CString user = pSybase->m_strLoginUser;
    CString password = pSybase->m_strPassword;
    CString server = pSybase->m_strServerName;
    CString port = pSybase->m_strPort;
    auto* pClone = new ASybaseConnection(pSybase->GetLibraryPath());
    if (pClone->connect(&user, &password, &server, &port) != 0)
        pClone->display_error();
    return pClone;
}

ASybaseConnection* ASybaseConnection::clone(ASybaseConnection* pSource)
{
    if (!pSource)
        return nullptr;
    auto pClone = std::make_unique<ASybaseConnection>(pSource->GetLibraryPath());
    if (pClone->connect(&pSource->m_strLoginUser, &pSource->m_strPassword, &pSource->m_strServerName,
                        &pSource->m_strPort) != 0)
        return nullptr;
    return pClone.release();
}

int ASybaseConnection::Commit()
{
    return 1;
}

int ASybaseConnection::Rollback()
{
    return 1;
}

void ASybaseConnection::setDb(CString* pName)
{
    CString name = pName ? *pName : CString();
    name.Trim();
    if (name.IsEmpty())
        return;
    // Quoted, so a name is only ever a name: a closing bracket inside it is doubled.
    name.Replace("]", "]]");
    CString statement;
    statement.Format("USE [%s]", name);
    ASybaseCursor cursor(this, &statement, FALSE);
    cursor.execute(0);
    cursor.close();
}

void ASybaseConnection::setDb(LPCTSTR pszName)
{
    CString name(pszName);
    setDb(&name);
}

CStringArray& ASybaseConnection::GetDataTypes()
{
    CStringArray& names = ADriverFrame::TypeNames();
    names.RemoveAll();
    return names;
}

int ASybaseConnection::CheckError()
{
    return t_bError;
}

const CString& ASybaseConnection::LastErrorText()
{
    return ErrorText();
}

int ASybaseConnection::LastErrorCode()
{
    return t_nErrorCode;
}

int ASybaseConnection::ErrorHandler(tds_dblib_dbprocess*, int severity, int dberr, int, char* dberrstr, char*)
{
    if ((dberr == kWriteFailed || dberr == kServerNameUnknown) && severity != 0)
    {
        ErrorText().Format("%d - %s", dberr, dberrstr ? dberrstr : "");
        t_nErrorCode = dberr;
        t_bError = 1;
    }
    return INT_CANCEL;
}

int ASybaseConnection::MessageHandler(tds_dblib_dbprocess*, int msgno, int, int severity, char* msgtext,
                                      char*, char* procname, int line)
{
    if (msgno == kDatabaseChanged || severity == 0)
        return INT_CANCEL;
    CString text;
    text.Format("%d - %s", msgno, msgtext ? msgtext : "");
    if (procname && *procname)
        text += CString(" at procedure ") + procname;
    if (line != 0)
    {
        CString at;
        at.Format(" at line %i", line);
        text += at;
    }
    ErrorText() = text;
    t_nErrorCode = msgno;
    t_bError = 1;
    return INT_CANCEL;
}
