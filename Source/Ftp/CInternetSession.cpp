// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP client: the Internet session (options, status callback, cancel) and the FTP login.
#include "Ftp/CInternetSession.h"

#include "Ftp/AFtpCurl.h"
#include "Ftp/CFtpConnection.h"
#include "Ftp/CInternetException.h"

#include "ui/CWinApp.h"

IMPLEMENT_DYNAMIC(CInternetSession, CObject)

CInternetSession::CInternetSession(LPCTSTR pstrAgent, DWORD_PTR dwContext, DWORD, LPCTSTR, LPCTSTR, DWORD)
    : m_strAgent(pstrAgent ? pstrAgent : "TarvikSQL"), m_dwContext(dwContext)
{
    if (CWinApp* pApp = AfxGetApp())
        m_strTrustedAuthorities = pApp->GetProfileString("Settings", "FtpTrustedAuthorities", "");
}

CInternetSession::~CInternetSession() = default;

bool CInternetSession::IsCancelRequested() const
{
    return m_bCancel || (m_cancelCheck && m_cancelCheck());
}

BOOL CInternetSession::SetOption(DWORD dwOption, DWORD dwValue, DWORD)
{
    const DWORD value = dwValue == 0 ? kDefaultTimeoutMs : dwValue;
    switch (dwOption)
    {
    case INTERNET_OPTION_CONNECT_TIMEOUT:
        m_dwConnectTimeout = value;
        return TRUE;
    case INTERNET_OPTION_RECEIVE_TIMEOUT:
        m_dwReceiveTimeout = value;
        return TRUE;
    case INTERNET_OPTION_SEND_TIMEOUT:
        m_dwSendTimeout = value;
        return TRUE;
    default:
        return TRUE;
    }
}

BOOL CInternetSession::QueryOption(DWORD dwOption, DWORD& dwValue) const
{
    switch (dwOption)
    {
    case INTERNET_OPTION_CONNECT_TIMEOUT:
        dwValue = m_dwConnectTimeout;
        return TRUE;
    case INTERNET_OPTION_RECEIVE_TIMEOUT:
        dwValue = m_dwReceiveTimeout;
        return TRUE;
    case INTERNET_OPTION_SEND_TIMEOUT:
        dwValue = m_dwSendTimeout;
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CInternetSession::EnableStatusCallback(BOOL bEnable)
{
    m_bStatusCallback = bEnable;
    return TRUE;
}

void CInternetSession::OnStatusCallback(DWORD_PTR, DWORD, LPVOID, DWORD) {}

CFtpConnection* CInternetSession::GetFtpConnection(LPCTSTR pstrServer, LPCTSTR pstrUserName,
                                                   LPCTSTR pstrPassword, INTERNET_PORT nPort, BOOL bPassive)
{
    CString server = pstrServer ? pstrServer : "";
    AFtpCurl::Options options;
    if (server.Left(7).CompareNoCase("ftps://") == 0)
    {
        options.tls = true;
        server = server.Mid(7);
    }
    else if (server.Left(6).CompareNoCase("ftp://") == 0)
        server = server.Mid(6);
    if (const int slash = server.Find('/'); slash >= 0)
        server = server.Left(slash);
    if (server.IsEmpty())
        throw new CInternetException(ERROR_INTERNET_INVALID_URL, m_dwContext);
    CString error;
    if (!AFtpCurl::IsAvailable(error))
    {
        TRACE("CInternetSession: %s\n", error.GetString());
        throw new CInternetException(ERROR_INTERNET_INTERNAL_ERROR, m_dwContext);
    }
    options.host = server;
    options.port = nPort ? nPort : INTERNET_PORT(INTERNET_DEFAULT_FTP_PORT);
    options.user = pstrUserName ? pstrUserName : "";
    options.password = pstrPassword ? pstrPassword : "";
    options.passive = bPassive != FALSE;
    options.trustedAuthorities = m_strTrustedAuthorities;
    options.connectMs = m_dwConnectTimeout;
    options.receiveMs = m_dwReceiveTimeout;
    options.sendMs = m_dwSendTimeout;
    options.agent = m_strAgent;
    CFtpConnection* pConnection =
        new CFtpConnection(this, server, options.port, std::make_unique<AFtpCurl>(this, options));
    if (const DWORD dwError = pConnection->Connect())
    {
        delete pConnection;
        throw new CInternetException(dwError, m_dwContext);
    }
    return pConnection;
}
