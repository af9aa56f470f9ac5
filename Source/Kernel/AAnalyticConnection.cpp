// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: the SAND Analytic Server connection: login and logout through the Sand
// library's exports, the transaction statements, clone and the error box.
#include "Kernel/AAnalyticConnection.h"

#include "Kernel/AAnalyticCursor.h"
#include "Connection/AConnectionServices.h"

#include "Sand/SandApi.h"

#include <cstdio>
#include <cstring>

namespace
{
// The program links the Sand library; loading it by name only finds the mapped copy.
const char kSandLibrary[] = "libsand.so";
const char kNoDatabase[] = "        ";

// Copies a text into a fixed NETINFO field, cut to the field.
void CopyField(char* pField, size_t nSize, const CString& text)
{
    std::snprintf(pField, nSize, "%s", text.GetString());
}
} // namespace

AAnalyticConnection::AAnalyticConnection()
{
    SetKindValues(DBKIND_ANALYTIC, "Sand Analytic Server", 1000, 29, 5365, 226);
    m_hLibrary = LoadClientLibrary(kSandLibrary);
    PrepareDynamicFunctions(m_hLibrary);
}

AAnalyticConnection::~AAnalyticConnection()
{
    if (m_bConnected)
        disconnect();
    // The library stays mapped for the program's life: it is linked by import.
}

void AAnalyticConnection::SetKindValues(int nKind, LPCTSTR pszEngineName, int nRootKind, int nSyntaxType,
                                        int nIconId, int nImage)
{
    m_nKind = nKind;
    m_strEngineName = pszEngineName;
    SetRootKind(nRootKind);
    SetSyntaxType(nSyntaxType);
    SetIconId(nIconId);
    SetImageIndex(nImage);
}

int AAnalyticConnection::PrepareDynamicFunctions(HMODULE)
{
    m_bEntryPoints = TRUE;
    return 1;
}

CString AAnalyticConnection::ErrorText(const ENGAPICA& context)
{
    CString text;
    text.Format("%s\n[%s] %s\n", context.szMessage, context.szState, context.szError);
    return text;
}

int AAnalyticConnection::connect(CString* pUser, CString* pPassword, CString* pDatabase, CString* pConnection,
                                 CString* pPort)
{
    if (m_bConnected)
        return 1;
    const CString user = pUser ? *pUser : CString();
    const CString password = pPassword ? *pPassword : CString();
    CString database = pDatabase ? *pDatabase : CString();
    const CString connection = pConnection ? *pConnection : CString();
    CString port = pPort ? *pPort : CString();
    // The library refuses an empty catalog: a login without a database names eight blanks.
    if (database.IsEmpty())
        database = kNoDatabase;

    std::memset(&m_context, 0, sizeof m_context);
    NETINFO netinfo;
    std::memset(&netinfo, 0, sizeof netinfo);
    port.Trim();
    CString name = connection;
    if (!port.IsEmpty())
        name.Format("%s:%s", connection.GetString(), port.GetString());
    CopyField(netinfo.szConnection, sizeof netinfo.szConnection, name);
    CopyField(netinfo.szCatalog, sizeof netinfo.szCatalog, database);
    CopyField(netinfo.szUID, sizeof netinfo.szUID, user);
    CopyField(netinfo.szPassword, sizeof netinfo.szPassword, password);
    int cancel = 0;
    const int32_t nResult = DLL_EngApiLogin(&m_context, &netinfo, 0, &cancel);
    std::memset(netinfo.szPassword, 0, sizeof netinfo.szPassword);
    if (nResult < 0)
    {
        display_error();
        return 1;
    }
    m_nReceipt = m_context.Receipt;
    m_strUser = user;
    m_strServer = database;
    m_strThird.Empty();
    m_strLoginUser = user;
    m_strPassword = password;
    m_strDatabase = database;
    m_strConnection = connection;
    m_strPort = pPort ? *pPort : CString();
    if (pDatabase)
        *pDatabase = database;
    m_bConnected = 1;
    return 0;
}

int AAnalyticConnection::disconnect()
{
    if (!m_bConnected)
        return 1;
    Commit();
    std::memset(&m_context, 0, sizeof m_context);
    m_context.Receipt = m_nReceipt;
    DLL_EngApiLogout(&m_context);
    m_bConnected = 0;
    return 0;
}

void AAnalyticConnection::display_error()
{
    AConnectionServices::ShowError(ErrorText(m_context));
}

AConnection* AAnalyticConnection::clone(AConnection* pSource)
{
    const auto* pFrom = dynamic_cast<AAnalyticConnection*>(pSource);
    if (pFrom == nullptr)
        pFrom = this;
    auto* pClone = new AAnalyticConnection;
    CString user = pFrom->m_strLoginUser, password = pFrom->m_strPassword, database = pFrom->m_strDatabase;
    CString connection = pFrom->m_strConnection, port = pFrom->m_strPort;
    database.Trim();
    // A failed login has shown its own box; the caller checks the clone.
    pClone->connect(&user, &password, &database, &connection, &port);
    return pClone;
}

int AAnalyticConnection::RunTransactionStatement(LPCTSTR pszStatement)
{
    CString statement(pszStatement);
    AAnalyticCursor cursor(this, &statement, 0);
    if (cursor.execute(0) != 0)
    {
        // A transaction that did not end is worth knowing about: the cursor's text in a box.
        const CString text = *cursor.GetErrorText();
        cursor.close();
        AConnectionServices::ShowError(text);
        return 0;
    }
    cursor.close();
    return 1;
}

int AAnalyticConnection::Commit()
{
    return RunTransactionStatement("commit");
}

int AAnalyticConnection::Rollback()
{
    return RunTransactionStatement("rollback");
}

CStringArray* AAnalyticConnection::GetDataTypes()
{
    static thread_local CStringArray types;
    types.RemoveAll();
    for (LPCTSTR pszType : {"CHARACTER", "DATE", "DECIMAL", "DOUBLE PRECISION", "FLOAT", "INTEGER", "REAL",
                            "SMALLINT", "TIME", "TIMESTAMP", "VARCHAR"})
        types.Add(pszType);
    return &types;
}
