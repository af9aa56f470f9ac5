// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: APostgreSQLConnection (database kind 5), a session with a PostgreSQL server
// over libpq, which it loads by path at run time ("libpq.so.5" unless the registry value
// PostgreSQLLibraryPath under HKEY_LOCAL_MACHINE\Software\Tarvik or the caller names another).
// Used by the PostgreSQL login dialog, object tree, SQL editor and result grid.
#pragma once

#include "Kernel/AConnection.h"

#include <memory>

struct pg_conn;
struct APostgreSQLClient;

class APostgreSQLConnection : public AConnection
{
public:
    // Loads the client library (a missing library or entry point is reported here, and connect
    // then fails). An empty or null path takes the registry value or "libpq.so.5".
    explicit APostgreSQLConnection(LPCTSTR pszLibraryPath = nullptr);
    ~APostgreSQLConnection() override;

    // 0 connected, 1 failed (nothing is stored then; display_error shows why).
    int connect(CString* pUser, CString* pPassword, CString* pHost, CString* pPort, CString* pDatabase);
    int disconnect() override;
    void display_error() override;
    int CheckBusy() override;
    AConnection* clone(AConnection* pSource) override;
    int Commit() override;
    int Rollback() override;
    int PrepareDynamicFunctions(HMODULE hModule) override;

    BOOL isConnected() const { return m_bOpen; }
    CString GetError();
    void SetBusy(int nState) { m_nBusy = nState; }
    int GetBusy() const { return m_nBusy; }
    CString* GetUser() { return &m_strLoginUser; }
    CString* GetPassword() { return &m_strPassword; }
    CString* GetHost() { return &m_strHost; }
    CString* GetPort() { return &m_strPort; }
    CString* GetDatabase() { return &m_strDatabase; }

    // For the cursors of this connection: the resolved entry points (null when the library or
    // an entry point is missing) and the libpq handle (null before connect).
    const APostgreSQLClient* GetClient() const;
    pg_conn* GetHandle() const { return m_pConn; }
    // The libpq transaction state of the session (PQTRANS_IDLE, PQTRANS_INTRANS ...), or
    // PQTRANS_UNKNOWN without a session.
    int GetTransactionStatus() const;

private:
    void Initialize();
    void CloseHandle();

    CString m_strLoginUser; // the texts of the last successful connect, kept for clone
    CString m_strPassword;
    CString m_strHost;
    CString m_strPort;
    CString m_strDatabase;
    int m_nBusy = BUSY_FREE;
    int m_nReserved = 0;
    BOOL m_bOpen = FALSE;       // a libpq connection is open
    pg_conn* m_pConn = nullptr; // the handle of the last connect (kept after a failure for its message)
    HMODULE m_hLibrary = nullptr;
    std::unique_ptr<APostgreSQLClient> m_pClient; // set once every entry point was resolved
};
