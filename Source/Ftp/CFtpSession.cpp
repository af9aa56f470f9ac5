// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: the FTP pane's session and its status lines.
#include "Ftp/CFtpSession.h"

#include "core/Threads.h"
#include "ui/WindowFunctions.h"

// Turns Internet status callbacks into readable trace lines and hands them one at a time to a
// window. The callback does nothing until a window is set. Otherwise it decides whether the status
// pointer may be read as text, has StatusLine build the line and sends it. StatusLine uses no
// session state, so it also works without a session object, and no line is queued or kept between
// callbacks.
IMPLEMENT_DYNAMIC(CFtpSession, CInternetSession)

CFtpSession::CFtpSession(LPCTSTR pstrAgent, DWORD_PTR dwContext) : CInternetSession(pstrAgent, dwContext) {}

CString CFtpSession::StatusLine(DWORD dwThreadId, DWORD dwInternetStatus, LPCTSTR lpszInformation)
{
    const int nId = int(dwThreadId);
    // The "%s" in the two name lines needs a valid pointer, so null is replaced here.
    const char* pszInformation = lpszInformation ? lpszInformation : "";
    CString line;
    switch (dwInternetStatus)
    {
    case INTERNET_STATUS_RESOLVING_NAME:
        line.Format("[%d] resolving name for %s", nId, pszInformation);
        break;
    case INTERNET_STATUS_NAME_RESOLVED:
        line.Format("[%d] resolved name for %s!", nId, pszInformation);
        break;
    case INTERNET_STATUS_CONNECTING_TO_SERVER:
        line.Format("[%d] Connecting to server...", nId);
        break;
    case INTERNET_STATUS_CONNECTED_TO_SERVER:
        line.Format("[%d] Connected to server!", nId);
        break;
    case INTERNET_STATUS_SENDING_REQUEST:
        line.Format("[%d] Sending request...", nId);
        break;
    case INTERNET_STATUS_REQUEST_SENT:
        line.Format("[%d] Request sent", nId);
        break;
    case INTERNET_STATUS_RECEIVING_RESPONSE:
        line.Format("[%d] Receiving response...", nId);
        break;
    case INTERNET_STATUS_RESPONSE_RECEIVED:
        line.Format("[%d] Response received!", nId);
        break;
    case INTERNET_STATUS_CLOSING_CONNECTION:
        line.Format("[%d] Closing connection...", nId);
        break;
    case INTERNET_STATUS_CONNECTION_CLOSED:
        line.Format("[%d] Connection close!", nId);
        break;
    case INTERNET_STATUS_HANDLE_CREATED:
        line.Format("[%d] Connection created!", nId);
        break;
    case INTERNET_STATUS_HANDLE_CLOSING:
        line.Format("[%d] Closing Connection...", nId);
        break;
    case INTERNET_STATUS_REQUEST_COMPLETE:
        line.Format("[%d] request complete", nId);
        break;
    case INTERNET_STATUS_REDIRECT:
        line.Format("[%d] Redirected to URL", nId);
        break;
    case INTERNET_STATUS_STATE_CHANGE:
        line.Format("[%d] Busy", nId);
        break;
    default:
        // Keeps a status without a case of its own visible by number: thread 12 with status 80
        // gives "[12] Unknown status: 80".
        line.Format("[%d] Unknown status: %d", nId, int(dwInternetStatus));
        break;
    }
    return line;
}

void CFtpSession::OnStatusCallback(DWORD_PTR, DWORD dwInternetStatus, LPVOID lpvStatusInformation, DWORD)
{
    if (m_hNotifyWnd == nullptr)
        return;
    // Only the name steps carry a text; the others a byte count or nothing.
    const bool bText = dwInternetStatus == INTERNET_STATUS_RESOLVING_NAME ||
                       dwInternetStatus == INTERNET_STATUS_NAME_RESOLVED;
    // The id is that of the thread running this callback. Reading a byte count as a string would
    // run through foreign memory, hence the null for the other steps. SendMessage returns only
    // after the window has handled the line, which keeps the local string alive long enough; a
    // posted message would arrive after it is gone.
    const CString line = StatusLine(::GetCurrentThreadId(), dwInternetStatus,
                                    bText ? static_cast<LPCTSTR>(lpvStatusInformation) : nullptr);
    ::SendMessage(m_hNotifyWnd, WM_FTP_STATUS_LINE, 0, reinterpret_cast<LPARAM>(line.GetString()));
}
