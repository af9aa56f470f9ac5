// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CFtpSession, the FTP pane's own Internet session. With its status callback on,
// each step of a call (resolving, connecting, sending, receiving, closing ...) becomes one line
// led by the calling thread's id, sent to m_hNotifyWnd as message 1084 (wParam 0, the text as
// lParam, valid during the call); the main frame writes it to the FTP trace.
#pragma once

#include "Ftp/CInternetSession.h"

#include "core/WinTypes.h"

class CFtpSession : public CInternetSession
{
    DECLARE_DYNAMIC(CFtpSession)
public:
    enum : UINT
    {
        WM_FTP_STATUS_LINE = 1084,
    };

    explicit CFtpSession(LPCTSTR pstrAgent = nullptr, DWORD_PTR dwContext = 1);

    void OnStatusCallback(DWORD_PTR dwContext, DWORD dwInternetStatus, LPVOID lpvStatusInformation,
                          DWORD dwStatusInformationLength) override;

    // The line of a status for the thread id (the status information's text where the line
    // names one; null gives an empty name).
    static CString StatusLine(DWORD dwThreadId, DWORD dwInternetStatus, LPCTSTR lpszInformation);

    HWND m_hNotifyWnd = nullptr;
};
