// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: the Oracle connection. Loads the OCI client by path, resolves its 21 entry
// points by name, opens and ends sessions, and runs the session-level statements (commit,
// DBMS_OUTPUT, PLSQL_DEBUG, the DBMS_DEBUG target session) through AOracleCursor.
#include "Kernel/AOracleConnection.h"

#include "Connection/AConnectionServices.h"
#include "Kernel/AOracleClient.h"
#include "Kernel/AOracleCursor.h"

#include <cstdlib>
#include <cstring>

namespace
{
// Shown when an entry point cannot be resolved, which covers a library that did not load at all as
// well as one of the wrong kind.
const char kWrongLibrary[] =
    "Could not load function in library.\nPerhaps this is the wrong DLL for ORACLE access.";
const UINT IDS_ORACLE_ACCOUNT_LOCKED = 866;
const UINT IDS_ORACLE_PASSWORD_WRONG = 867;
// Stored in m_strConnectString when connect was given an empty connect string. It is a marker for
// this class only: the client library gets the empty text, and clone turns the blanks back before
// it logs in.
const char kEightBlanks[] = "        ";
const UINT IDS_ORACLE_USER_CHANGED = 1422;
// Takes two texts in a fixed order, first the requested user, then the user the server reports. A
// loaded text for IDS_ORACLE_USER_CHANGED replaces this one as the format, so it has to carry the
// same two %s in the same order.
const char kUserChanged[] = "Oracle has changed the user from %s to %s\n\nWhen you connect with the role "
                            "SYSDBA or SYSOPER,\nOracle change "
                            "the requested username into the DBA User SYS.\n\nIf you want to connect as the "
                            "request user, changes the role "
                            "to normal and try it again.";
// Longest error text taken from the client, not counting the terminating zero; the buffer is
// declared one byte larger.
const int kErrorBufferSize = 512;

// Keeps a message usable when the text resource is absent: an empty load result yields the
// built-in English text.
CString TextOr(UINT id, LPCTSTR fallback)
{
    const CString text = AConnectionServices::LoadText(id);
    return text.IsEmpty() ? CString(fallback) : text;
}

// Runs a statement without result; 1 when it executed. With bShowFailure the cursor shows its
// error in a box (a failed commit, rollback or PLSQL_DEBUG switch is shown), otherwise it only
// traces it.
int RunQuietly(AOracleConnection* pConnection, LPCTSTR statement, BOOL bShowFailure)
{
    // The cursor receives the address of this string, so it is declared before the cursor and
    // outlives it.
    CString text(statement);
    AOracleCursor cursor(pConnection, &text, bShowFailure);
    // The two conventions are opposite: execute reports success as 0, while this function reports
    // it as 1. Commit and Rollback pass that 1 on to their callers.
    if (cursor.execute(0) != 0)
    {
        if (bShowFailure)
            cursor.display_error();
        cursor.close();
        return 0;
    }
    cursor.close();
    return 1;
}
} // namespace

AOracleConnection::AOracleConnection() = default;

// A null or empty path leaves m_strLibraryPath alone, and InitOracleLibrary then falls back to the
// default path. When the library cannot be used the object still exists, but Initialize has not
// run on it; connect tests the library flags before it touches the client.
AOracleConnection::AOracleConnection(int nOciMode, CString* pLibraryPath)
{
    if (pLibraryPath && !pLibraryPath->IsEmpty())
        SetLibraryPath(pLibraryPath);
    if (InitOracleLibrary())
    {
        m_bEnvironmentReady = 0;
        Initialize(nOciMode);
    }
}

