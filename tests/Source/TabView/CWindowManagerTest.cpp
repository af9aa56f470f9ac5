// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the MDI window manager in the started program: the window commands and their states,
// the maximized state that carries to the next window, Close All, Save All and Destroy windows
// with modified and locked windows, the "Windows" dialog's buttons, and the tinted logo.
#include "Source/CStateCmdUI.h"
#include "Source/MainFrameTestSupport.h"

#include "Frames/AChildFrm.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Registry/ARegistry.h"
#include "TabView/CViewManager.h"
#include "TabView/CWindowListDlg.h"
#include "TabView/CWindowManager.h"

#include "ui/CDocument.h"
#include "ui/CListBox.h"
#include "ui/CMenu.h"
#include "ui/MenuTestHooks.h"
#include "ui/CMDIChildWnd.h"
#include "ui/CMultiDocTemplate.h"
#include "ui/CView.h"
#include "ui/SystemMetrics.h"
#include "ui/UiTestHooks.h"
#include "ui/WindowFunctions.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
// Fixture that starts the whole program for each test and drives it mainly as a user would, by
// WM_COMMAND messages to the main frame. SendMessage returns after the command has run, so results
// can be checked on the next line. Message boxes don't wait for a user: their texts collect in
// m_messages, and a test chooses the reply through m_answer beforehand.
class CWindowManagerTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(m_app.InitInstance());
        m_pFrame = m_app.GetMainFrame();
        m_pManager = m_pFrame->GetWindowManager();
        // The low four bits of nType hold the button set. A plain OK box (0) is answered IDOK
        // whatever m_answer says; a Yes/No question such as MB_YESNO \| MB_ICONQUESTION (0x24)
        // masks to 4 and gets m_answer. The value is read when the box appears, so a test can
        // change it between commands.
        AfxSetMessageBoxHook(
            [this](LPCTSTR lpText, LPCTSTR, UINT nType)
            {
                m_messages.push_back(lpText ? lpText : "");
                return (nType & 0xF) == MB_OK ? IDOK : m_answer;
            });
    }
    void TearDown() override
    {
        // The dialog test leaves a hook that refers to its own local variables. They are gone by
        // now, so the hook must not run again while the frame is destroyed.
        AfxSetModalLoopHook({});
        if (m_pFrame->GetSafeHwnd())
        {
            // Replaces the recording hook, so a save question raised during destruction gets "No"
            // even if the test left m_answer at IDCANCEL.
            AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDNO; });
            m_pFrame->DestroyWindow();
        }
        StartedProgramTest::TearDown();
    }

    // Relies on a newly opened window becoming the active one. A failed open is reported but
    // doesn't stop the test, and the result is then whatever window was active before, or null.
    CMDIChildWnd* OpenEditor()
    {
        EXPECT_TRUE(m_app.OpenProcedureTemplate());
        return m_pFrame->MDIGetActive();
    }
    // Gives null for a null child, a child without an active view, or a view without a document.
    static CDocument* DocumentOf(CMDIChildWnd* pChild)
    {
        CView* pView = pChild ? pChild->GetActiveView() : nullptr;
        return pView ? pView->GetDocument() : nullptr;
    }
    // Runs the command's update handlers through the frame, with a CStateCmdUI that records the
    // state instead of changing a menu item. TRUE disables a command that nobody handles, so a
    // missing handler reads as disabled too.
    BOOL Enabled(UINT nId)
    {
        CStateCmdUI state(nId);
        state.DoUpdate(m_pFrame, TRUE);
        return state.m_bEnabled;
    }
    // Takes the view manager's count as the number of open windows.
    int ChildCount() const { return m_pFrame->GetViewManager()->GetViewCount(); }
    // Counts the messages containing the text; a message counts once even if the text occurs in it
    // twice.
    int MessagesWith(const char* pszText) const
    {
        int n = 0;
        for (const CString& str : m_messages)
            n += str.Find(pszText) >= 0 ? 1 : 0;
        return n;
    }

    // Members are destroyed in reverse order, so this one also outlives the program. Keep it above
    // m_app.
    ClassicDesktopColour m_desktop; // before the program, whose window manager reads it
    CTarvikApp m_app;
    CMainFrame* m_pFrame = nullptr;
    CWindowManager* m_pManager = nullptr;
    std::vector<CString> m_messages;
    int m_answer = IDOK;
};

} // namespace

