// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: AOracleConnection (database kind 1), a session with an Oracle server through
// the OCI 8 calls of the client library, loaded by path at run time ("libclntsh.so", or
// "$ORACLE_HOME/lib/libclntsh.so" when ORACLE_HOME is set, unless the caller names another).
// Used by the Oracle login dialog, object tree, forms, SQL editor, workers and AOracleUtil;
// AOracleCursor reaches the client through it.
#pragma once

#include "Connection/AConnection.h"

#include "core/CStringArray.h"

#include <atomic>
#include <memory>

struct AOracleClient;
struct OCIEnv;
struct OCIError;
struct OCISvcCtx;
struct OCIServer;
struct OCISession;

class AOracleConnection : public AConnection
{
public:
    // No library loaded: it is loaded from the stored path at the first Initialize.
    AOracleConnection();
    // Stores a given path (null or empty: the default path), loads the library and resolves the
    // entry points (a missing library or entry point is reported here), then initialises with
    // the OCI mode. A failure leaves an object whose connect returns 1.
    AOracleConnection(int nOciMode, CString* pLibraryPath);
    // Disconnects a connected session (showing a failure), then frees the client library.
    ~AOracleConnection() override;

    // The library a connection loads when no path was given.
    static CString DefaultLibraryPath();
    // The preference OCI8 as a number; 1 (the shipped setting) when the program has no store.
    static int OciModeSetting();

    // Loads the stored library path and resolves the entry points; 1 usable. A missing entry
    // point shows the wrong-library message.
    int InitOracleLibrary();
    // Resolves the 21 entry points in their fixed order; 1 when all were found.
    int PrepareDynamicFunctions(HMODULE hModule) override;
    // Clears the session marks, sets the kind's values and, in OCI mode 1, makes the environment
    // with its error, server and service handles. 0 when no library could be loaded.
    int Initialize(int nOciMode);

    // 0 connected; 1 when the library is unusable or the server could not be attached; else the
    // status of the logon. A connected object disconnects first. The mode "SYSDBA" or "SYSOPER"
    // (exactly so) selects the privileged logon; null means "Normal".
    int connect(CString* pUser, CString* pPassword, CString* pConnectString, CString* pConnectMode);
    // The logoff status; -2 (and no client call) when not connected.
    int disconnect() override;
    // In OCI mode 1 shows the connection's last client error in an error box (nothing without one).
    void display_error() override;
    // 1 after showing message 316 when a worker holds the connection or a statement runs.
    int CheckBusy() override;
    // A new connection with this one's library path and OCI mode, connected with the login data
    // the source keeps; returned whether or not it connected, owned by the caller.
    AConnection* clone(AConnection* pSource) override;
    // "commit" / "rollback"; 1 done, 0 after the failure was shown.
    int Commit() override;
    int Rollback() override;
    // Upper-cases the names in place and starts the describe worker, which deletes itself.
    void ShowObjectDescription(AConnection* pConnection, CString* pSchema, CString* pObject, int x, int y,
                               CWnd* pParent) override;

    // The last client error as text ("Error - ..." or the account and password texts); empty
    // when there is none.
    CString GetError();
    // Enables DBMS_OUTPUT once per session.
    void EnableDbmsOutput();
    // Reads the session's pending DBMS_OUTPUT lines into lines, in order (a server round trip per
    // line: call it where the statement ran, never on the window's thread).
    void ReadDbmsOutput(CStringArray& lines);
    // Writes the session's DBMS_OUTPUT lines to the output bar.
    void ShowDbmsOutput();
    // Sets the session's PLSQL_DEBUG: 1 when it was switched, 0 when unchanged or after a shown
    // failure, 1 when not connected.
    int SetPlsqlDebug(BOOL bDebug);
    int GetPlsqlDebug() const { return m_bPlsqlDebug; }
    // Starts and stops the DBMS_DEBUG target session; 1 done, 0 after a failure.
    int StartDebugSession();
    int StopDebugSession();
    // The Oracle column type names, in this connection's own array, refilled on every call.
    CStringArray* GetDataTypes();