// The order matters. Logging off and freeing handles both call through m_pClient, so the table
// goes after them, and its pointers lead into the library, so the library is unloaded last.
AOracleConnection::~AOracleConnection()
{
    // A describe helper started on this connection ends before the connection goes.
    AConnectionServices::StopWorkers(this);
    // A failed logoff has already been shown by disconnectOCI8, which then frees the error handle.
    // The display_error here finds no handle and therefore only writes a trace.
    if (m_bLibraryUsable && m_bEntryPoints && m_bConnected && disconnect() != 0)
        display_error();
    FreeSessionHandles();
    m_pClient.reset();
    // A library whose entry points were missing is freed as well: it is of no further use.
    FreeClientLibrary(m_hLibrary);
    m_hLibrary = nullptr;
}

// With ORACLE_HOME set to /opt/oracle or to /opt/oracle/ the result is
// /opt/oracle/lib/libclntsh.so, because the slash is added only when it is missing. An unset or
// empty variable gives the bare file name without a directory.
CString AOracleConnection::DefaultLibraryPath()
{
    const char* home = std::getenv("ORACLE_HOME");
    if (home == nullptr || *home == 0)
        return "libclntsh.so";
    CString path(home);
    if (path.Right(1) != "/")
        path += "/";
    return path + "lib/libclntsh.so";
}

int AOracleConnection::OciModeSetting()
{
    return AConnectionServices::GetOciMode();
}

// Returns 1 only when the library is loaded and its entry points were accepted. The handle is
// stored before the entry points are looked up, so a non-null m_hLibrary alone does not prove that
// the client can be called.
int AOracleConnection::InitOracleLibrary()
{
    CString path = m_strLibraryPath;
    if (path.IsEmpty())
        path = DefaultLibraryPath();
    m_hLibrary = LoadClientLibrary(path);
    // A missing library shows its path first, then the wrong-library message.
    if (!PrepareDynamicFunctions(m_hLibrary))
    {
        AConnectionServices::ShowError(kWrongLibrary);
        return 0;
    }
    return m_hLibrary != nullptr ? 1 : 0;
}

int AOracleConnection::PrepareDynamicFunctions(HMODULE hModule)
{
    // The table is filled in a local object first, so a partly resolved one is not written
    // straight into m_pClient. The && chain stops at the first failure and leaves the later
    // pointers null; TakeResolvedClient gets the outcome together with the table.
    auto client = std::make_unique<AOracleClient>();
    AOracleClient& c = *client;
    // Resolved in a fixed order; the first one missing ends the search.
    const bool all =
        ResolveEntry(hModule, "OCIServerAttach", c.ServerAttach) &&
        ResolveEntry(hModule, "OCIAttrSet", c.AttrSet) &&
        ResolveEntry(hModule, "OCIHandleAlloc", c.HandleAlloc) &&
        ResolveEntry(hModule, "OCISessionBegin", c.SessionBegin) &&
        ResolveEntry(hModule, "OCILogoff", c.Logoff) &&
        ResolveEntry(hModule, "OCIHandleFree", c.HandleFree) &&
        ResolveEntry(hModule, "OCIErrorGet", c.ErrorGet) &&
        ResolveEntry(hModule, "OCIInitialize", c.Initialize) &&
        ResolveEntry(hModule, "OCIEnvInit", c.EnvInit) && ResolveEntry(hModule, "OCIBreak", c.Break) &&
        ResolveEntry(hModule, "OCIReset", c.Reset) && ResolveEntry(hModule, "OCIBindByPos", c.BindByPos) &&
        ResolveEntry(hModule, "OCIStmtExecute", c.StmtExecute) &&
        ResolveEntry(hModule, "OCIAttrGet", c.AttrGet) && ResolveEntry(hModule, "OCIParamGet", c.ParamGet) &&
        ResolveEntry(hModule, "OCIDescriptorAlloc", c.DescriptorAlloc) &&
        ResolveEntry(hModule, "OCIDefineByPos", c.DefineByPos) &&
        ResolveEntry(hModule, "OCIStmtPrepare", c.StmtPrepare) &&
        ResolveEntry(hModule, "OCIStmtFetch", c.StmtFetch) &&
        ResolveEntry(hModule, "OCIStmtGetPieceInfo", c.StmtGetPieceInfo) &&
        ResolveEntry(hModule, "OCIStmtSetPieceInfo", c.StmtSetPieceInfo);
    return TakeResolvedClient(all, std::move(client), m_pClient, hModule);
}