TEST_F(CWindowManagerTest, WindowCommandsNeedAWindowAndNextAndPreviousWalkTheChildren)
{
    // As the tests below use them: 297 next window, 298 previous window, 299 Close All, 300 Save
    // All, 301 the "Windows" dialog, 313 Destroy windows.
    const UINT ids[] = {297, 298, 299, 300, 301, 313};
    for (UINT nId : ids)
        EXPECT_FALSE(Enabled(nId)) << nId << " without a child window";
    CMDIChildWnd* pFirst = OpenEditor();
    CMDIChildWnd* pSecond = OpenEditor();
    CMDIChildWnd* pThird = OpenEditor();
    ASSERT_EQ(m_pFrame->MDIGetActive(), pThird);
    for (UINT nId : ids)
        EXPECT_TRUE(Enabled(nId)) << nId;

    m_pFrame->SendMessage(WM_COMMAND, 297);
    CMDIChildWnd* pAfterNext = m_pFrame->MDIGetActive();
    EXPECT_NE(pAfterNext, pThird);
    // Which of the two other windows comes next is left open; what matters is that "previous"
    // leads back from it.
    EXPECT_TRUE(pAfterNext == pFirst || pAfterNext == pSecond);
    m_pFrame->SendMessage(WM_COMMAND, 298);
    EXPECT_EQ(m_pFrame->MDIGetActive(), pThird) << "previous undoes next";
}

TEST_F(CWindowManagerTest, TheLastWindowClosedMaximizedMakesTheNextOneOpenMaximized)
{
    CMDIChildWnd* pChild = OpenEditor();
    m_pFrame->MDIMaximize(pChild);
    ASSERT_TRUE(pChild->IsZoomed());
    pChild->MDIDestroy();
    EXPECT_TRUE(m_pManager->IsChildMaximized());
    // The default of -1 tells a value that was not written from a stored 0.
    EXPECT_EQ(int(m_app.GetProfileInt("Settings", "TVChildWinState", -1)), 1);

    CMDIChildWnd* pNext = OpenEditor();
    ASSERT_NE(pNext, nullptr);
    EXPECT_TRUE(pNext->IsZoomed()) << "the new window opens maximized";
    // The profile holds 1 at this point, so a new manager that read it back would report
    // maximized.
    CWindowManager fresh;
    EXPECT_FALSE(fresh.IsChildMaximized()) << "each start begins with the state 0";

    OpenEditor(); // two windows: closing one of them keeps the state
    // After this the remaining window is restored while the stored state is still maximized.
    // Closing pNext must leave that state alone; closing the last window then replaces it with 0.
    m_pFrame->MDIRestore(m_pFrame->MDIGetActive());
    pNext->MDIDestroy();
    EXPECT_TRUE(m_pManager->IsChildMaximized());
    m_pFrame->MDIGetActive()->MDIDestroy();
    EXPECT_FALSE(m_pManager->IsChildMaximized());
    EXPECT_EQ(int(m_app.GetProfileInt("Settings", "TVChildWinState", -1)), 0);
}

TEST_F(CWindowManagerTest, CloseAllClosesModifiedWindowsUntilCancelAndStopsAtARefusingWindow)
{
    CMDIChildWnd* pClean = OpenEditor();
    // Opened last, so the modified window is the active one when Close All starts.
    CMDIChildWnd* pModified = OpenEditor();
    DocumentOf(pModified)->SetModifiedFlag(TRUE);

    // Cancel at the save question ends the command.
    m_answer = IDCANCEL;
    m_pFrame->SendMessage(WM_COMMAND, 299);
    EXPECT_EQ(ChildCount(), 2);
    EXPECT_EQ(m_messages.size(), 1u);

    // A locked window that is active refuses with its message, once: the command ends there.
    auto* pLocked = dynamic_cast<AChildFrm*>(pModified);
    ASSERT_NE(pLocked, nullptr);
    // Takes the id of the message to show on refusal; 0 unlocks the window again.
    pLocked->SetCloseLockMessage(880);
    m_messages.clear();
    m_answer = IDNO;
    m_pFrame->SendMessage(WM_COMMAND, 299);
    EXPECT_EQ(ChildCount(), 2);
    EXPECT_EQ(MessagesWith("running SQL statement"), 1) << "the refusal is shown once";
    // The document is still modified, so a single message also shows that the lock refuses before
    // any save question is asked.
    EXPECT_EQ(m_messages.size(), 1u);

    // Unlocked, "No" closes it without saving; the unmodified window stays.
    pLocked->SetCloseLockMessage(0);
    m_messages.clear();
    m_pFrame->SendMessage(WM_COMMAND, 299);
    EXPECT_EQ(ChildCount(), 1);
    EXPECT_EQ(m_pFrame->MDIGetActive(), pClean);
    EXPECT_EQ(m_messages.size(), 1u);
}

