// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the main frame's side of the work bar: the caption with the project's name and its
// unsaved mark, and the question about an unsaved project when the window closes.
#include "CMainFrame.h"

#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "WorkBarTestSupport.h"

#include "ui/CWinApp.h"
#include "ui/MessageBoxTestHooks.h"

#include <gtest/gtest.h>

namespace
{
CString captionOf(CWnd* pWnd)
{
    CString strText;
    pWnd->GetWindowText(strText);
    return strText;
}
} // namespace

TEST_F(WorkBarTest, CaptionNamesTheProjectAndMarksItWhileUnsaved)
{
    CTarvikApp app;
    Start(app);
    CMainFrame* pFrame = app.GetMainFrame();
    AWorkBarDlg* pWorkBar = pFrame->GetWorkBarDlg();
    ASSERT_EQ(pWorkBar, app.GetWorkBarDlg());
    EXPECT_STREQ(captionOf(pFrame), "TarvikSQL - [unnamed project]");

    pWorkBar->SetProjectSaved(FALSE);
    EXPECT_STREQ(captionOf(pFrame), "TarvikSQL - [unnamed project *]");

    // A window made now takes the project's name.
    pWorkBar->SetProjectName("/home/ann/demo.all");
    CREATESTRUCT cs = {};
    cs.style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;
    ASSERT_TRUE(pFrame->PreCreateWindow(cs));
    EXPECT_STREQ(cs.lpszName, "TarvikSQL - [/home/ann/demo.all]");
    EXPECT_EQ(cs.style & FWS_ADDTOTITLE, 0u);

    pWorkBar->SetProjectSaved(TRUE);
    EXPECT_STREQ(captionOf(pFrame), "TarvikSQL - [/home/ann/demo.all]");
    pWorkBar->SetProjectSaved(FALSE);
    EXPECT_STREQ(captionOf(pFrame), "TarvikSQL - [/home/ann/demo.all *]");

    // A node inserted below another one changes the project.
    pWorkBar->SetProjectSaved(TRUE);
    ATestNode* pRoot = AddNode(*pWorkBar, "root", nullptr);
    EXPECT_TRUE(pWorkBar->IsProjectSaved()) << "a top-level node";
    AddNode(*pWorkBar, "child", pRoot);
    EXPECT_FALSE(pWorkBar->IsProjectSaved());
    EXPECT_STREQ(captionOf(pFrame), "TarvikSQL - [/home/ann/demo.all *]");
    pFrame->DestroyWindow();
}

TEST_F(WorkBarTest, ClosingAsksOnlyAboutANamedUnsavedProject)
{
    struct Case
    {
        const char* pszId;
        const char* pszProject;
        BOOL bSaved;
        int nAnswer; // 0: no question expected
        bool bClosed;
    } cases[] = {
        {"unnamed unsaved", "", FALSE, 0, true},
        {"named saved", "/p/demo.all", TRUE, 0, true},
        {"named unsaved, Cancel", "/p/demo.all", FALSE, IDCANCEL, false},
        {"named unsaved, No", "/p/demo.all", FALSE, IDNO, true},
        // The project has no file yet and the name prompt is cancelled: nothing was written, so
        // the project must not go with the window.
        {"named unsaved, Yes, not written", "/p/demo.all", FALSE, IDYES, false},
    };
    for (const Case& c : cases)
    {
        CTarvikApp app;
        Start(app);
        CMainFrame* pFrame = app.GetMainFrame();
        AWorkBarDlg* pWorkBar = pFrame->GetWorkBarDlg();
        pWorkBar->SetProjectName(c.pszProject);
        pWorkBar->SetProjectSaved(c.bSaved);
        const HWND hFrame = pFrame->GetSafeHwnd();
        // Saving the bar states on the way out overwrites this mark.
        app.WriteProfileInt("Tarvik_Workbar-SCBar-32786", "sizeVertCX", -5);

        int nAsked = 0;
        AfxSetMessageBoxHook(
            [&](LPCTSTR lpszText, LPCTSTR lpszTitle, UINT nType)
            {
                ++nAsked;
                EXPECT_STREQ(lpszText, "Project /p/demo.all has not been saved.\nWould you like to save the "
                                       "project before leaving TarvikSQL ?")
                    << c.pszId;
                EXPECT_STREQ(lpszTitle, "TarvikSQL Question") << c.pszId;
                EXPECT_EQ(nType & MB_TYPEMASK, UINT(MB_YESNOCANCEL)) << c.pszId;
                return c.nAnswer;
            });
        pFrame->SendMessage(WM_CLOSE);
        AfxSetMessageBoxHook({});

        EXPECT_EQ(nAsked, c.nAnswer ? 1 : 0) << c.pszId;
        EXPECT_EQ(::IsWindow(hFrame) == FALSE, c.bClosed) << c.pszId;
        // The bar states are saved only on the way out.
        EXPECT_EQ(int(app.GetProfileInt("Tarvik_Workbar-SCBar-32786", "sizeVertCX", -5)) != -5, c.bClosed)
            << c.pszId;
        if (::IsWindow(hFrame))
            pFrame->DestroyWindow();
    }
}

TEST_F(WorkBarTest, TheEndOfTheSessionKeepsTheBarStatesAndAsksNothing)
{
    // SIGTERM ended the program without what File > Exit keeps: the bars' places and sizes.
    CTarvikApp app;
    Start(app);
    CMainFrame* pFrame = app.GetMainFrame();
    AWorkBarDlg* pWorkBar = pFrame->GetWorkBarDlg();
    pWorkBar->SetProjectName("/p/demo.all");
    pWorkBar->SetProjectSaved(FALSE);
    app.WriteProfileInt("Tarvik_Workbar-SCBar-32786", "sizeVertCX", -5);
    int nAsked = 0;
    AfxSetMessageBoxHook(
        [&](LPCTSTR, LPCTSTR, UINT)
        {
            ++nAsked;
            return IDCANCEL;
        });
    pFrame->SendMessage(WM_ENDSESSION, TRUE, 0);
    AfxSetMessageBoxHook({});
    EXPECT_EQ(nAsked, 0);
    EXPECT_NE(int(app.GetProfileInt("Tarvik_Workbar-SCBar-32786", "sizeVertCX", -5)), -5);
    EXPECT_TRUE(pFrame->GetSafeHwnd()) << "the windows go after";
    pFrame->DestroyWindow();
}
