// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: AAnalyticConnection (database kind 9), one session with a SAND Analytic
// Server through the Sand library (libsand.so, linked by import). The library keeps the session;
// this object holds its receipt, the login texts (for clone) and the call context of login,
// logout and error display. AArchiverConnection derives from it. Used by the SAND logins, roots,
// helpers and, through AConnection, by the rest of the program. User-interface thread or one
// worker at a time (the library serialises calls of one session).
#pragma once

#include "Connection/AConnection.h"

#include "Sand/EngApi.h"

#include "core/CStringArray.h"

class AAnalyticConnection : public AConnection
{
public:
    // Kind 9 and its numbers; "loads" the Sand library (already mapped by the program's import).
    AAnalyticConnection();
    // Disconnects a connected session.
    ~AAnalyticConnection() override;

    // Logs in: connection name "connection:port" (the port trimmed; the connection alone when it
    // is empty), the database as catalog (an empty database becomes eight blanks, written back
    // into *pDatabase), user and password; host, port number, time zone and pictures come from
    // the library's configuration. 0 connected; 1 not (already connected, or the login failed:
    // its error box shown).
    int connect(CString* pUser, CString* pPassword, CString* pDatabase, CString* pConnection, CString* pPort);
    // Not connected: 1, nothing sent. Otherwise commits, logs out and returns 0.
    int disconnect() override;
    // The error box "%s\n[%s] %s\n" with the message, SQLSTATE and text of the last login or
    // logout.
    void display_error() override;
    // A new Analytic connection (kind 9 also for an Archiver source) logged in with the source's
    // texts; returned also when that login failed (its box shown). Owned by the caller.
    AConnection* clone(AConnection* pSource) override;
    // The statements "commit" and "rollback": 1 done; 0 failed, with the error box.
    int Commit() override;
    int Rollback() override;
    // The library is bound by import: nothing to look up; 1.
    int PrepareDynamicFunctions(HMODULE hModule) override;

    BOOL isConnected() const { return m_bConnected; }
    // The session's receipt, which every cursor passes in its own call context.
    int32_t GetReceipt() const { return m_nReceipt; }
    const CString& GetUser() const { return m_strLoginUser; }
    const CString& GetPassword() const { return m_strPassword; }
    // Eight blanks when the login was made without a database.
    const CString& GetDatabase() const { return m_strDatabase; }
    const CString& GetConnectionName() const { return m_strConnection; }
    const CString& GetPort() const { return m_strPort; }
    // The SAND column types, in the order of the type lists; storage of the class, refilled on
    // every call.
    CStringArray* GetDataTypes();

    // The error text "%s\n[%s] %s\n" of a call context.
    static CString ErrorText(const ENGAPICA& context);

protected:
    // The per-kind numbers of kind 9 or 10.
    void SetKindValues(int nKind, LPCTSTR pszEngineName, int nRootKind, int nSyntaxType, int nIconId,
                       int nImage);

private:
    int RunTransactionStatement(LPCTSTR pszStatement);

    int m_bConnected = 0;
    CString m_strLoginUser; // the texts of the last successful connect, kept for clone
    CString m_strPassword;  // never traced or shown
    CString m_strDatabase;
    CString m_strConnection;
    CString m_strPort;
    int32_t m_nReceipt = 0;
    ENGAPICA m_context{}; // login, logout and error display
    HMODULE m_hLibrary = nullptr;
};