TEST_F(CWindowManagerTest, SaveAllSavesOnlyModifiedPlainFiles)
{
    const std::string folder = tarvik::test::MakeTempFolder("saveall");
    const std::string path = folder + "/plain.sql";
    // The file has to exist first, so that OpenDocumentFile opens the document from a real path.
    ASSERT_TRUE(tarvik::test::WriteFile(path, "select 1 from dual;\n"));
    CDocument* pPlain = m_app.OpenDocumentFile(path.c_str());
    ASSERT_NE(pPlain, nullptr);
    CMDIChildWnd* pEditor = OpenEditor();
    // Both documents are marked modified, so the two checks below differ by the kind of document
    // and not by its state.
    pPlain->SetModifiedFlag(TRUE);
    DocumentOf(pEditor)->SetModifiedFlag(TRUE);

    m_pFrame->SendMessage(WM_COMMAND, 300);
    EXPECT_FALSE(pPlain->IsModified()) << "the plain file was saved";
    EXPECT_TRUE(DocumentOf(pEditor)->IsModified()) << "an editor of the other templates is not";
    EXPECT_EQ(ChildCount(), 2);
}

TEST_F(CWindowManagerTest, DestroyWindowsAsksFirstAndRefusesWhileAWindowIsLocked)
{
    CMDIChildWnd* pFirst = OpenEditor();
    OpenEditor();
    DocumentOf(pFirst)->SetModifiedFlag(TRUE);
    auto* pLocked = dynamic_cast<AChildFrm*>(pFirst);
    ASSERT_NE(pLocked, nullptr);

    // The locked window is not the active one here, so the command has to look at every window and
    // not just the front one.
    pLocked->SetCloseLockMessage(1681);
    m_answer = IDYES;
    m_pFrame->SendMessage(WM_COMMAND, 313);
    EXPECT_EQ(ChildCount(), 2) << "a window under a running operation is not destroyed";
    // The answer is set to Yes, yet the refusal is the one message: the lock is checked before the
    // confirmation is asked. ASSERT guards the index on the next line.
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_GE(m_messages[0].Find("scrolling"), 0) << m_messages[0].GetString();

    pLocked->SetCloseLockMessage(0);
    m_messages.clear();
    m_answer = IDNO;
    m_pFrame->SendMessage(WM_COMMAND, 313);
    EXPECT_EQ(ChildCount(), 2);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_STREQ(m_messages[0], "Are you sure you want to destroy all documents without saving the data ?");

    m_messages.clear();
    m_answer = IDYES;
    m_pFrame->SendMessage(WM_COMMAND, 313);
    EXPECT_EQ(ChildCount(), 0);
    EXPECT_EQ(m_messages.size(), 1u) << "no save question for the modified window";
}

