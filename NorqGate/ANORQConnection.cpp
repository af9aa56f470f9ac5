// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NorqGate: the NORQ connection over the ODBC driver manager: the data-source name built from
// server and port, diagnostics in error boxes, ending transactions, cloning.
#include "ANORQConnection.h"

#include "ADriverFrame.h"
#include "ANORQCursor.h"
#include "ANORQOdbc.h"

using namespace odbc;

namespace
{
SQLCHAR* Text(const CString& text)
{
    return reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.GetString()));
}
} // namespace

ANORQConnection::ANORQConnection()
{
    m_nKind = DBKIND_NORQ;
    m_strEngineName = "NORQ Server";
    SetRootKind(1200);
    SetSyntaxType(31);
    SetIconId(5409);
    SetImageIndex(263);
    m_strUser = CString(' ', 1000);
    m_strServer = CString(' ', 1000);
    m_strThird = CString(' ', 1000);
}

ANORQConnection::~ANORQConnection()
{
    if (m_bConnected && disconnect() != 0)
        display_error(nullptr);
    ReleaseHandles();
}

void ANORQConnection::ReleaseHandles()
{
    if (m_hConnection)
    {
        SQLFreeConnect(m_hConnection);
        m_hConnection = nullptr;
    }
    if (m_hEnvironment)
    {
        SQLFreeEnv(m_hEnvironment);
        m_hEnvironment = nullptr;
    }
}

int ANORQConnection::connect(CString* pUser, CString* pPassword, CString* pServer, CString* pPort)
{
    if (m_bConnected)
        return 1;
    // Handles of an earlier failed attempt are not re-used.
    ReleaseHandles();
    if (SQLAllocEnv(&m_hEnvironment) != SQL_SUCCESS)
    {
        m_hEnvironment = nullptr;
        return 1;
    }
    if (SQLAllocConnect(m_hEnvironment, &m_hConnection) != SQL_SUCCESS)
    {
        m_hConnection = nullptr;
        ReleaseHandles();
        return 1;
    }
    const CString user = pUser ? *pUser : CString();
    const CString password = pPassword ? *pPassword : CString();
    const CString server = pServer ? *pServer : CString();
    const CString port = pPort ? *pPort : CString();
    const CString source = "dsn://" + server + ":" + port;
    const CString display = server + ":" + port;
    m_loginUser.Format("%s", user);
    m_loginPassword.Format("%s", password);
    m_loginServer.Format("%s", server);
    m_loginPort.Format("%s", port);

    if (SQLConnect(m_hConnection, Text(source), SQL_NTS, Text(user), SQL_NTS, Text(password), SQL_NTS) !=
        SQL_SUCCESS)
    {
        display_error(nullptr);
        ReleaseHandles();
        return 1;
    }
    m_strUser = user;
    m_strServer = display;
    m_strThird.Empty();
    m_bConnected = 1;
    return 0;
}

void ANORQConnection::display_error(void* hStatement)
{
    SQLCHAR state[6] = {};
    SQLCHAR message[1024] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    const SQLRETURN result = hStatement ? SQLGetDiagRec(SQL_HANDLE_STMT, hStatement, 1, state, &native,
                                                        message, sizeof(message), &length)
                                        : SQLGetDiagRec(SQL_HANDLE_DBC, m_hConnection, 1, state, &native,
                                                        message, sizeof(message), &length);
    if (result == SQL_NO_DATA || result == SQL_INVALID_HANDLE || result == SQL_ERROR)
        return;
    if (native == 0 && CString(reinterpret_cast<char*>(state)) == "00000")
        return;
    CString text;
    text.Format("ERROR(%s, %ld):%s \n", reinterpret_cast<char*>(state), static_cast<long>(native),
                reinterpret_cast<char*>(message));
    ADriverFrame::ShowError(text);
}

int ANORQConnection::disconnect()
{
    if (!m_bConnected)
        return 1;
    if (m_hConnection)
    {
        SQLDisconnect(m_hConnection);
        SQLFreeConnect(m_hConnection);
        m_hConnection = nullptr;
    }
    if (m_hEnvironment)
    {
        SQLFreeEnv(m_hEnvironment);
        m_hEnvironment = nullptr;
    }
    m_bConnected = 0;
    return 0;
}

int ANORQConnection::EndTransaction(SQLSMALLINT nCompletion)
{
    if (!m_bConnected)
        return 0;
    if (!Succeeded(SQLEndTran(SQL_HANDLE_DBC, m_hConnection, nCompletion)))
    {
        display_error(nullptr);
        return 0;
    }
    return 1;
}

int ANORQConnection::Commit()
{
    return EndTransaction(SQL_COMMIT);
}

int ANORQConnection::Rollback()
{
    return EndTransaction(SQL_ROLLBACK);
}

AConnection* ANORQConnection::clone(AConnection* pSource)
{
    ANORQConnection* source = static_cast<ANORQConnection*>(pSource);
    if (!source)
        return nullptr;
    ANORQConnection* copy = new ANORQConnection();
    CString server = source->m_loginServer;
    CString port = source->m_loginPort;
    copy->connect(&source->m_loginUser, &source->m_loginPassword, &server, &port);
    return copy;
}

CStringArray& ANORQConnection::GetDataTypes()
{
    CStringArray& names = ADriverFrame::TypeNames();
    names.RemoveAll();
    return names;
}

BOOL ANORQConnection::BreakOffStatement(ACursor* pCursor)
{
    if (auto* pOwn = dynamic_cast<ANORQCursor*>(pCursor))
        pOwn->cancelQuery();
    return TRUE;
}
