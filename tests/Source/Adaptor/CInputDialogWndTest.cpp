// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the dialog statement's window driven by scripts run through the engine: its height and
// buttons for 0 and 16 rows, the rows showing the variables' texts, answers read back as numbers
// and texts, "Terminate" and the close box ending the run, the cut labels and answers, and the
// keyboard between the rows and buttons.
#include "AdaptorWindowsTestSupport.h"

#include "ui/CButton.h"
#include "ui/CEdit.h"
#include "ui/CStatic.h"
#include "ui/WindowFunctions.h"

#include <string>
#include <vector>

namespace
{
class CInputDialogWndTest : public AdaptorWindowsTest
{
protected:
    // The dialog statement with the rows, each "label", variable.
    static std::vector<std::string> DialogLines(const char* pszTitle, const std::vector<std::string>& rows)
    {
        std::vector<std::string> lines{std::string("dialog \"") + pszTitle + "\""};
        lines.insert(lines.end(), rows.begin(), rows.end());
        lines.push_back("enddialog");
        return lines;
    }
    static void StartLines(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\r\n";
        ASSERT_EQ(BasicLoadSource(text.c_str()), 1) << text;
        ASSERT_EQ(BasicRun(1, -1), 1);
    }
    // A control's rectangle in the dialog's client coordinates.
    static CRect InDialog(CWnd& control)
    {
        CRect rect;
        control.GetWindowRect(&rect);
        DialogWnd()->ScreenToClient(&rect);
        return rect;
    }
    static std::string Text(CWnd& control)
    {
        CString text;
        control.GetWindowText(text);
        return static_cast<LPCTSTR>(text);
    }
};
} // namespace

TEST_F(CInputDialogWndTest, TheHeightAndTheButtonsFollowTheRows)
{
    StartLines({"dialog \"None\"", "enddialog", "print \"done\""});
    ASSERT_TRUE(WaitForDialog());
    CInputDialogWnd* pWnd = DialogWnd();
    CRect rect;
    pWnd->GetWindowRect(&rect);
    // The desktop's frame around a shown window adds the same to its width and height.
    const int nFrame = rect.Width() - 400;
    EXPECT_EQ(rect.TopLeft(), CPoint(100, 100));
    EXPECT_EQ(rect.Height() - nFrame, 67) << "0 rows: 67 pixels high";
    EXPECT_EQ(Text(*pWnd), "None");
    EXPECT_TRUE(pWnd->GetExStyle() & WS_EX_TOPMOST);
    EXPECT_FALSE(pWnd->GetLabel(0).IsWindowVisible());
    EXPECT_EQ(InDialog(pWnd->GetTerminateButton()), CRect(200, 10, 295, 35));
    EXPECT_EQ(InDialog(pWnd->GetOkButton()), CRect(300, 10, 390, 35));
    AfxTestKeyPress(pWnd, "Return");
    ASSERT_TRUE(WaitForEnd());
    EXPECT_FALSE(pWnd->IsWindowVisible());
    EXPECT_EQ(LastLine(), "done") << "OK continues the script";

    std::vector<std::string> rows;
    for (int n = 1; n <= 16; ++n)
        rows.push_back("\"row " + std::to_string(n) + "\", a" + std::to_string(n));
    StartLines(DialogLines("Sixteen", rows));
    ASSERT_TRUE(WaitForDialog());
    pWnd->GetWindowRect(&rect);
    EXPECT_EQ(rect.Height() - (rect.Width() - 400), 467);
    EXPECT_EQ(InDialog(pWnd->GetTerminateButton()).top, 410);
    EXPECT_EQ(InDialog(pWnd->GetOkButton()).top, 410);
    EXPECT_EQ(InDialog(pWnd->GetEdit(15)), CRect(200, 380, 390, 400));
    EXPECT_EQ(Text(pWnd->GetLabel(15)), "row 16");
    EXPECT_EQ(pWnd->GetEdit(15).GetDlgCtrlID(), 401);
    EXPECT_EQ(pWnd->GetLabel(15).GetDlgCtrlID(), 315);
    pWnd->GetOkButton().SendMessage(BM_CLICK);
    ASSERT_TRUE(WaitForEnd());
}