TEST_F(CWindowManagerTest, WindowsDialogButtonsFollowTheSelectionAndTilingMinimizesTheOthers)
{
    CMDIChildWnd* pFirst = OpenEditor();
    CMDIChildWnd* pSecond = OpenEditor();
    CMDIChildWnd* pThird = OpenEditor();
    // The hook is installed once and calls whatever step holds, so each run of the dialog gets its
    // own script. Each step must end the dialog itself, as no user is there to do it.
    std::function<void(CWindowListDlg&)> step;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            if (auto* pDlg = dynamic_cast<CWindowListDlg*>(pWnd))
                step(*pDlg);
        });
    auto enabled = [](CWindowListDlg& dlg, int nId) { return dlg.GetDlgItem(nId)->IsWindowEnabled(); };
    // Each list item carries its window's handle as item data, so items are found by window and
    // not by title or order. Gives -1 when the window isn't listed.
    auto indexOf = [](CWindowListDlg& dlg, CWnd* pChild)
    {
        for (int i = 0; i < dlg.GetList().GetCount(); ++i)
            if (reinterpret_cast<HWND>(dlg.GetList().GetItemData(i)) == pChild->GetSafeHwnd())
                return i;
        return -1;
    };

    step = [&](CWindowListDlg& dlg)
    {
        CListBox& list = dlg.GetList();
        EXPECT_EQ(list.GetCount(), 3);
        EXPECT_EQ(list.GetSelCount(), 1) << "the active window is selected";
        // GetSel gives a positive value for a selected item, 0 for an unselected one and a
        // negative one for a bad index, so a window missing from the list fails here as well.
        EXPECT_GT(list.GetSel(indexOf(dlg, pThird)), 0);
        EXPECT_TRUE(enabled(dlg, 287));
        EXPECT_TRUE(enabled(dlg, 288));
        EXPECT_TRUE(enabled(dlg, 291));
        EXPECT_FALSE(enabled(dlg, 290));
        EXPECT_FALSE(enabled(dlg, 292));
        EXPECT_FALSE(enabled(dlg, 293));

        list.SetSel(indexOf(dlg, pFirst), TRUE);
        // Selecting by code sends no LBN_SELCHANGE to the dialog, so the buttons must be updated
        // by hand.
        dlg.UpdateButtons();
        EXPECT_FALSE(enabled(dlg, 287)) << "two selected: no activation";
        EXPECT_TRUE(enabled(dlg, 290));
        EXPECT_TRUE(enabled(dlg, 292));
        EXPECT_TRUE(enabled(dlg, 293));
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(290, BN_CLICKED), 0);
        EXPECT_TRUE(pSecond->IsIconic()) << "the window not chosen is minimized";
        EXPECT_FALSE(pFirst->IsIconic());
        EXPECT_FALSE(pThird->IsIconic());
        EXPECT_TRUE(dlg.GetSafeHwnd() != nullptr) << "the dialog stays open";
        dlg.EndDialog(IDOK);
    };
    // Leaves pSecond minimized, which the double click below needs in order to show that it
    // restores the window.
    m_pFrame->SendMessage(WM_COMMAND, 301);

    // A double click on an item activates its window (restored) and ends the dialog.
    int nResult = 0;
    step = [&](CWindowListDlg& dlg)
    {
        CListBox& list = dlg.GetList();
        list.SetSel(-1, FALSE);
        list.SetSel(indexOf(dlg, pSecond), TRUE);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(294, LBN_DBLCLK),
                        reinterpret_cast<LPARAM>(list.GetSafeHwnd()));
        // Reached with a visible dialog if the double click did not end it. Ending it with
        // IDCANCEL makes the IDOK check fail instead of leaving the dialog open.
        if (dlg.GetSafeHwnd() && dlg.IsWindowVisible())
            dlg.EndDialog(IDCANCEL);
    };
    // The dialog is run directly because the command gives no access to the result of DoModal.
    CWindowListDlg dlg(m_pFrame);
    nResult = int(dlg.DoModal());
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(m_pFrame->MDIGetActive(), pSecond);
    EXPECT_FALSE(pSecond->IsIconic());
}

