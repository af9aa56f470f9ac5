// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NorqGate: ANORQConnection, a session with a NORQ gateway server through the ODBC driver
// manager, which the library links. The server is the ODBC data source "dsn://<server>:<port>".
// Its headers leave ODBC's own out (its types clash with the platform's). Exported whole; the program's NORQ
// login, tree and utilities use it.
#pragma once

#include "ADriverExport.h"

#include "Connection/AConnection.h"

#include "core/CStringArray.h"

#include <atomic>

class TARVIK_DRIVER_EXPORT ANORQConnection : public AConnection
{
public:
    ANORQConnection();
    // Disconnects a connected session.
    ~ANORQConnection() override;

    // Connects to the data source "dsn://<server>:<port>": 0 connected, 1 failure (a refusal by
    // the server is shown in a box; a failed handle allocation silently).
    int connect(CString* pUser, CString* pPassword, CString* pServer, CString* pPort);
    // 0 done, 1 when not connected.
    int disconnect() override;
    // A new session with this one's login, owned by the caller; returned also when its connect
    // failed (the box has been shown).
    AConnection* clone(AConnection* pSource) override;
    // End the transaction the session is in: 1 done, 0 failure (shown in a box). Without an
    // open transaction (the session commits each statement) there is nothing to end.
    int Commit() override;
    int Rollback() override;
    // The statement runs on its cursor: breaks off the one running on pCursor (the driver's
    // SQLCancel, callable from another thread while one waits in it); TRUE, also without one.
    BOOL BreakOffStatement(ACursor* pCursor) override;

    using AConnection::display_error;
    // Shows the first diagnostic of the statement, or of the session when hStatement is null,
    // in a box "ERROR(<state>, <native>):<message> \n"; nothing when there is none.
    void display_error(void* hStatement);

    BOOL isConnected() const { return m_bConnected == 1; }
    void SetBusy(int nBusy) { m_nBusy = nBusy; }
    int GetBusy() const { return m_nBusy; }
    // The connect texts; 4096 blanks each until the first connect.
    CString* GetUser() { return &m_loginUser; }
    CString* GetPassword() { return &m_loginPassword; }
    CString* GetServer() { return &m_loginServer; }
    CString* GetPort() { return &m_loginPort; }
    // The library's one array of type names; always empty for NORQ.
    CStringArray& GetDataTypes();

    // Used by ANORQCursor.
    // ODBC handles (SQLHENV, SQLHDBC).
    void* GetEnvironmentHandle() const { return m_hEnvironment; }
    void* GetConnectionHandle() const { return m_hConnection; }

private:
    int EndTransaction(short nCompletion);
    void ReleaseHandles();

    int m_bConnected = 0;
    void* m_hEnvironment = nullptr; // SQLHENV
    void* m_hConnection = nullptr;  // SQLHDBC
    // The texts of the last connect, reached through GetUser ... GetPort.
    CString m_loginUser = CString(' ', 4096);
    CString m_loginPassword = CString(' ', 4096);
    CString m_loginServer = CString(' ', 4096);
    CString m_loginPort = CString(' ', 4096);
    std::atomic<int> m_nBusy = 0; // set and read from any thread
};