// Puts the connection back into its state before login. It clears m_bConnected without logging
// off, so an open session must be ended first, as connect does. The return value is 0 only when no
// library is loaded and loading one fails.
int AOracleConnection::Initialize(int nOciMode)
{
    if (!m_hLibrary && !InitOracleLibrary())
        return 0;
    m_strSchema.Empty();
    m_bConnected = FALSE;
    m_bPlsqlDebug = 0;
    // The output, debug and busy states describe one server session, so none of them may carry
    // over into the next.
    m_nBusy.store(BUSY_FREE);
    m_bOutputEnabled = 0;
    m_nKind = DBKIND_ORACLE;
    m_strEngineName = "Oracle";
    SetRootKind(120);
    SetSyntaxType(2);
    SetIconId(872);
    SetImageIndex(23);
    m_nOciMode = nOciMode;
    // Only mode 1 builds the OCI environment here. For other modes connect does it later, when it
    // finds m_bEnvironmentReady still 0.
    if (m_nOciMode == 1)
    {
        m_pSession = nullptr;
        InitializeOCI8();
    }
    return 1;
}

// Meant to be called from a thread other than the one that runs the statement. That is why it uses
// its own error handle: m_pError may be in use by the running call at the same moment. It returns
// false when there is no client, handle or service context, or when the client refuses the break.
bool AOracleConnection::BreakRunningStatement()
{
    // Only OCIBreak runs here, on the handle made at connect: allocating or freeing handles on the
    // environment while the run's thread is inside the client is not safe.
    const AOracleClient* pClient = m_pClient.get();
    OCIError* pError = m_pBreakError.load();
    if (!pClient || !pError || !m_pSvcCtx)
        return false;
    return pClient->Break(m_pSvcCtx, pError) == OCI_SUCCESS;
}

// Completes the break that OCIBreak started, on the same service context and with the same error
// handle. Without a client or handles it does nothing.
void AOracleConnection::ResetAfterBreak()
{
    const AOracleClient* pClient = m_pClient.get();
    OCIError* pError = m_pBreakError.load();
    if (!pClient || !pError || !m_pSvcCtx)
        return;
    pClient->Reset(m_pSvcCtx, pError);
}

// Works from any half-built state, since each handle is tested before it is freed and all pointers
// are cleared at the end; a second call frees nothing. It needs the entry points, so it must run
// before m_pClient is reset.
void AOracleConnection::FreeSessionHandles()
{
    if (!m_pClient)
        return;
    const AOracleClient& c = *m_pClient;
    if (m_pSession)
        c.HandleFree(m_pSession, OCI_HTYPE_SESSION);
    if (m_pError)
        c.HandleFree(m_pError, OCI_HTYPE_ERROR);
    // The exchange takes the handle out of the shared pointer before it is freed, so a break that
    // starts later reads null and gives up.
    if (OCIError* pBreakError = m_pBreakError.exchange(nullptr))
        c.HandleFree(pBreakError, OCI_HTYPE_ERROR);
    if (m_pServer)
        c.HandleFree(m_pServer, OCI_HTYPE_SERVER);
    if (m_pSvcCtx)
        c.HandleFree(m_pSvcCtx, OCI_HTYPE_SVCCTX);
    // The environment is the parent of the other handles and goes last, because freeing a parent
    // in OCI frees its children too.
    if (m_pEnv)
        c.HandleFree(m_pEnv, OCI_HTYPE_ENV);
    m_pSession = nullptr;
    m_pError = nullptr;
    m_pServer = nullptr;
    m_pSvcCtx = nullptr;
    m_pEnv = nullptr;
    m_bEnvironmentReady = 0;
}

