// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: AVelocisConnection (database kind 3), one session with a Birdstep RDM
// (Velocis) database over the vendor's client library ("libcrdbc.so", or the path the setting
// VelocisLibraryPath names), loaded by path at run time and called by name. No busy state and no
// transaction of its own: CheckBusy, Commit, Rollback and display_error keep the base behaviour;
// errors are shown by ShowError. Used by AVelocisCursor.
#pragma once

#include "Connection/AConnection.h"

#include <memory>

namespace velocis
{
struct Client;
}

class AVelocisConnection : public AConnection
{
public:
    // Loads the client (a missing library or call is shown here, and connect then fails). A null
    // or empty path takes the setting VelocisLibraryPath, else "libcrdbc.so".
    explicit AVelocisConnection(LPCTSTR pszLibraryPath = nullptr);
    // Disconnects a connected session. The client library stays loaded.
    ~AVelocisConnection() override;

    // 0 connected, 1 not: already connected (nothing called), client missing, or a refused
    // allocation or login (nothing shown; the caller calls ShowError, which shows the error
    // record kept at the failure). A failed login frees the handles it allocated. An empty database becomes
    // eight blanks, in *pDatabase too.
    int connect(CString* pUser, CString* pPassword, CString* pDatabase);
    // 1 when not connected; otherwise ends the session, frees its handles and returns 0.
    int disconnect() override;
    // A new connection connected with the source's user, password and (trimmed) database; its
    // error is shown when that fails. Returned in both cases, owned by the caller; null for a
    // source of another kind.
    AConnection* clone(AConnection* pSource) override;
    int PrepareDynamicFunctions(HMODULE hModule) override;

    // Shows the client's next error record of this session (and of the statement, when given):
    // "ERROR(%s, %ld):%s \n" in an error box; nothing when its native code is 0.
    void ShowError(void* hStatement);
    // Shows an error record already read, in ShowError's form; nothing for native code 0.
    static void ShowErrorRecord(const CString& state, long nativeCode, const CString& message);
    // Reads the client's next error record: its native code (0 when there is none); the message
    // into *pMessage and the state into *pState when given.
    long ReadError(void* hStatement, CString* pMessage, CString* pState = nullptr);

    BOOL isConnected() const { return m_bConnected; }
    CString* GetUser() { return &m_strLoginUser; }
    CString* GetPassword() { return &m_strPassword; }
    CString* GetDatabase() { return &m_strDatabase; }
    void* GetConnectionHandle() const { return m_hConnection; }
    // For the cursors of this connection: the resolved calls, null when the client is missing.
    const velocis::Client* GetClient() const { return m_pClient.get(); }

private:
    void FreeHandles();
    void FailConnect();

    int m_bConnected = 0;
    void* m_hEnvironment = nullptr;
    void* m_hConnection = nullptr;
    CString m_strLoginUser;
    CString m_strPassword; // never traced or shown
    CString m_strDatabase;
    long m_nKeptCode = 0; // error record of the last failed connect, until ShowError shows it
    CString m_strKeptMessage;
    CString m_strKeptState;
    HMODULE m_hLibrary = nullptr;
    std::unique_ptr<velocis::Client> m_pClient;
};