    // Busy state (AConnectionBusyState); atomic, as the user-interface thread reads it while a
    // worker runs.
    void SetBusy(int nState) { m_nBusy.store(nState); }
    int GetBusy() const { return m_nBusy.load(); }
    // The current schema when set, else the login user.
    CString GetSchema() const;
    void SetSchema(const CString& schema) { m_strSchema = schema; }
    // The login data of the open session, kept for clone; the connect string is 8 blanks when
    // none was given.
    CString GetConnectString() const { return m_strConnectString; }
    CString* GetUser() { return &m_strLoginUser; }
    CString* GetPassword() { return &m_strPassword; }
    CString* GetConnectMode() { return &m_strConnectMode; }
    BOOL isConnected() const { return m_bConnected; }
    int IsDebugging() const { return m_bDebugging; }
    const CString& GetDebugSessionId() const { return m_strDebugSessionId; }
    int GetOciMode() const { return m_nOciMode; }

    // For AOracleCursor: the resolved entry points (null when the library is unusable) and the
    // session's handles.
    const AOracleClient* GetClient() const { return m_pClient.get(); }
    OCIEnv* GetEnvironment() const { return m_pEnv; }
    OCISvcCtx* GetServiceContext() const { return m_pSvcCtx; }
    // Breaks off the call running on the session (OCIBreak with an error handle of its own, made
    // with the session's handles and freed with them), from any thread while another waits in that
    // call; true when the client took the break. Once the broken call has returned,
    // ResetAfterBreak makes the session usable again (OCIReset).
    bool BreakRunningStatement();
    void ResetAfterBreak();
    // BreakRunningStatement and ResetAfterBreak, for the callers of any kind (AConnection).
    BOOL BreakOffStatement(ACursor*) override
    {
        BreakRunningStatement();
        return TRUE;
    }
    void TidyAfterBreak() override { ResetAfterBreak(); }

private:
    // Reads the session's user ("SELECT user FROM dual"). When it is not the requested user as
    // written and not "PUBLIC", it takes the server's spelling as its current
    // schema; when it differs in more than letter case (a SYSDBA or SYSOPER logon that became
    // SYS), hint 1422 tells the user. Nothing when the statement fails.
    void CheckConnectedUser(const CString& requestedUser);
    void InitializeOCI8();
    void FreeSessionHandles();
    int disconnectOCI8();
    void display_errorOCI8();
    CString GetErrorOCI8();
    int RunTransactionEnd(LPCTSTR statement);

    BOOL m_bConnected = FALSE;
    int m_bDebugging = 0;        // the session is a DBMS_DEBUG target
    CString m_strDebugSessionId; // what DBMS_DEBUG.INITIALIZE returned
    int m_bPlsqlDebug = 0;       // PLSQL_DEBUG as last set by SetPlsqlDebug
    OCIEnv* m_pEnv = nullptr;
    OCISvcCtx* m_pSvcCtx = nullptr;
    CString m_strConnectMode;                 // "Normal", "SYSOPER" or "SYSDBA"
    std::unique_ptr<AOracleClient> m_pClient; // set once all 21 entry points were found
    CString m_strSchema;                      // set by the session-user check; empty after initialising
    CString m_strLoginUser;                   // login data of the open session (for clone)
    CString m_strPassword;
    CString m_strConnectString;        // 8 blanks when none was given
    void* m_pDescribeThread = nullptr; // the describe worker last started; not owned
    std::atomic<int> m_nBusy{BUSY_FREE};
    int m_bOutputEnabled = 0;    // DBMS_OUTPUT enabled in this session
    int m_nOciMode = 0;          // the preference OCI8 read at connect; 1 selects OCI 8
    int m_bEnvironmentReady = 0; // environment, error, server and service handles exist
    HMODULE m_hLibrary = nullptr;
    OCISession* m_pSession = nullptr;
    OCIServer* m_pServer = nullptr;
    OCIError* m_pError = nullptr;
    std::atomic<OCIError*> m_pBreakError{nullptr}; // OCIBreak's and OCIReset's error handle
    CStringArray m_dataTypes;
};