void AOracleConnection::InitializeOCI8()
{
    if (!m_pClient)
        return;
    // The handles of an earlier attempt that never became a session go first.
    FreeSessionHandles();
    const AOracleClient& c = *m_pClient;
    // Threaded: Stop breaks a call off from another thread while the run's thread is inside it.
    c.Initialize(OCI_THREADED, nullptr, nullptr, nullptr, nullptr);
    // Every handle below is allocated on this environment, so it has to come first, and the
    // process-wide OCIInitialize call has to come before it.
    c.EnvInit(&m_pEnv, OCI_DEFAULT, 0, nullptr);
    c.HandleAlloc(m_pEnv, reinterpret_cast<void**>(&m_pError), OCI_HTYPE_ERROR, 0, nullptr);
    // The client writes into a plain pointer, since the member is atomic; the finished handle is
    // then published with one store for BreakRunningStatement to pick up.
    OCIError* pBreakError = nullptr;
    c.HandleAlloc(m_pEnv, reinterpret_cast<void**>(&pBreakError), OCI_HTYPE_ERROR, 0, nullptr);
    m_pBreakError.store(pBreakError);
    c.HandleAlloc(m_pEnv, reinterpret_cast<void**>(&m_pServer), OCI_HTYPE_SERVER, 0, nullptr);
    c.HandleAlloc(m_pEnv, reinterpret_cast<void**>(&m_pSvcCtx), OCI_HTYPE_SVCCTX, 0, nullptr);
    m_bEnvironmentReady = 1;
}

// Returns 0 on success, 1 when the library, the initialisation or the server attach fails, and the
// client's own status, for example -1, when the login fails. After a failed attach or login the
// handles stay allocated, so display_error can still read the reason from m_pError. The next
// InitializeOCI8 or the destructor clears them.
int AOracleConnection::connect(CString* pUser, CString* pPassword, CString* pConnectString,
                               CString* pConnectMode)
{
    if (!m_bLibraryUsable || !m_bEntryPoints)
        return 1;
    // A session that is still open ends first; initialising over it would lose it on the server.
    if (m_bConnected && disconnect() != 0)
        display_error();
    // In mode 1 this frees the handles of the previous attempt and makes new ones, so m_pServer,
    // m_pSvcCtx and m_pError must not be kept from before this call.
    if (!Initialize(OciModeSetting()) || !m_pClient)
        return 1;
    if (!m_bEnvironmentReady)
        InitializeOCI8();
    const AOracleClient& c = *m_pClient;

    AConnectionServices::Trace("AOracleConnection::connect with OCI8 -> Try to connect to Oracle");
    const CString user = pUser ? *pUser : CString();
    const CString password = pPassword ? *pPassword : CString();
    const CString connectString = pConnectString ? *pConnectString : CString();
    m_strUser = user;
    m_strServer = connectString;
    m_strThird.Empty();
    m_bDebugging = 0;
    m_strDebugSessionId.Empty();
    m_strConnectMode = pConnectMode ? *pConnectMode : CString("Normal");

    sword status =
        c.ServerAttach(m_pServer, m_pError, reinterpret_cast<const OraText*>(connectString.GetString()),
                       static_cast<sb4>(std::strlen(connectString)), OCI_DEFAULT);
    if (status != OCI_SUCCESS)
    {
        AConnectionServices::Trace("AOracleConnection::connect OCI8 -> Server could not be attached ");
        return 1;
    }
    // The service context must know its server before a session can begin on it. The session
    // handle, in turn, needs the user name and password before SessionBegin.
    c.AttrSet(m_pSvcCtx, OCI_HTYPE_SVCCTX, m_pServer, 0, OCI_ATTR_SERVER, m_pError);
    c.HandleAlloc(m_pEnv, reinterpret_cast<void**>(&m_pSession), OCI_HTYPE_SESSION, 0, nullptr);
    c.AttrSet(m_pSession, OCI_HTYPE_SESSION, const_cast<char*>(user.GetString()),
              static_cast<ub4>(user.GetLength()), OCI_ATTR_USERNAME, m_pError);
    c.AttrSet(m_pSession, OCI_HTYPE_SESSION, const_cast<char*>(password.GetString()),
              static_cast<ub4>(password.GetLength()), OCI_ATTR_PASSWORD, m_pError);

    // The comparison is exact, so "SYSDBA" selects the mode but "sysdba" does not. Any other text,
    // including the default "Normal", logs in with OCI_DEFAULT.
    ub4 mode = OCI_DEFAULT;
    if (m_strConnectMode == "SYSOPER")
        mode = OCI_SYSOPER;
    else if (m_strConnectMode == "SYSDBA")
        mode = OCI_SYSDBA;
    status = c.SessionBegin(m_pSvcCtx, m_pError, m_pSession, OCI_CRED_RDBMS, mode);
    if (status != OCI_SUCCESS)
    {
        CString trace;
        trace.Format("AOracleConnection::connect OCI8 -> Error while connecting to Oracle ErrorCode : %i",
                     status);
        AConnectionServices::Trace(trace);
        return status;
    }
    // Statements run through the service context, so the session has to be attached to it before
    // CheckConnectedUser executes its query.
    c.AttrSet(m_pSvcCtx, OCI_HTYPE_SVCCTX, m_pSession, 0, OCI_ATTR_SESSION, m_pError);
    // These login values are stored only after the session has begun, and clone logs in with them.
    // A failed attempt therefore leaves the values of the last good login in place, while
    // m_strUser and m_strServer already hold the new ones.
    m_strLoginUser = user;
    m_strPassword = password;
    m_strConnectString = connectString.IsEmpty() ? CString(kEightBlanks) : connectString;
    m_bConnected = TRUE;
    AConnectionServices::Trace("AOracleConnection::connect OCI8 -> Connection successfully established");
    CheckConnectedUser(user);
    return 0;
}