TEST_F(CInputDialogWndTest, TheRowsShowTheValuesAndTheAnswersComeBackTyped)
{
    StartLines({"a = 42", "b = \"x\"", "dialog \"Values\"", "\"Number\", a", "\"Text\", b", "enddialog",
                "print IsFloating(a); \" \"; a; \" \"; IsString(b); \" \"; b"});
    ASSERT_TRUE(WaitForDialog());
    CInputDialogWnd* pWnd = DialogWnd();
    EXPECT_EQ(Text(pWnd->GetLabel(0)), "Number");
    EXPECT_EQ(Text(pWnd->GetEdit(0)), "42");
    EXPECT_EQ(Text(pWnd->GetEdit(1)), "x");
    EXPECT_FALSE(pWnd->GetEdit(2).IsWindowVisible());
    EXPECT_EQ(::GetFocus(), pWnd->GetEdit(0).GetSafeHwnd()) << "the keyboard starts in the first row";
    AfxTestTypeText(&pWnd->GetEdit(0), "3.5"); // the shown text is selected: typing replaces it
    pWnd->GetEdit(1).SetWindowText("abc");
    AfxTestKeyPress(&pWnd->GetEdit(0), "Return");
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(LastLine(), "1 3.5 1 abc");
}

TEST_F(CInputDialogWndTest, TerminateEscapeAndTheCloseBoxEndTheRun)
{
    for (const char* pszWay : {"Terminate", "Escape", "close box"})
    {
        StartLines({"a = 1", "dialog \"T\"", "\"a\", a", "enddialog", "print \"after\""});
        ASSERT_TRUE(WaitForDialog()) << pszWay;
        CInputDialogWnd* pWnd = DialogWnd();
        pWnd->GetEdit(0).SetWindowText("typed");
        if (std::string(pszWay) == "Terminate")
            pWnd->GetTerminateButton().SendMessage(BM_CLICK);
        else if (std::string(pszWay) == "Escape")
            AfxTestKeyPress(&pWnd->GetEdit(0), "Escape");
        else
            pWnd->SendMessage(WM_CLOSE);
        ASSERT_TRUE(WaitForEnd()) << pszWay;
        EXPECT_NE(LastLine(), "after") << pszWay;
        EXPECT_EQ(Dialog().GetResult(), c_input_dialog::kTerminate) << pszWay;
        EXPECT_FALSE(pWnd->IsWindowVisible()) << pszWay;
    }
}

TEST_F(CInputDialogWndTest, LongLabelsAndAnswersAreCut)
{
    StartLines(
        {"a = \"\"", "dialog \"Cut\"", "\"" + std::string(60, 'L') + "\", a", "enddialog", "print len(a)"});
    ASSERT_TRUE(WaitForDialog());
    CInputDialogWnd* pWnd = DialogWnd();
    EXPECT_EQ(Text(pWnd->GetLabel(0)), std::string(50, 'L'));
    pWnd->GetEdit(0).SetWindowText(std::string(200, 'y').c_str());
    AfxTestKeyPress(&pWnd->GetEdit(0), "Return");
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(LastLine(), "127");
}

TEST_F(CInputDialogWndTest, TabMovesThroughTheRowsAndTheButtons)
{
    StartLines({"a = 1", "b = 2", "dialog \"Keys\"", "\"a\", a", "\"b\", b", "enddialog", "print \"ok\""});
    ASSERT_TRUE(WaitForDialog());
    CInputDialogWnd* pWnd = DialogWnd();
    const HWND order[] = {pWnd->GetEdit(1).GetSafeHwnd(), pWnd->GetTerminateButton().GetSafeHwnd(),
                          pWnd->GetOkButton().GetSafeHwnd(), pWnd->GetEdit(0).GetSafeHwnd()};
    for (HWND hNext : order)
    {
        AfxTestKeyPress(CWnd::FromHandle(::GetFocus()), "Tab");
        EXPECT_EQ(::GetFocus(), hNext);
    }
    AfxTestKeyPress(CWnd::FromHandle(::GetFocus()), "Shift+Tab");
    EXPECT_EQ(::GetFocus(), pWnd->GetOkButton().GetSafeHwnd());
    AfxTestKeyPress(&pWnd->GetOkButton(), "Return");
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(LastLine(), "ok");
}
