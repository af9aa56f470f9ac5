// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: AMSSQLConnection (database kind 6), one session with a SQL Server over
// DB-Library (FreeTDS's "libsybdb.so.5", or the path the setting MSSQLLibraryPath names), loaded
// by path at run time and called by name. DB-Library's error and message handlers write the last
// message of each session into a record kept per process handle (AMSSQLMessageRecord); the
// connection's and the cursor's error operations format it, show it and clear it.
#pragma once

#include "Connection/AConnection.h"

#include <atomic>
#include <memory>

struct AMSSQLClient;

// The last message DB-Library reported for one session.
struct AMSSQLMessageRecord
{
    CString strServer;
    CString strMessage;
    CString strSpare; // always empty
    CString strProcedure;
    CString strSystemError;
    CString strClientError;
    int nErrorCode = 0;
    unsigned short nLine = 0;
    int nSeverity = 0;
    int nErrorNumber = 0;
    bool bServer = false;
    bool bProcedure = false;
    bool bSystemError = false;
    bool bMessage = false;
    bool bError = false;
    bool bClientError = false;
    // Server messages of an error's severity (above 10) the process has had so far: a count of
    // arrivals that clearing the record keeps, so that a call can tell whether one came during it.
    unsigned nServerErrors = 0;
};

class AMSSQLConnection : public AConnection
{
public:
    // Loads DB-Library (a missing library is shown here, and connect then fails). A null or empty
    // path takes the setting MSSQLLibraryPath, else "libsybdb.so.5".
    explicit AMSSQLConnection(LPCTSTR pszLibraryPath = nullptr);
    ~AMSSQLConnection() override;

    // 0 connected, 1 not. Already connected: 0 and nothing is sent. Server, user and password are
    // kept only after a successful connect; a failed one keeps no password.
    int connect(CString* pServer, CString* pUser, CString* pPassword, int bIntegratedSecurity);
    int disconnect() override;
    AConnection* clone(AConnection* pSource) override;
    int Commit() override;
    int Rollback() override;
    int PrepareDynamicFunctions(HMODULE hModule) override;
    int CheckBusy() override;
    // Starts the description helper thread with schema and object name as the caller spelled them.
    void ShowObjectDescription(AConnection* pConnection, CString* pSchema, CString* pObject, int x, int y,
                               CWnd* pParent) override;

    // Empty text: the session's last recorded message (then cleared); otherwise the text itself.
    void ShowError(LPCTSTR pszText);
    // The last recorded message as one line, then cleared; empty when there is none.
    CString GetLastMessageText();
    // Writes GetLastMessageText to the output bar when there is one.
    void ShowLastMessage();
    // Makes the database current ("USE [name]", ']' doubled); errors are not shown. TRUE when the
    // server took the switch; otherwise the session stays in its database and pError (when given)
    // receives the server's text. A session held by a run (BUSY_HELD) is held again afterwards, so
    // the run's own statement may follow.
    BOOL UseDatabase(LPCTSTR pszDatabase, CString* pError = nullptr);
    // UseDatabase, for the tree's reads (AConnection).
    BOOL MakeDatabaseCurrent(const CString& database, CString& error) override
    {
        return UseDatabase(database, &error);
    }

    int isConnected() const { return m_bConnected; }
    void* GetProcess() const { return m_pProcess; }
    const AMSSQLClient* GetClient() const { return m_pClient.get(); }
    // Asks for the command running on the process to be broken off, from the thread that stops a
    // run while the run's thread waits in the client. Nothing here calls the client: the request
    // is a flag that DB-Library's interrupt check (dbsetinterrupt, installed at connect) reads on
    // the waiting thread, whose handler then cancels there. false when not connected. The request
    // holds until ClearCancelRequest, called once the run has ended.
    bool CancelRunningStatement();
    void ClearCancelRequest();
    // CancelRunningStatement and ClearCancelRequest, for the callers of any kind (AConnection).
    BOOL BreakOffStatement(ACursor*) override
    {
        CancelRunningStatement();
        return TRUE;
    }
    void TidyAfterBreak() override { ClearCancelRequest(); }
    bool IsCancelRequested() const { return m_bCancelRequested.load(); }
    void SetIntegratedSecurity(int b) { m_bIntegratedSecurity = b; }
    int IsIntegratedSecurity() const { return m_bIntegratedSecurity; }
    void SetBusy(int nState) { m_nBusy.store(nState); }
    // Moves the busy state from one value to another as one step; false when it was not "from".
    bool ChangeBusy(int from, int to) { return m_nBusy.compare_exchange_strong(from, to); }
    // A worker run that asks for the hold keeps the connection held (AConnection::TakeForRun).
    BOOL TakeForRun() override { return ChangeBusy(BUSY_FREE, BUSY_HELD); }
    void RunExecuted() override { ChangeBusy(BUSY_EXECUTING, BUSY_HELD); }
    void GiveBackAfterRun(BOOL bTaken) override
    {
        if (bTaken)
            SetBusy(BUSY_FREE);
        else
            ChangeBusy(BUSY_EXECUTING, BUSY_HELD);
    }
    int GetBusy() const { return m_nBusy.load(); }
    CString* GetServer() { return &m_strServerName; }
    CString* GetUser() { return &m_strLoginUser; }
    CString* GetPassword() { return &m_strPassword; }

    // The record of a process (null: the calling thread's record of messages that came without
    // one, as while a session opens). Taken and cleared as one step, or read, under the lock.
    static AMSSQLMessageRecord TakeRecord(void* pProcess);
    static AMSSQLMessageRecord PeekRecord(void* pProcess);
    // The record's count of server errors (nServerErrors), without a copy of its texts.
    static unsigned GetServerErrorCount(void* pProcess);
    static void ClearRecord(void* pProcess);
    // Installs the handlers on the library (every cursor does again, as the library keeps one).
    void InstallHandlers() const;

private:
    int EndTransaction(LPCTSTR pszStatement);
    static int ErrorHandler(void* pProcess, int severity, int dberr, int oserr, char* dberrstr,
                            char* oserrstr);
    static int CheckInterrupt(void* pProcess);
    static int HandleInterrupt(void* pProcess);
    static int MessageHandler(void* pProcess, std::int32_t msgno, int state, int severity, char* text,
                              char* server, char* procedure, int line);

    CString m_strServerName;
    CString m_strLoginUser;
    CString m_strPassword; // never traced or shown
    int m_bConnected = 0;
    int m_bIntegratedSecurity = 0;
    void* m_pProcess = nullptr;
    std::atomic<int> m_nBusy{BUSY_FREE};
    std::atomic<bool> m_bCancelRequested{false};
    HMODULE m_hLibrary = nullptr;
    void* m_pDescribeThread = nullptr; // the last description helper; it deletes itself
    std::unique_ptr<AMSSQLClient> m_pClient;
};
