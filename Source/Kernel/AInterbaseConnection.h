// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: AInterbaseConnection (database kind 4), one attachment to an InterBase or
// Firebird database over the Firebird client ("libfbclient.so.2", loaded by path at run time),
// with the one transaction that all its cursors share. Used by the InterBase login dialog, object
// tree, result grid, SQL editor and AInterbaseUtil.
#pragma once

#include "Connection/AConnection.h"

#include <atomic>
#include <memory>
#include <string>

struct AInterbaseClient;

class AInterbaseConnection : public AConnection
{
public:
    // Loads the client (a missing library or entry point is shown here, and connect then fails).
    // A null or empty path takes the registry value InterbaseLibraryPath or "libfbclient.so.2".
    explicit AInterbaseConnection(LPCTSTR pszLibraryPath = nullptr);
    // Commits open work and detaches; the client library stays loaded. The end of the process
    // shuts down every client that attached (fb_shutdown, where the library has it), so that no
    // thread of the embedded engine outlives the program's own end.
    ~AInterbaseConnection() override;

    // 1 connected, 0 not (and 0 at once when already connected). The role form starts the
    // transaction as auto-commit, read committed; the three-text form with the client's defaults.
    // User and password are cut to 31 bytes, database and role to 127.
    int connect(CString* pUser, CString* pPassword, CString* pDatabase, CString* pRole, int bShowErrors);
    int connect(CString* pUser, CString* pPassword, CString* pDatabase, int bShowErrors);
    // Commits an open transaction and detaches: 1 detached, 0 not connected or failed. Once it was
    // tried the connection counts as ended: a failed detach is not tried again.
    int disconnect() override;
    void display_error() override;
    // The kind's busy message when a worker holds the connection or a statement runs; 1 busy.
    int CheckBusy() override;
    // A new connection attached with this one's login data, errors shown; owned by the caller.
    AConnection* clone(AConnection* pSource) override;
    // Commit or roll back the connection's transaction; 1 done (also with none open), 0 failed
    // (the error shown or stored). The next statement starts a new transaction.
    int Commit() override;
    int Rollback() override;
    int PrepareDynamicFunctions(HMODULE hModule) override;

    // With a non-zero argument: the status vector's error is shown (show-errors flag) or stored.
    void ShowError(int bShow);
    // An error text of the program's own (not from the client): stored as the error text and
    // shown when the show-errors flag is set.
    void ShowText(const CString& text);
    // Takes a status vector of a cursor as the connection's, then ShowError.
    void ShowStatus(const long* pStatus, int bShow);
    // The status vector's error text (the previous text when it holds no error).
    CString GetErrorText();
    CString* GetErrorTextRef() { return &m_strErrorText; }
    int GetLastStatus() const { return m_nLastStatus; }
    int HasTransaction() const { return m_hTransaction != 0 ? 1 : 0; }
    // Commits an open transaction; the client's status, 0 with none open.
    int CommitTransaction();
    // Starts the connection's transaction when none is open (with the parameters of the last
    // connect); the client's status, 0 when one is open now.
    int EnsureTransaction();
    unsigned int* GetDatabaseHandle() { return &m_hDatabase; }
    // Breaks off the request running on the attachment (fb_cancel_operation); callable from any
    // thread while another waits in a client call. true when the client took the cancel.
    bool CancelRunningStatement();
    // Whether the client library offers that cancel.
    bool CanCancel() const;
    // CancelRunningStatement, for the callers of any kind (AConnection): FALSE when the client
    // has no cancel, else TRUE.
    BOOL BreakOffStatement(ACursor*) override
    {
        if (!CanCancel())
            return FALSE;
        CancelRunningStatement();
        return TRUE;
    }
    unsigned int* GetTransactionHandle() { return &m_hTransaction; }
    void SetShowErrors(int bShow) { m_bShowErrors = bShow; }
    void SetLocal(BYTE bLocal) { m_bLocal = bLocal; }
    void SetServerName(const CString& name) { m_strServerName = name; }
    BYTE IsLocal() const { return m_bLocal; }
    CString* GetServerName() { return &m_strServerName; }
    CString* GetUser() { return &m_strLoginUser; }
    CString* GetPassword() { return &m_strPassword; }
    CString* GetDatabase() { return &m_strDatabase; }
    CString* GetRole() { return &m_strRole; }
    // The busy state may be set by a worker while the user-interface thread reads it.
    void SetBusy(int nState) { m_nBusy.store(nState); }
    int GetBusy() const { return m_nBusy.load(); }
    // Moves the busy state from 'from' to 'to' when it is 'from'; true when it moved.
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
    // CommitTransaction, the error text on failure (nothing shown).
    BOOL CommitBeforeRead(CString& strError) override;
    BOOL isConnected() const { return m_bConnected; }

    // For the cursors of this connection: the resolved entry points, null when missing.
    const AInterbaseClient* GetClient() const { return m_pClient.get(); }

private:
    int Attach(const CString& user, const CString& password, const CString& database, const CString* pRole,
               int bShowErrors);
    int EndTransaction(bool bCommit);
    void Trace(LPCTSTR text);

    BYTE m_bLocal = 0;       // 1 for a local database, 0 for one reached through a server
    CString m_strServerName; // the server of a TCP connection, empty for a local one
    int m_bShowErrors = 1;   // errors are shown (1) or only stored; set by every cursor
    int m_bConnected = 0;
    int m_bTransaction = 0; // the transaction start of the last connect worked
    CString m_strLoginUser; // the texts of the last connect (role empty for the three-text form)
    CString m_strPassword;
    CString m_strDatabase;
    CString m_strRole;
    std::atomic<int> m_nBusy{BUSY_FREE};
    CString m_strErrorText; // the last error text when errors are not shown
    unsigned int m_hDatabase = 0;
    unsigned int m_hTransaction = 0;
    int m_nLastStatus = 0;
    long m_status[20] = {}; // the client's status vector of the connection's calls
    std::string m_tpb;      // the transaction parameters of the last connect
    HMODULE m_hLibrary = nullptr;
    std::unique_ptr<AInterbaseClient> m_pClient;
};
