// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the transfer progress window: the percentage rule, the title, the lines and the bar
// as a transfer thread sets them from its own thread, and Cancel, which signals the event and
// leaves the window open.
#include "Ftp/CProgressDlg.h"

#include "Source/ProgramResourcesTest.h"

#include "core/KernelObjects.h"
#include "ui/UiTestHooks.h"

#include <thread>

namespace
{
using CProgressDlgTest = ProgramResourcesTest;

CString Text(CWnd& wnd, UINT nId)
{
    CString text;
    wnd.GetDlgItemText(nId, text);
    return text;
}
} // namespace

TEST(CProgressDlgPercentTest, PercentagesWrapBeyondOneHundred)
{
    struct Case
    {
        long long nPos;
        int nUpper;
        int nPercent;
    } cases[] = {
        {0, 100, 0},   {42, 100, 42},   {100, 100, 100}, {150, 100, 50},
        {200, 100, 0}, {250, 1000, 25}, {7, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CProgressDlg::PercentOf(c.nPos, 0, c.nUpper), c.nPercent) << c.nPos << " of " << c.nUpper;
    EXPECT_EQ(CProgressDlg::TitleOf(42, "Receiving readme.txt"), "42% Receiving readme.txt");
}

TEST_F(CProgressDlgTest, ShowsWhatAnotherThreadSetsAndCancelKeepsItOpen)
{
    HANDLE hCancel = ::CreateEvent(nullptr, TRUE, FALSE, nullptr);
    CProgressDlg dlg;
    dlg.m_nAnimationId = CProgressDlg::kAnimationUpload;
    std::thread worker(
        [&]
        {
            ASSERT_TRUE(dlg.Create(nullptr, hCancel));
            dlg.SetCaption("Receiving readme.txt");
            dlg.SetRange(100);
            dlg.SetStatus("readme.txt (150 of 100  bytes transferred)");
            dlg.SetSubStatus("to: /tmp/readme.txt");
            dlg.SetPos(150);
            dlg.Flush();
        });
    // The worker waits for the window, which this thread makes.
    ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return dlg.m_hWnd && Text(dlg, 1733) != ""; }, 60 * 1000));
    worker.join();
    ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return Text(dlg, 1735) == "to: /tmp/readme.txt"; }, 60 * 1000));
    EXPECT_EQ(Text(dlg, 1733), "readme.txt (150 of 100  bytes transferred)");
    CString title;
    dlg.GetWindowText(title);
    EXPECT_EQ(title, "50% Receiving readme.txt");
    auto* pBar = static_cast<CProgressCtrl*>(dlg.GetDlgItem(1738));
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(pBar->GetPos(), 50);
    auto* pAnimation = static_cast<CAnimateCtrl*>(dlg.GetDlgItem(1741));
    ASSERT_NE(pAnimation, nullptr);
    EXPECT_TRUE(pAnimation->IsPlaying());

    dlg.SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_EQ(::WaitForSingleObject(hCancel, 0), DWORD(WAIT_OBJECT_0));
    EXPECT_TRUE(::IsWindow(dlg.m_hWnd));
    dlg.SendMessage(WM_COMMAND, IDOK);
    EXPECT_TRUE(::IsWindow(dlg.m_hWnd));
    dlg.DestroyProgressWindow();
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    ::CloseHandle(hCancel);
}
