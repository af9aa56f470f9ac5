// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the FTP pane's session: the status line of every client status (odd wordings kept)
// and the line sent to the notify window during the call.
#include "Ftp/CFtpSession.h"

#include "core/Threads.h"
#include "ui/CWnd.h"
#include "platform/ui/WindowTestSupport.h"

#include <string>

namespace
{
using CFtpSessionTest = UiTest;

// A window that keeps the last status line it was sent. wParam starts at 99, so the 0 expected
// later can only have come from a message.
class ALineWnd : public CWnd
{
public:
    std::string line;
    WPARAM wParam = 99;

protected:
    LRESULT WindowProc(UINT message, WPARAM w, LPARAM l) override
    {
        if (message == CFtpSession::WM_FTP_STATUS_LINE)
        {
            wParam = w;
            // The message carries a pointer to the text. Copying it here means the test does not
            // depend on how long the sender's buffer lives.
            line = reinterpret_cast<const char*>(l);
            return 0;
        }
        // Other messages must reach the base class, as creating and destroying the window also
        // runs through this procedure.
        return CWnd::WindowProc(message, w, l);
    }
};
} // namespace

TEST_F(CFtpSessionTest, StatusLines)
{
    // A status number and its exact line. The 7 in brackets is the id passed in, the host appears
    // only for 10 and 11, and a number without a text of its own, such as 42, is shown in the
    // line.
    struct Case
    {
        DWORD dwStatus;
        const char* line;
    };
    const Case cases[] = {
        {10, "[7] resolving name for ftp.example.org"},
        {11, "[7] resolved name for ftp.example.org!"},
        {20, "[7] Connecting to server..."},
        {21, "[7] Connected to server!"},
        {30, "[7] Sending request..."},
        {31, "[7] Request sent"},
        {40, "[7] Receiving response..."},
        {41, "[7] Response received!"},
        {50, "[7] Closing connection..."},
        {51, "[7] Connection close!"},
        {60, "[7] Connection created!"},
        {70, "[7] Closing Connection..."},
        {100, "[7] request complete"},
        {110, "[7] Redirected to URL"},
        {200, "[7] Busy"},
        {42, "[7] Unknown status: 42"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFtpSession::StatusLine(7, c.dwStatus, "ftp.example.org"), c.line) << c.dwStatus;
    // A null host is taken as an empty one, which leaves the blank at the end of the line.
    EXPECT_EQ(CFtpSession::StatusLine(7, 10, nullptr), "[7] resolving name for ");
}

TEST_F(CFtpSessionTest, CallbackSendsTheLineWithTheThreadId)
{
    ALineWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "Lines", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr));
    CFtpSession session("TarvikSQL");
    // For this status the information is a byte count rather than text, and it does not show up in
    // the line.
    DWORD dwBytes = 120;
    // m_hNotifyWnd is not set yet, so this call must pass without sending anything.
    session.OnStatusCallback(1, 31, &dwBytes, sizeof dwBytes);
    EXPECT_EQ(wnd.line, "") << "no window, no line";
    session.m_hNotifyWnd = wnd.GetSafeHwnd();
    session.OnStatusCallback(1, 31, &dwBytes, sizeof dwBytes);
    // Checked right after the callback with no message loop in between, so the line has to be sent
    // and not posted. The number in brackets is the id of the calling thread.
    EXPECT_EQ(wnd.line, "[" + std::to_string(int(::GetCurrentThreadId())) + "] Request sent");
    EXPECT_EQ(wnd.wParam, 0u);
    // For status 10 the same pointer argument leads to the host text, which goes into the line.
    char szHost[] = "127.0.0.1";
    session.OnStatusCallback(1, 10, szHost, sizeof szHost);
    EXPECT_EQ(wnd.line, "[" + std::to_string(int(::GetCurrentThreadId())) + "] resolving name for 127.0.0.1");
    wnd.DestroyWindow();
}