// Asks the server who is logged in and records the name as the schema when it differs from the
// requested one. Requested "app" and reported "APP" sets the schema to "APP" without a hint;
// requested "app" and reported "SYS" shows the hint and sets "SYS". If the query or the fetch
// fails, the schema stays empty and GetSchema answers with the login name.
void AOracleConnection::CheckConnectedUser(const CString& requestedUser)
{
    CString statement("SELECT user FROM dual");
    CString user(' ', 4096);
    AOracleCursor cursor(this, &statement, FALSE);
    // The select column is tied to user before execute; fetch then fills it, and the surrounding
    // blanks are trimmed before the name is compared.
    cursor.describeSelect(this, &user);
    if (cursor.execute(0) != 0)
    {
        cursor.close();
        return;
    }
    const int fetched = cursor.fetch();
    cursor.close();
    if (fetched != 0)
        return;
    user.Trim();
    if (user == requestedUser || user == "PUBLIC")
        return;
    // Oracle spells an unquoted name in capitals: a login as "app" runs as "APP", which is no
    // change worth a hint, but the schema folders need the server's spelling.
    if (user.CompareNoCase(requestedUser) != 0)
    {
        CString format = AConnectionServices::LoadText(IDS_ORACLE_USER_CHANGED);
        if (format.IsEmpty())
            format = kUserChanged;
        CString text;
        text.Format(format, requestedUser.GetString(), user.GetString());
        AConnectionServices::ShowHint(text, IDS_ORACLE_USER_CHANGED);
    }
    SetSchema(user);
}

int AOracleConnection::disconnect()
{
    return disconnectOCI8();
}

