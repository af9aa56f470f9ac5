// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP client: CInternetSession, the Internet session that FTP connections are made in: its agent
// name, its connect, receive and send time-outs, the status callback and a cancel flag that
// ends the running call of any of its connections within a second, even a connect. One thread
// uses a session and its connections at a time; Cancel may come from any thread.
//
// An address that begins with "ftps://" is reached with explicit TLS (AUTH TLS) on the control
// and data connections, the server's certificate checked against the system's trust store and,
// when given, the authorities of the PEM file of SetTrustedAuthorities (by default the
// application profile's string "FtpTrustedAuthorities" in the section "Settings").
#pragma once

#include "Ftp/WinInet.h"

#include "core/CObject.h"
#include "core/CString.h"

#include <atomic>
#include <functional>

class CFtpConnection;

class CInternetSession : public CObject
{
    DECLARE_DYNAMIC(CInternetSession)
public:
    explicit CInternetSession(LPCTSTR pstrAgent = nullptr, DWORD_PTR dwContext = 1,
                              DWORD dwAccessType = PRE_CONFIG_INTERNET_ACCESS,
                              LPCTSTR pstrProxyName = nullptr, LPCTSTR pstrProxyBypass = nullptr,
                              DWORD dwFlags = 0);
    ~CInternetSession() override;

    // Logs in on an FTP server: pstrServer is a host name or address, optionally after
    // "ftp://" or "ftps://" (and a path after it, which is not used). No user name means an
    // anonymous login (user "anonymous", the password given or an empty one). The caller
    // deletes the connection. Throws CInternetException* (12014 for a refused login, 12029 when
    // nothing answers on the port, 12002 when the server stays silent, 12017 on Cancel).
    CFtpConnection* GetFtpConnection(LPCTSTR pstrServer, LPCTSTR pstrUserName = nullptr,
                                     LPCTSTR pstrPassword = nullptr,
                                     INTERNET_PORT nPort = INTERNET_DEFAULT_FTP_PORT, BOOL bPassive = FALSE);

    // INTERNET_OPTION_CONNECT_TIMEOUT, _RECEIVE_TIMEOUT and _SEND_TIMEOUT in milliseconds (0
    // keeps the default of 30 seconds: no call waits without end); other options are accepted
    // and ignored. Applies to connections made afterwards.
    BOOL SetOption(DWORD dwOption, DWORD dwValue, DWORD dwFlags = 0);
    BOOL QueryOption(DWORD dwOption, DWORD& dwValue) const;

    // With TRUE, OnStatusCallback is called, on the thread that makes the call, for each step
    // of a call (resolving, connecting, connected, request sent, response received, closing).
    BOOL EnableStatusCallback(BOOL bEnable = TRUE);
    BOOL IsStatusCallbackEnabled() const { return m_bStatusCallback; }
    // lpvStatusInformation: for resolving and connecting the host text, for requests and
    // responses a DWORD byte count, else null. Never a password.
    virtual void OnStatusCallback(DWORD_PTR dwContext, DWORD dwInternetStatus, LPVOID lpvStatusInformation,
                                  DWORD dwStatusInformationLength);

    // Ends the call that runs now and every later one with 12017, until ResetCancel.
    void Cancel() { m_bCancel = true; }
    void ResetCancel() { m_bCancel = false; }
    // A further cancel check asked as often as the flag (a worker's kill event, say).
    void SetCancelCheck(std::function<bool()> check) { m_cancelCheck = std::move(check); }
    bool IsCancelRequested() const;

    void SetTrustedAuthorities(LPCTSTR lpszPemFile) { m_strTrustedAuthorities = lpszPemFile; }
    CString GetTrustedAuthorities() const { return m_strTrustedAuthorities; }

    DWORD_PTR GetContext() const { return m_dwContext; }
    CString GetAgent() const { return m_strAgent; }
    void Close() {}

    static constexpr DWORD kDefaultTimeoutMs = 30000;

private:
    CString m_strAgent;
    DWORD_PTR m_dwContext;
    DWORD m_dwConnectTimeout = kDefaultTimeoutMs;
    DWORD m_dwReceiveTimeout = kDefaultTimeoutMs;
    DWORD m_dwSendTimeout = kDefaultTimeoutMs;
    BOOL m_bStatusCallback = FALSE;
    std::atomic<bool> m_bCancel{false};
    std::function<bool()> m_cancelCheck;
    CString m_strTrustedAuthorities;
};
