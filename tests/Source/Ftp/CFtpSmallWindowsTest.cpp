// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the FTP browser's small windows: the replace questions (their one-item layout and
// their four answers) and the retry countdown (10 down to OK at the tenth tick, OK at the first
// tick for 0, Cancel), and the header label painted white on the shadow colour, a long path
// shortened so that it ends inside its area.
#include "Source/ProgramResourcesTest.h"

#include "Ftp/CConfirmFileReplaceDlg.h"
#include "Ftp/CConfirmFolderReplaceDlg.h"
#include "Ftp/CHeaderStatic.h"
#include "Ftp/CRetryDlg.h"

#include "ui/CStatic.h"
#include "ui/SystemMetrics.h"
#include "ui/UiTestHooks.h"

#include <string>
#include <vector>

namespace
{
using CFtpSmallWindowsTest = ProgramResourcesTest;

// What one dialog shows and where. The rectangles are in the dialog's client coordinates, so
// layouts of two dialogs can be compared wherever each stood on the screen.
struct Layout
{
    bool yesShown, yesToAllShown, noShown, cancelShown;
    CRect yes, no, cancel;
};

Layout LayoutOf(CWnd* pDlg)
{
    auto rect = [&](UINT nId)
    {
        CRect r;
        pDlg->GetDlgItem(nId)->GetWindowRect(&r);
        pDlg->ScreenToClient(&r);
        return r;
    };
    // Reads the button's own style bit. IsWindowVisible would also depend on the windows above it
    // being shown.
    auto shown = [&](UINT nId) { return (pDlg->GetDlgItem(nId)->GetStyle() & WS_VISIBLE) != 0; };
    return {shown(IDYES), shown(1820), shown(IDNO), shown(IDCANCEL), rect(IDYES), rect(IDNO), rect(IDCANCEL)};
}

// Shows the dialog, notes its layout and texts, presses nButton.
template <class T> int Answer(T& dlg, UINT nButton, Layout* pLayout = nullptr, CString* pText = nullptr)
{
    // DoModal does not return until the dialog ends, so the work is done by a hook that runs
    // inside the modal loop. It has to be set before DoModal is called.
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            // Layout and text are taken before the button is pressed, because the press ends the
            // dialog.
            if (pLayout)
                *pLayout = LayoutOf(pWnd);
            if (pText)
                pWnd->GetDlgItemText(1815, *pText);
            pWnd->SendMessage(WM_COMMAND, nButton == IDCANCEL ? IDCANCEL : nButton,
                              reinterpret_cast<LPARAM>(pWnd->GetDlgItem(nButton)->GetSafeHwnd()));
        });
    const int nResult = int(dlg.DoModal());
    // The hook refers to this function's locals and parameters, so it has to be gone before the
    // function returns and another dialog runs.
    AfxSetModalLoopHook(nullptr);
    return nResult;
}
} // namespace

TEST_F(CFtpSmallWindowsTest, ReplaceQuestionsAnswerWithTheirButtons)
{
    for (UINT nButton : {UINT(IDYES), UINT(1820), UINT(IDNO), UINT(IDCANCEL)})
    {
        CConfirmFileReplaceDlg file;
        file.m_nItems = 3;
        file.m_strFileName = "report.sql";
        CString question;
        EXPECT_EQ(Answer(file, nButton, nullptr, &question), int(nButton));
        EXPECT_EQ(question, "This folder already contains a file named 'report.sql'");

        CConfirmFolderReplaceDlg folder;
        folder.m_nItems = 2;
        folder.m_strFolderName = "scripts";
        CString text;
        EXPECT_EQ(Answer(folder, nButton, nullptr, &text), int(nButton));
        // The 57 characters are the first sentence with the folder name (54), two line breaks and
        // the first letter of the next paragraph. Together with the search below, this checks the
        // text without fixing its middle part.
        EXPECT_EQ(text.Left(57), "This folder already contains a folder named 'scripts'.\n\nI");
        EXPECT_NE(text.Find("replaced.  Do you still"), -1);
    }
}

TEST_F(CFtpSmallWindowsTest, OneItemShowsYesWhereNoWasAndNoWhereCancelWas)
{
    // With two items the dialog keeps its four buttons. Its layout is the measure for the one-item
    // dialog below.
    CConfirmFileReplaceDlg many;
    many.m_nItems = 2;
    Layout before = {};
    Answer(many, IDNO, &before);
    EXPECT_TRUE(before.yesToAllShown && before.cancelShown);

    CConfirmFileReplaceDlg one;
    one.m_nItems = 1;
    one.m_strExistingFile = "28 Bytes\nmodified: 01.02.2026";
    Layout after = {};
    EXPECT_EQ(Answer(one, IDYES, &after), IDYES);
    EXPECT_TRUE(after.yesShown && after.noShown);
    EXPECT_FALSE(after.yesToAllShown || after.cancelShown);
    // Compared with rectangles measured in the other dialog instead of fixed numbers, so the test
    // holds if the template's sizes change.
    EXPECT_EQ(after.yes, before.no);
    EXPECT_EQ(after.no, before.cancel);

    CConfirmFolderReplaceDlg folder;
    folder.m_nItems = 1;
    Layout folderLayout = {};
    EXPECT_EQ(Answer(folder, IDNO, &folderLayout), IDNO);
    EXPECT_FALSE(folderLayout.yesToAllShown || folderLayout.cancelShown);
}