// Returns 0 after a clean logoff, -2 when there was no session or no client, and otherwise the
// status of the logoff. The environment handle is not freed here; it stays until
// FreeSessionHandles runs in the next InitializeOCI8 or in the destructor.
int AOracleConnection::disconnectOCI8()
{
    m_bEnvironmentReady = 0;
    AConnectionServices::Trace("AOracleConnection::disconnect with OCI8 -> Try to disconnect from Oracle");
    // This may execute an ALTER SESSION, so it has to come before the logoff.
    SetPlsqlDebug(FALSE);
    // SetPlsqlDebug returns early without a connection and then leaves the flag as it was, so it
    // is cleared here in either case.
    m_bPlsqlDebug = 0;
    if (!m_bConnected || !m_pClient)
        return -2;
    const AOracleClient& c = *m_pClient;
    const sword status = c.Logoff(m_pSvcCtx, m_pError);
    if (status != OCI_SUCCESS)
    {
        // The error must be read now, because m_pError is freed a few lines further down.
        display_error();
        AConnectionServices::Trace(
            "AOracleConnection::disconnect with OCI 8 -> Error while disconnecting from Oracle");
    }
    else
    {
        m_bConnected = FALSE;
        AConnectionServices::Trace("AOracleConnection::disconnect with OCI 8 -> Connection closed");
    }
    c.HandleFree(m_pSession, OCI_HTYPE_SESSION);
    c.HandleFree(m_pError, OCI_HTYPE_ERROR);
    if (OCIError* pBreakError = m_pBreakError.exchange(nullptr))
        c.HandleFree(pBreakError, OCI_HTYPE_ERROR);
    c.HandleFree(m_pServer, OCI_HTYPE_SERVER);
    c.HandleFree(m_pSvcCtx, OCI_HTYPE_SVCCTX);
    m_pSession = nullptr;
    m_pError = nullptr;
    m_pServer = nullptr;
    m_pSvcCtx = nullptr;
    // The handles are gone, so the session is gone whatever the logoff said.
    m_bConnected = FALSE;
    return status;
}

// Reads the first error record of m_pError and returns an empty text when there is no handle or
// the code is 0. Callers take the empty text to mean that there is nothing to show.
CString AOracleConnection::GetErrorOCI8()
{
    if (!m_pClient || !m_pError)
        return CString();
    char buffer[kErrorBufferSize + 1] = {};
    sb4 code = 0;
    m_pClient->ErrorGet(m_pError, 1, nullptr, &code, reinterpret_cast<OraText*>(buffer), kErrorBufferSize,
                        OCI_HTYPE_ERROR);
    buffer[kErrorBufferSize] = 0;
    if (code == 0)
        return CString();
    CString text;
    if (code == ORA_ACCOUNT_LOCKED || code == ORA_PASSWORD_EXPIRED)
        text = TextOr(IDS_ORACLE_ACCOUNT_LOCKED,
                      "Your account has been locked. Please contact your database systemadminstrator.");
    else if (code == ORA_INVALID_LOGON)
        text = TextOr(IDS_ORACLE_PASSWORD_WRONG, "Your password is not correct or has been expired. Please "
                                                 "contact your database systemadminstrator.");
    else
        text.Format("Error - %.*s\n", kErrorBufferSize, buffer);
    // Removes placeholders that nothing fills. The form with the trailing blank goes first: "User
    // %s is locked" becomes "User is locked", whereas the reverse order would leave two blanks.
    text.Replace("%s ", "");
    text.Replace("%s", "");
    return text;
}

CString AOracleConnection::GetError()
{
    return GetErrorOCI8();
}

void AOracleConnection::display_errorOCI8()
{
    const CString text = GetErrorOCI8();
    if (text.IsEmpty())
    {
        AConnectionServices::Trace("AOracleConnection::display_error OCI8 -> BUT NO ERROR DETECTED");
        return;
    }
    AConnectionServices::Trace("AOracleConnection::display_error OCI8 -> DISPLAY_ERROR has been called");
    AConnectionServices::Trace(text);
    AConnectionServices::ShowError(text);
}

void AOracleConnection::display_error()
{
    if (m_nOciMode == 1)
        display_errorOCI8();
}

