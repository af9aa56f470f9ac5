// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Db2Gate: ADB2Connection, a session with a DB2 server over the Call Level Interface, which it
// loads at run time from the DB2 installation (HKEY_LOCAL_MACHINE\Software\IBM\DB2, value
// "DB2 Path Name", library lib/libdb2.so). Sessions run with manual commit and uncommitted read.
// Exported whole; the program's DB2 login, tree and utilities use it.
#pragma once

#include "ADB2Client.h"
#include "ADriverExport.h"

#include "Connection/AConnection.h"

#include "core/CStringArray.h"

#include <atomic>

class TARVIK_DRIVER_EXPORT ADB2Connection : public AConnection
{
public:
    // Loads CLI, resolves its entry points and allocates the environment. A library that cannot
    // be loaded or lacks an entry point is reported in a box; connect then fails silently.
    ADB2Connection();
    // Disconnects a connected session, frees the environment and unloads CLI.
    ~ADB2Connection() override;

    // The database text is the CLI data-source (alias) name; the host is stored only. An empty
    // database becomes 8 blanks, in the caller's string too. 0 connected, 1 failure (the reason
    // in GetError; nothing is shown).
    int connect(CString* pHost, CString* pDatabase, CString* pUser, CString* pPassword);
    // 0 done, 1 when not connected.
    int disconnect() override;
    // The stored error text in a box titled "Error Found" (nothing when the text is empty).
    void display_error() override;
    // A new, separately connected session with this one's login; owned by the caller, returned
    // also when its connect failed (it then holds the error text).
    AConnection* clone(AConnection* pSource) override;
    // "commit" / "rollback" as statements: 1 success, 0 failure.
    int Commit() override;
    int Rollback() override;
    // The statement runs on its cursor: breaks off the one running on pCursor (the driver's
    // SQLCancel, callable from another thread while one waits in it); TRUE, also without one.
    BOOL BreakOffStatement(ACursor* pCursor) override;
    // 1 when all 18 entry points were found, in their fixed order.
    int PrepareDynamicFunctions(HMODULE hModule) override;

    CString GetError() { return m_strError; }
    CString* GetErrorText() { return &m_strError; }
    long GetErrorCode() const { return m_nNativeError; }
    // The library's one array of type names: the server's names in its order when connected,
    // nine fixed names otherwise. Reads the names without touching the session's transaction.
    CStringArray& GetDataTypes();
    CString* GetHost() { return &m_strHost; }
    CString* GetUser() { return &m_strUserName; }
    CString* GetPassword() { return &m_strPassword; }
    CString* GetDatabase() { return &m_strDatabase; }
    BOOL isConnected() const { return m_bConnected == 1; }
    void SetBusy(int nBusy) { m_nBusy = nBusy; }
    int GetBusy() const { return m_nBusy; }

    // Used by ADB2Cursor.
    db2cli::SQLHANDLE GetConnectionHandle() const { return m_hConnection; }
    // Reads the current diagnostic (of the statement when given) into the error text and the
    // native code; shows it when bShow is non-zero.
    void HandleError(db2cli::SQLRETURN nResult, db2cli::SQLHANDLE hStatement, int bShow);
    bool IsComplete() const { return m_hModule && m_bLibraryUsable && m_bEntryPoints; }

private:
    friend class ADB2Cursor;

    // "<DB2 Path Name>/lib/libdb2.so", or empty when the setting is missing.
    static CString ClientLibraryPath();
    void ReadTypeNames(CStringArray& names);

    // The CLI entry points, resolved in this order.
    db2cli::SQLAllocHandle_t pSQLAllocHandle = nullptr;
    db2cli::SQLSetConnectAttr_t pSQLSetConnectAttr = nullptr;
    db2cli::SQLFreeConnect_t pSQLFreeConnect = nullptr;
    db2cli::SQLConnect_t pSQLConnect = nullptr;
    db2cli::SQLDisconnect_t pSQLDisconnect = nullptr;
    db2cli::SQLError_t pSQLError = nullptr;
    db2cli::SQLGetTypeInfo_t pSQLGetTypeInfo = nullptr;
    db2cli::SQLBindCol_t pSQLBindCol = nullptr;
    db2cli::SQLFetch_t pSQLFetch = nullptr;
    db2cli::SQLFreeHandle_t pSQLFreeHandle = nullptr;
    db2cli::SQLFreeEnv_t pSQLFreeEnv = nullptr;
    db2cli::SQLAllocStmt_t pSQLAllocStmt = nullptr;
    db2cli::SQLFreeStmt_t pSQLFreeStmt = nullptr;
    db2cli::SQLExecDirect_t pSQLExecDirect = nullptr;
    db2cli::SQLRowCount_t pSQLRowCount = nullptr;
    db2cli::SQLNumResultCols_t pSQLNumResultCols = nullptr;
    db2cli::SQLDescribeCol_t pSQLDescribeCol = nullptr;
    db2cli::SQLPrepare_t pSQLPrepare = nullptr;
    db2cli::SQLCancel_t pSQLCancel = nullptr; // optional: null when the client lacks it

    int m_bConnected = 0;
    long m_nNativeError = 0;      // native code of the last diagnostic read
    std::atomic<int> m_nBusy = 0; // set and read from any thread
    CString m_strError;
    CString m_strUserName, m_strPassword, m_strDatabase, m_strHost;
    db2cli::SQLHANDLE m_hEnvironment = nullptr;
    db2cli::SQLHANDLE m_hConnection = nullptr;
    HMODULE m_hModule = nullptr;
};
