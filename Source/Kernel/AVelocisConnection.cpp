// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: the Velocis connection. Loads the client by path, resolves its calls by name,
// opens and ends the session and shows the client's error records.
#include "Kernel/AVelocisConnection.h"

#include "Connection/AConnectionServices.h"
#include "Kernel/AVelocisClient.h"

#include "core/WinStyles.h"

using namespace velocis;

namespace
{
const char kDefaultLibrary[] = "libcrdbc.so";

SQLCHAR* Chars(CString& text)
{
    return reinterpret_cast<SQLCHAR*>(text.str().data());
}
} // namespace

AVelocisConnection::AVelocisConnection(LPCTSTR pszLibraryPath)
{
    m_nKind = DBKIND_VELOCIS;
    m_strEngineName = "Birdstep RDM";
    SetRootKind(400);
    SetSyntaxType(6);
    SetIconId(875);
    SetImageIndex(102);
    m_hLibrary = LoadResolvedClientLibrary(
        pszLibraryPath, "VelocisLibraryPath", kDefaultLibrary,
        "Could not load function in library.\nPerhaps this is the wrong DLL for Velocis access.");
}

AVelocisConnection::~AVelocisConnection()
{
    if (m_bConnected)
        disconnect();
    FreeHandles();
}

int AVelocisConnection::PrepareDynamicFunctions(HMODULE hModule)
{
    auto client = std::make_unique<Client>();
    Client& c = *client;
    const bool all =
        ResolveEntry(hModule, "SQLAllocEnv", c.AllocEnv) &&
        ResolveEntry(hModule, "SQLAllocConnect", c.AllocConnect) &&
        ResolveEntry(hModule, "SQLConnect", c.Connect) &&
        ResolveEntry(hModule, "SQLDisconnect", c.Disconnect) &&
        ResolveEntry(hModule, "SQLFreeConnect", c.FreeConnect) &&
        ResolveEntry(hModule, "SQLFreeEnv", c.FreeEnv) &&
        ResolveEntry(hModule, "SQLAllocStmt", c.AllocStmt) &&
        ResolveEntry(hModule, "SQLExecDirect", c.ExecDirect) &&
        ResolveEntry(hModule, "SQLNumResultCols", c.NumResultCols) &&
        ResolveEntry(hModule, "SQLDescribeCol", c.DescribeCol) &&
        ResolveEntry(hModule, "SQLColAttributes", c.ColAttributes) &&
        ResolveEntry(hModule, "SQLBindCol", c.BindCol) && ResolveEntry(hModule, "SQLFetch", c.Fetch) &&
        ResolveEntry(hModule, "SQLFreeStmt", c.FreeStmt) && ResolveEntry(hModule, "SQLError", c.Error);
    return TakeResolvedClient(all, std::move(client), m_pClient, hModule);
}

void AVelocisConnection::FreeHandles()
{
    if (!m_pClient)
        return;
    if (m_hConnection)
        m_pClient->FreeConnect(m_hConnection);
    if (m_hEnvironment)
        m_pClient->FreeEnv(m_hEnvironment);
    m_hConnection = nullptr;
    m_hEnvironment = nullptr;
}

int AVelocisConnection::connect(CString* pUser, CString* pPassword, CString* pDatabase)
{
    if (m_bConnected)
        return 1;
    if (!m_bLibraryUsable || !m_bEntryPoints || !m_pClient)
        return 1;
    CString user = pUser ? *pUser : CString(), password = pPassword ? *pPassword : CString();
    CString database = pDatabase ? *pDatabase : CString();
    m_nKeptCode = 0;
    if (m_pClient->AllocEnv(&m_hEnvironment) != SQL_SUCCESS)
    {
        m_hEnvironment = nullptr;
        return 1;
    }
    if (m_pClient->AllocConnect(m_hEnvironment, &m_hConnection) != SQL_SUCCESS)
    {
        m_hConnection = nullptr;
        FailConnect();
        return 1;
    }
    if (m_pClient->Connect(m_hConnection, Chars(database), SQL_NTS, Chars(user), SQL_NTS, Chars(password),
                           SQL_NTS) != SQL_SUCCESS)
    {
        FailConnect();
        return 1;
    }
    m_strUser = user;
    m_strServer = database;
    m_strThird.Empty();
    m_strLoginUser = user;
    m_strPassword = password;
    if (database.IsEmpty())
    {
        database = CString(' ', 8);
        if (pDatabase)
            *pDatabase = database;
    }
    m_strDatabase = database;
    m_bConnected = 1;
    return 0;
}

void AVelocisConnection::FailConnect()
{
    // The error record is kept for ShowError before the handles go: the object is left as
    // unconnected as before the attempt.
    m_nKeptCode = ReadError(nullptr, &m_strKeptMessage, &m_strKeptState);
    FreeHandles();
}

int AVelocisConnection::disconnect()
{
    if (!m_bConnected)
        return 1;
    if (m_hConnection && m_pClient)
        m_pClient->Disconnect(m_hConnection);
    FreeHandles();
    m_bConnected = 0;
    return 0;
}

long AVelocisConnection::ReadError(void* hStatement, CString* pMessage, CString* pState)
{
    if (!m_pClient)
        return 0;
    SQLCHAR state[6] = {};
    SQLCHAR message[80] = {};
    SQLINTEGER nativeCode = 0;
    SQLSMALLINT length = 0;
    const SQLRETURN result = m_pClient->Error(m_hEnvironment, m_hConnection, hStatement, state, &nativeCode,
                                              message, static_cast<SQLSMALLINT>(sizeof message), &length);
    if (result != SQL_SUCCESS && result != SQL_SUCCESS_WITH_INFO)
        return 0;
    message[sizeof message - 1] = 0;
    state[sizeof state - 1] = 0;
    if (pMessage)
        *pMessage = reinterpret_cast<const char*>(message);
    if (pState)
        *pState = reinterpret_cast<const char*>(state);
    return nativeCode;
}

void AVelocisConnection::ShowError(void* hStatement)
{
    CString message, state;
    long nativeCode = 0;
    if (m_hConnection == nullptr && hStatement == nullptr)
    {
        // The record a failed connect kept, shown once.
        nativeCode = m_nKeptCode;
        message = m_strKeptMessage;
        state = m_strKeptState;
        m_nKeptCode = 0;
    }
    else
        nativeCode = ReadError(hStatement, &message, &state);
    ShowErrorRecord(state, nativeCode, message);
}

void AVelocisConnection::ShowErrorRecord(const CString& state, long nativeCode, const CString& message)
{
    if (nativeCode == 0)
        return;
    CString text;
    text.Format("ERROR(%s, %ld):%s \n", state.GetString(), nativeCode, message.GetString());
    AConnectionServices::ShowMessage(text, "TarvikSQL Error", MB_ICONERROR);
}

AConnection* AVelocisConnection::clone(AConnection* pSource)
{
    auto* pVelocis = dynamic_cast<AVelocisConnection*>(pSource);
    if (pVelocis == nullptr)
        return nullptr;
    auto* pClone = new AVelocisConnection(*pVelocis->GetLibraryPath());
    CString user = *pVelocis->GetUser(), password = *pVelocis->GetPassword();
    CString database = *pVelocis->GetDatabase();
    database.Trim();
    if (pClone->connect(&user, &password, &database) != 0)
        pClone->ShowError(nullptr);
    return pClone;
}