int AOracleConnection::CheckBusy()
{
    // The state is read once, so both comparisons judge the same value even if another thread
    // changes it meanwhile. The method only looks and tells the user; it does not reserve the
    // connection for the caller.
    const int state = m_nBusy.load();
    if (state != BUSY_HELD && state != BUSY_EXECUTING)
        return 0;
    AConnectionServices::ShowInformation(AConnectionServices::LoadText(IDS_ORACLE_BUSY));
    return 1;
}

// Opens a second session with the login of pSource, but with the library path and OCI mode of this
// object. A null source or one of another class makes this connection its own source. The caller
// owns the new object. The result of connect is not passed on, so the clone may come back
// unconnected.
AConnection* AOracleConnection::clone(AConnection* pSource)
{
    auto* pOracle = dynamic_cast<AOracleConnection*>(pSource);
    if (pOracle == nullptr)
        pOracle = this;
    CString path = m_strLibraryPath;
    auto* pClone = new AOracleConnection(m_nOciMode, &path);
    CString user = pOracle->m_strLoginUser;
    CString password = pOracle->m_strPassword;
    // The eight blanks stand for the default database; the client is given it as the empty text.
    CString connectString = pOracle->m_strConnectString;
    if (connectString == kEightBlanks)
        connectString.Empty();
    CString mode = pOracle->m_strConnectMode;
    pClone->connect(&user, &password, &connectString, &mode);
    return pClone;
}

int AOracleConnection::RunTransactionEnd(LPCTSTR statement)
{
    return RunQuietly(this, statement, TRUE);
}

int AOracleConnection::Commit()
{
    return RunTransactionEnd("commit");
}

int AOracleConnection::Rollback()
{
    return RunTransactionEnd("rollback");
}

void AOracleConnection::ShowObjectDescription(AConnection* pConnection, CString* pSchema, CString* pObject,
                                              int x, int y, CWnd* pParent)
{
    // The names are changed in the caller's own strings, not in copies. Oracle keeps unquoted
    // names in capitals, so "emp" has to be looked up as "EMP".
    if (pSchema)
        pSchema->MakeUpper();
    if (pObject)
        pObject->MakeUpper();
    // The worker deletes itself when it ends; the pointer is only remembered, never used.
    m_pDescribeThread = AConnectionServices::ShowObjectDescription(
        pConnection, pSchema ? *pSchema : CString(), pObject ? *pObject : CString(), x, y, pParent);
}

void AOracleConnection::EnableDbmsOutput()
{
    if (m_bOutputEnabled || !m_bConnected)
        return;
    // The flag is set only after success, so a later call tries again after a failure. Initialize
    // clears it, because the setting belongs to the server session.
    if (RunQuietly(this, "BEGIN    sys.dbms_output.enable; END;", FALSE))
        m_bOutputEnabled = 1;
}

void AOracleConnection::ShowDbmsOutput()
{
    CStringArray lines;
    ReadDbmsOutput(lines);
    for (int i = 0; i < lines.GetSize(); ++i)
        AConnectionServices::WriteOutputText(lines[i]);
}

// Fetches one line per execution until the status is no longer "0". With two lines waiting, the
// statuses are "0", "0" and "1", and two lines are added. The block's exception handler reports
// 99, which ends the loop too, as does a failed execute. The server hands out each line once, so a
// second call does not repeat them.
void AOracleConnection::ReadDbmsOutput(CStringArray& lines)
{
    CString statement(
        "DECLARE    cVar VARCHAR2(2000) := '';    nStatus FLOAT := 1; BEGIN    "
        "sys.dbms_output.get_line(cVar, nStatus);    :1 := cVar;    :2 := nStatus; EXCEPTION    "
        "WHEN OTHERS THEN    :1 := 'Ende';    :2 := 99; END;");
    while (true)
    {
        CString line(' ', 4096);
        CString status(' ', 4096);
        AOracleCursor cursor(this, &statement, FALSE);
        // The binds carry no position, so their order counts: the first belongs to :1, the text,
        // and the second to :2, the status.
        cursor.bindPlaceHolder(this, &line);
        cursor.bindPlaceHolder(this, &status);
        if (cursor.execute(0) != 0)
        {
            cursor.close();
            return;
        }
        cursor.close();
        status.Trim();
        if (status != "0")
            return;
        lines.Add(line);
    }
}