// Ticks are sent as messages, so no real seconds pass. A count of 3 needs three ticks, and 0 still
// needs one, because the dialog ends on a tick and not when it opens.
TEST_F(CFtpSmallWindowsTest, RetryCountsDownToOk)
{
    struct Case
    {
        int nSeconds;
        int nTicksToOk;
    };
    for (const Case& c : {Case{10, 10}, Case{0, 1}, Case{3, 3}})
    {
        CRetryDlg dlg;
        dlg.m_nSeconds = c.nSeconds;
        dlg.m_strMessage = "Connection refused";
        std::vector<std::string> lines;
        int nTicks = 0;
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                CString text;
                pWnd->GetDlgItemText(CRetryDlg::kIdMessage, text);
                EXPECT_EQ(text, "Connection refused");
                pWnd->GetDlgItemText(CRetryDlg::kIdCountdown, text);
                // One line is noted before the first tick and one after each tick, so a count of
                // 10 leaves 11 lines.
                lines.push_back(text.str());
                // The bound of 20 ticks keeps a dialog that never ends from hanging the test; the
                // tick count checked later then fails instead.
                while (::IsWindow(pWnd->GetSafeHwnd()) && pWnd->IsWindowVisible() && nTicks < 20)
                {
                    pWnd->SendMessage(WM_TIMER, CRetryDlg::kTimerTick);
                    ++nTicks;
                    pWnd->GetDlgItemText(CRetryDlg::kIdCountdown, text);
                    lines.push_back(text.str());
                    // Once the dialog has ended its modal loop, further ticks would only spoil the
                    // count.
                    if (pWnd->ContinueModal() == FALSE)
                        break;
                }
            });
        EXPECT_EQ(dlg.DoModal(), IDOK) << c.nSeconds;
        AfxSetModalLoopHook(nullptr);
        EXPECT_EQ(nTicks, c.nTicksToOk) << c.nSeconds;
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines.front(),
                  "FTP Client will retry to connect after " + std::to_string(c.nSeconds) + " seconds...");
        if (c.nSeconds == 10)
            EXPECT_EQ(lines[1], "FTP Client will retry to connect after 9 seconds...");
    }

    CRetryDlg cancelled;
    cancelled.m_nSeconds = 5;
    // No tick is sent here, so the result can only come from the command.
    AfxSetModalLoopHook([](CWnd* pWnd) { pWnd->SendMessage(WM_COMMAND, IDCANCEL); });
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    AfxSetModalLoopHook(nullptr);
}

TEST_F(CFtpSmallWindowsTest, HeaderLabelPaintsItsTextWithAPathEllipsis)
{
    CWnd parent;
    ASSERT_TRUE(
        parent.CreateEx(0, AfxRegisterWndClass(0), "Header", WS_POPUP, 0, 0, 300, 60, nullptr, nullptr));
    CStatic label;
    ASSERT_TRUE(label.Create("", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 30), &parent, 1100));
    CHeaderStatic header;
    // A plain static is created first and its handle passed on. Detach is needed because a window
    // handle may belong to one window object at a time; the label object is left without a window.
    ASSERT_TRUE(header.SubclassWindow(label.Detach()));
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    const COLORREF white = RGB(255, 255, 255);

    header.SetText("ftp.example.org");
    EXPECT_EQ(header.GetTextRect().left, 1);
    EXPECT_EQ(header.GetTextRect().top, 1);
    EXPECT_EQ(header.GetTextRect().bottom, 29);
    // The right edge depends on the font, so it is read here and not compared with a number.
    const int nShortRight = header.GetTextRect().right;
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&header, image));
    EXPECT_EQ(image.At(0, 0), shadow);
    EXPECT_EQ(image.At(199, 29), shadow);
    // Only asks for more than 20 white pixels, since the exact shapes of the letters vary with the
    // font.
    EXPECT_GT(image.Count(white, 6, 0, nShortRight, 30), 20);

    // A path wider than the label: its text rectangle grows, the painting stays inside the
    // client width less 12 and the 5 pixel margin.
    header.SetText("/home/anna/projects/warehouse/scripts/nightly/load_customers_and_orders.sql");
    EXPECT_GT(header.GetTextRect().right, 200);
    ASSERT_TRUE(AfxRenderWindow(&header, image));
    // The limit works out as 200 - 1 - 12 - 5 = 182. White has to appear before it and none from
    // 183 on, which shows that the path was shortened and not merely cut off at the label's edge.
    EXPECT_GT(image.Count(white, 6, 0, 200 - 1 - 12 - 5, 30), 20);
    EXPECT_EQ(image.Count(white, 200 - 1 - 12 - 5 + 1, 0, 200, 30), 0);
    parent.DestroyWindow();
}
