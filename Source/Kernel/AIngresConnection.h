// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: AIngresConnection (database kind 8), one session with an Ingres server over
// the OpenAPI client ("libiiapi.so", or the path the setting IngresLibraryPath names), loaded by
// path at run time and called by name. The session's transaction handle lives here: every cursor
// of the connection runs in it until Commit or Rollback ends it. Used by the Ingres login dialog,
// the Ingres root node, AIngresCursor and AIngresUtil. Calls block the calling thread.
#pragma once

#include "Connection/AConnection.h"

#include <atomic>
#include <memory>

struct AIngresClient;

class AIngresConnection : public AConnection
{
public:
    // Loads the client (a missing library is shown here, and connect then fails). A null or
    // empty path takes the setting IngresLibraryPath, else "libiiapi.so".
    explicit AIngresConnection(LPCTSTR pszLibraryPath = nullptr);
    // Disconnects a connected session (its error shown when that fails). The client library
    // stays loaded; its environment is shared by the connections (AIngresEnvironment).
    ~AIngresConnection() override;

    // 0 connected, 1 not: already connected (nothing is called), client missing, initialisation
    // refused, or the server refused (its error handle is kept for display_error, nothing shown).
    // A connected session counts among the users of the library's environment until disconnect.
    int connect(CString* pTarget, CString* pUser, CString* pPassword);
    // Rolls back, aborts the session: 0 done, 1 not connected or failed (error shown).
    int disconnect() override;
    // Shows the next record of the kept error handle: "Ingres error %i - %s", or "No error but
    // error routine called" when there is none.
    void display_error() override;
    // Busy state 1 or 2: the kind's busy message (information box) and 1; otherwise 0.
    int CheckBusy() override;
    // A new connection connected with the source's target, user and password (the error shown
    // when that fails); returned in both cases, owned by the caller. Null for a null source.
    AConnection* clone(AConnection* pSource) override;
    // 1 done, 0 with no transaction or failed (the error kept; Rollback also shows it).
    int Commit() override;
    int Rollback() override;
    int PrepareDynamicFunctions(HMODULE hModule) override;

    BOOL isConnected() const { return m_bConnected; }
    // The busy state may be set by a worker while the user-interface thread reads it.
    void SetBusy(int nState) { m_nBusy.store(nState); }
    int GetBusy() const { return m_nBusy.load(); }
    CString* GetUser() { return &m_strLoginUser; }
    CString* GetPassword() { return &m_strPassword; }
    CString* GetTarget() { return &m_strTarget; }
    void* GetConnectionHandle() const { return m_hConnection; }
    void* GetTransactionHandle() const { return m_hTransaction; }
    // A new handle (another transaction, or none) forgets the changes of the previous one.
    void SetTransactionHandle(void* hTransaction)
    {
        if (hTransaction != m_hTransaction)
            m_bTransactionChanged = 0;
        m_hTransaction = hTransaction;
    }
    // Whether a statement that changes data (INSERT, UPDATE, DELETE) ran in the open transaction:
    // then only Commit or Rollback ends it, never a cursor's close.
    void MarkTransactionChanged() { m_bTransactionChanged = 1; }
    BOOL IsTransactionChanged() const { return m_bTransactionChanged; }
    // The error handle display_error reads next (a cursor hands its own over).
    void SetErrorHandle(void* hError) { m_hError = hError; }
    void* GetErrorHandle() const { return m_hError; }

    // For the cursors of this connection: the resolved entry points, null when missing.
    const AIngresClient* GetClient() const { return m_pClient.get(); }

private:
    int EndTransaction(bool bCommit);
    // This connection no longer uses the environment (the last one releases it).
    void LeaveEnvironment();

    int m_bConnected = 0;
    void* m_hError = nullptr; // error handle of the last failed connection-level call
    CString m_strLoginUser;
    CString m_strPassword; // never traced or shown
    CString m_strTarget;
    std::atomic<int> m_nBusy{BUSY_FREE};
    void* m_hConnection = nullptr;
    void* m_hTransaction = nullptr;
    int m_bTransactionChanged = 0;  // data changed in the open transaction
    void* m_hEnvironment = nullptr; // while connected: the shared environment
    HMODULE m_hLibrary = nullptr;
    std::unique_ptr<AIngresClient> m_pClient;
};
