// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtilBase's wait cursor, message pumping, waiting with a message loop, and notices.
#include "DBUtilities/Base/AUtilBase.h"

#include "TrayBalloon/TBalloon.h"
#include "Windows/ViewContainer.h"

#include "core/Diagnostics.h"
#include "core/WinTime.h"
#include "ui/CDocument.h"
#include "ui/CFrameWnd.h"
#include "ui/CResourceManager.h"
#include "ui/CView.h"
#include "ui/CWinApp.h"
#include "ui/CWnd.h"
#include "ui/WinMsgWait.h"

namespace
{
// Shown instead of every other cursor while a macro is recorded.
constexpr UINT kRecorderCursor = 30037;
// Any kind of input wakes the wait.
constexpr DWORD kAnyInput = 0xFF;
// Notice balloons: size and life time.
constexpr int kLargeWidth = 300, kLargeHeight = 100, kSmallWidth = 150, kSmallHeight = 50;
constexpr int kNoticeSeconds = 4;

AUtilBase::RECORDING_QUERY g_recording = nullptr;
} // namespace

AUtilBase::RECORDING_QUERY AUtilBase::SetRecordingQuery(RECORDING_QUERY query)
{
    RECORDING_QUERY previous = g_recording;
    g_recording = query;
    return previous;
}

HCURSOR AUtilBase::SetCursor(LPCTSTR lpszStandardID)
{
    return SetCursorEx(lpszStandardID, 0);
}

HCURSOR AUtilBase::SetResourceCursor(UINT nResourceID)
{
    return SetCursorEx(nullptr, nResourceID);
}

HCURSOR AUtilBase::SetCursorEx(LPCTSTR lpszStandardID, UINT nResourceID)
{
    // Without a main window the program is starting or ending: the cursor is left alone.
    if (!AfxGetMainWnd())
        return nullptr;
    const bool recording = g_recording && g_recording();
    HCURSOR cursor = nullptr;
    if (recording)
        cursor = AfxLoadCursor(kRecorderCursor);
    else if (lpszStandardID)
        cursor = AfxLoadStandardCursor(lpszStandardID);
    else
        cursor = AfxLoadCursor(nResourceID);
    return ::SetCursor(cursor);
}

void AUtilBase::PumpMessages()
{
    MSG msg;
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        // A quit request belongs to the message loop of the thread: leave it for that loop.
        if (msg.message == WM_QUIT)
        {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
}

BOOL AUtilBase::WaitWithMessageLoop(HANDLE hEvent, DWORD dwTimeout)
{
    const DWORD deadline = GetTickCount() + dwTimeout;
    DWORD left = dwTimeout;
    for (;;)
    {
        const DWORD result = ::MsgWaitForMultipleObjects(1, &hEvent, FALSE, left, kAnyInput);
        if (result == WAIT_OBJECT_0)
        {
            TRACE("WaitWithMessageLoop() event triggered.\n");
            return TRUE;
        }
        if (result != WAIT_OBJECT_0 + 1)
            return FALSE;
        PumpMessages();
        if (dwTimeout == INFINITE)
            continue;
        // Input does not lengthen the wait: what is left counts down to the one deadline.
        const LONG remaining = static_cast<LONG>(deadline - GetTickCount());
        if (remaining <= 0)
            return FALSE;
        left = static_cast<DWORD>(remaining);
    }
}

void AUtilBase::ShowNotice(LPCTSTR lpszText, BOOL bLarge)
{
    TBalloon* balloon =
        new TBalloon(bLarge ? kLargeWidth : kSmallWidth, bLarge ? kLargeHeight : kSmallHeight);
    balloon->SetText(lpszText);
    balloon->SetLifeTime(kNoticeSeconds);
    // A balloon that got no window never deletes itself.
    if (!balloon->Show())
        delete balloon;
}

void AUtilBase::ShowNoticeById(UINT nID, BOOL bLarge)
{
    CString text;
    text.LoadString(nID);
    ShowNotice(text, bLarge);
}

CView* AUtilBase::GetActiveView()
{
    auto* pMainFrame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    if (!pMainFrame)
        return nullptr;
    CFrameWnd* pFrame = pMainFrame->GetActiveFrame();
    return pFrame ? pFrame->GetActiveView() : nullptr;
}

CString AUtilBase::GetWindowTitle(CWnd* pWindow)
{
    ViewContainer* pContainer = ViewContainer::Find(pWindow);
    auto* pView = pContainer ? dynamic_cast<CView*>(pContainer->GetWindow()) : nullptr;
    CDocument* pDoc = pView ? pView->GetDocument() : nullptr;
    return pDoc ? pDoc->GetTitle() : CString();
}