// The result needs care: 1 means that the statement ran or that there is no connection, 0 that it
// failed or that the session was already in the wanted state.
int AOracleConnection::SetPlsqlDebug(BOOL bDebug)
{
    if (!m_bConnected)
        return 1;
    const int wanted = bDebug ? 1 : 0;
    if (wanted == m_bPlsqlDebug)
        return 0;
    m_bPlsqlDebug = wanted;
    return RunQuietly(
        this, wanted ? "ALTER SESSION SET PLSQL_DEBUG = true" : "ALTER SESSION SET PLSQL_DEBUG = false",
        TRUE);
}

// Makes this session the target of a debugger. INITIALIZE returns the id by which a second session
// can attach, and DEBUG_ON must follow it. The id and the flags are stored only when both
// statements succeeded; a call while debugging is already on returns 1 without running anything.
int AOracleConnection::StartDebugSession()
{
    if (m_bDebugging)
        return 1;
    CString statement("BEGIN    :1 := DBMS_DEBUG.INITIALIZE(NULL); END;");
    CString id(' ', 4096);
    {
        // The inner block destroys this cursor before the next one is opened. The string id is
        // declared outside because the bind writes into it and it is read afterwards.
        AOracleCursor cursor(this, &statement, TRUE);
        cursor.bindPlaceHolder(this, &id);
        if (cursor.execute(0) != 0)
        {
            cursor.close();
            return 0;
        }
        cursor.close();
    }
    id.Trim();
    CString debugOn("BEGIN   DBMS_DEBUG.DEBUG_ON; END;");
    AOracleCursor cursor(this, &debugOn, TRUE);
    if (cursor.execute(0) != 0)
    {
        // A target session that did not switch debugging on is no debug session.
        cursor.display_error();
        cursor.close();
        return 0;
    }
    cursor.close();
    AConnectionServices::SetDebugging(1);
    m_bDebugging = 1;
    m_strDebugSessionId = id;
    return 1;
}

int AOracleConnection::StopDebugSession()
{
    if (!m_bDebugging)
        return 1;
    AConnectionServices::SetDebugging(0);
    CString debugOff("BEGIN   DBMS_DEBUG.DEBUG_OFF; END;");
    AOracleCursor cursor(this, &debugOff, TRUE);
    // The result is ignored on purpose of the state below: the flag and the id are cleared whether
    // or not the server accepted DEBUG_OFF.
    cursor.execute(0);
    cursor.close();
    m_bDebugging = 0;
    m_strDebugSessionId.Empty();
    return 1;
}

CStringArray* AOracleConnection::GetDataTypes()
{
    static const char* const kTypes[] = {"CHAR",   "DATE", "INTEGER", "FLOAT",     "LONG",    "LONG RAW",
                                         "NUMBER", "RAW",  "ROWID",   "TIMESTAMP", "VARCHAR2"};
    // The list is rebuilt on every call, so repeated calls do not pile up duplicates. The returned
    // pointer leads to a member: the caller must not delete it, and it is valid only as long as
    // the connection.
    m_dataTypes.RemoveAll();
    for (const char* type : kTypes)
        m_dataTypes.Add(type);
    return &m_dataTypes;
}

CString AOracleConnection::GetSchema() const
{
    // m_strSchema is filled only when the server reported a different name or spelling; an empty
    // one means that the login name is already right.
    return m_strSchema.IsEmpty() ? m_strLoginUser : m_strSchema;
}