// Each colour channel keeps (100 - percent) / 100 of its value, rounded down: at 60 %, 58 becomes
// 23 (23.2), 110 becomes 44 and 165 becomes 66; at 50 %, 255 becomes 127. So 0 leaves the desktop
// colour and 100 gives black.
TEST(CWindowManagerTintTest, TheTintScalesTheDesktopColourAndTheSettingIsClamped)
{
    struct Case
    {
        COLORREF crDesktop;
        int nPercent;
        COLORREF crTint;
    } cases[] = {
        {RGB(58, 110, 165), 0, RGB(58, 110, 165)},
        {RGB(58, 110, 165), 100, RGB(0, 0, 0)},
        {RGB(58, 110, 165), 60, RGB(23, 44, 66)},
        {RGB(255, 255, 255), 50, RGB(127, 127, 127)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CWindowManager::TintColour(c.crDesktop, c.nPercent), c.crTint) << c.nPercent;

    // An empty setting gives the default of 60, while text that isn't a number gives 0. Numbers
    // outside 0 to 100 move to the nearer limit.
    struct Setting
    {
        const char* pszValue;
        int nPercent;
    } settings[] = {{"", 60}, {"45", 45}, {"100", 100}, {"250", 100}, {"-20", 0}, {"abc", 0}};
    for (const Setting& s : settings)
        EXPECT_EQ(CWindowManager::ParseAlphaBlending(s.pszValue), s.nPercent) << s.pszValue;
}

TEST_F(CWindowManagerTest, TheLogoSitsBottomRightAndItsTintFollowsThePercentage)
{
    // A fixed size leaves room beside the 260 by 150 pixel corner in which the logo is looked for.
    m_pFrame->MoveWindow(0, 0, 900, 700);
    const COLORREF crDesktop = ::GetSysColor(COLOR_BACKGROUND);
    auto render = [&](int nPercent)
    {
        m_pManager->SetAlphaBlending(nPercent);
        m_pManager->Invalidate(TRUE);
        AFX_RENDERED_WINDOW image;
        EXPECT_TRUE(AfxRenderWindow(m_pManager, image));
        return image;
    };
    AFX_RENDERED_WINDOW none = render(0);
    ASSERT_GT(none.cx, 300);
    ASSERT_GT(none.cy, 200);
    // At 0 % the tint equals the desktop colour, so the logo can't be told from the background and
    // every pixel must match.
    EXPECT_EQ(none.Count(crDesktop, 0, 0, none.cx, none.cy), none.cx * none.cy) << "no logo at 0 %";

    AFX_RENDERED_WINDOW black = render(100);
    const int nBlackBottomRight =
        black.Count(RGB(0, 0, 0), black.cx - 260, black.cy - 150, black.cx, black.cy);
    EXPECT_GT(nBlackBottomRight, 1000) << "the logo at full strength (black) at 100 %";
    EXPECT_EQ(black.Count(RGB(0, 0, 0), 0, 0, black.cx - 260, black.cy), 0)
        << "only in the bottom right corner";
    EXPECT_EQ(black.Count(RGB(255, 255, 255), 0, 0, black.cx, black.cy), 0) << "white is transparent";

    // The same number of pixels as in black shows that the strength changes the logo's colour and
    // not its shape.
    AFX_RENDERED_WINDOW tinted = render(60);
    EXPECT_EQ(tinted.Count(CWindowManager::TintColour(crDesktop, 60), tinted.cx - 260, tinted.cy - 150,
                           tinted.cx, tinted.cy),
              nBlackBottomRight);
    // The tinted logo is kept from paint to paint, and made anew when the strength changes back.
    AFX_RENDERED_WINDOW kept = render(60);
    EXPECT_EQ(
        kept.Count(CWindowManager::TintColour(crDesktop, 60), kept.cx - 260, kept.cy - 150, kept.cx, kept.cy),
        nBlackBottomRight);
    AFX_RENDERED_WINDOW blackAgain = render(100);
    EXPECT_EQ(blackAgain.Count(RGB(0, 0, 0), blackAgain.cx - 260, blackAgain.cy - 150, blackAgain.cx,
                               blackAgain.cy),
              nBlackBottomRight);
    AFX_RENDERED_WINDOW tintedAgain = render(60);
    EXPECT_EQ(tintedAgain.Count(CWindowManager::TintColour(crDesktop, 60), tintedAgain.cx - 260,
                                tintedAgain.cy - 150, tintedAgain.cx, tintedAgain.cy),
              nBlackBottomRight);
    // The setter drops a value out of range and keeps the last one, here 60, whereas a value read
    // from the settings is clamped.
    m_pManager->SetAlphaBlending(150);
    EXPECT_EQ(m_pManager->GetAlphaBlending(), 60) << "a percentage past 100 is ignored";

    // A hand-edited setting past 100 would tint past the colour range: it is clamped at start.
    ARegistry registry;
    ASSERT_NE(registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_ALL_ACCESS), nullptr);
    ASSERT_TRUE(registry.WriteString("AlphaBlending", "250"));
    // The setting must be in place before the next manager is constructed, since that is when it
    // is read.
    registry.Close();
    CWindowManager fromSetting;
    EXPECT_EQ(fromSetting.GetAlphaBlending(), 100);
}

TEST_F(CWindowManagerTest, ARightClickOnTheEmptyAreaShowsTheProjectMenu)
{
    HMENU hShown = nullptr;
    // Stands in for showing the menu: it notes the handle and returns 0, as if nothing was chosen.
    // It is removed right after the click because it refers to the local hShown.
    AfxSetTrackPopupMenuHook(
        [&](HMENU hMenu, UINT, int, int, HWND)
        {
            hShown = hMenu;
            return 0u;
        });
    m_pManager->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(400, 300));
    AfxSetTrackPopupMenuHook({});
    CMenu* pMenu = m_pFrame->GetMenu();
    ASSERT_NE(pMenu, nullptr);
    ASSERT_NE(pMenu->GetSubMenu(0), nullptr);
    // Comparing handles shows that the popup is the first submenu of the frame's own menu bar, not
    // a copy with the same items.
    EXPECT_EQ(hShown, pMenu->GetSubMenu(0)->GetSafeHmenu());
}
