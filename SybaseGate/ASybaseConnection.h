// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SybaseGate: ASybaseConnection, one session with a Sybase server over DB-Library, which it
// loads at run time from the path its creator gives. Exported whole by the SybaseGate library;
// no deliverable links it, tests load it with the stand-in DB-Library or FreeTDS.
#pragma once

#include "ADriverExport.h"

#include "Connection/AConnection.h"

#include "core/CString.h"
#include "core/CStringArray.h"

#include <atomic>
#include <memory>

struct ASybaseClient;
struct tds_dblib_dbprocess; // DB-Library's DBPROCESS
struct tds_dblib_loginrec;  // DB-Library's LOGINREC

class TARVIK_DRIVER_EXPORT ASybaseConnection : public AConnection
{
public:
    // Loads DB-Library from the path (none: the path stays unset and the load fails with its box).
    explicit ASybaseConnection(CString* pLibraryPath = nullptr);

    int disconnect() override;
    // Disconnects; the last connection that initialised the loaded DB-Library ends its use
    // (dbexit) before the library is released.
    ~ASybaseConnection() override;
    // "Sybase error - <last recorded error>" in an error box.
    void display_error() override;
    // A new connection on the source's library, connected with the source's texts; returned
    // also when that connect failed (after its box). Null for no source or another kind's.
    AConnection* clone(AConnection* pSource) override;
    // A Sybase session commits each statement as it runs: both return 1 and send nothing.
    int Commit() override;
    int Rollback() override;
    int PrepareDynamicFunctions(HMODULE hModule) override;

    // 0 connected, 1 failed (already connected, no usable library, dbinit or dbopen failed).
    // The port is stored only: the server name says where DB-Library connects. The login record
    // (user and password) is freed as soon as the session is open or refused.
    int connect(CString* pUser, CString* pPassword, CString* pServer, CString* pPort);
    // A new connected connection with the source's library and texts, or null.
    ASybaseConnection* clone(ASybaseConnection* pSource);
    // Makes the database current; blank names are ignored, errors are not shown.
    void setDb(CString* pName);
    void setDb(LPCTSTR pszName);

    tds_dblib_dbprocess* GetProcess() const { return m_pProcess; }
    const ASybaseClient* GetClient() const { return m_pClient.get(); }
    // The library's array of type names; always empty for Sybase.
    CStringArray& GetDataTypes();
    CString* GetUser() { return &m_strLoginUser; }
    CString* GetPassword() { return &m_strPassword; }
    CString* GetServer() { return &m_strServerName; }
    CString* GetPort() { return &m_strPort; }
    // The busy value, set and read from any thread.
    void SetBusy(int nBusy) { m_nBusy = nBusy; }
    int GetBusy() const { return m_nBusy; }

    // The error state DB-Library's handlers keep, one per thread: every Sybase connection and
    // cursor used in a thread shares that thread's state, and a new connection clears only the
    // flag of the thread that makes it. A text returned stays valid until the next error in the
    // same thread.
    static int CheckError();
    static const CString& LastErrorText();
    static int LastErrorCode();

private:
    int InitSybaseLibrary(CString* pPath);
    static int ErrorHandler(tds_dblib_dbprocess* dbproc, int severity, int dberr, int oserr, char* dberrstr,
                            char* oserrstr);
    static int MessageHandler(tds_dblib_dbprocess* dbproc, int msgno, int msgstate, int severity,
                              char* msgtext, char* srvname, char* procname, int line);

    int m_bConnected = 0;
    std::unique_ptr<ASybaseClient> m_pClient; // null until every entry point was found
    CString m_strLoginUser;
    CString m_strPassword;
    CString m_strServerName;
    CString m_strPort;
    std::atomic<int> m_nBusy = 0;
    int m_bLibraryInitialised = 0;          // dbinit succeeded: counted among the library's users
    tds_dblib_loginrec* m_pLogin = nullptr; // only while connect runs
    tds_dblib_dbprocess* m_pProcess = nullptr;
    HMODULE m_hModule = nullptr;
};
