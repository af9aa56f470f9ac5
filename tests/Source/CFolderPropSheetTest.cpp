// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the connection folder (FolderDlg, CFolderPropSheet) after a whole start: the captions of
// empty and full profiles of each server kind, the page it opens at, deleting selected rows from
// the list and from preference.xml, a double click choosing a profile and one on empty space not
// closing, Cancel leaving -1/-1, Ctrl+A.
#include "Windows/CFolderPropSheet.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Windows/FolderDlg.h"
#include "Registry/APreferenceStore.h"
#include "Source/MainFrameTestSupport.h"
#include "support/TestSupport.h"

#include "ui/CListCtrl.h"
#include "ui/MenuTestHooks.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/WinMenu.h"
#include "ui/WinListView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Opens the connection folder of a started program and acts on it from inside its modal loop.
// Profiles are first appended to the preference store; Run then shows the folder at a page, hands
// the sheet to the test's own function through the modal loop hook and cancels whatever is left
// open. The choice made there is read from the main frame, where -1 stands for none. Message boxes
// are answered by a hook that also collects their texts. The store may already hold profiles, so
// the tests count from its last index instead of from zero.
class CFolderPropSheetTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        m_pApp = std::make_unique<CTarvikApp>();
        ASSERT_TRUE(m_pApp->InitInstance());
        // Installed after the start, so boxes shown by the start are not collected. The answer is
        // read at the time of each box, which lets a test change m_nAnswer between two questions.
        AfxSetMessageBoxHook(
            [this](LPCTSTR lpszText, LPCTSTR, UINT)
            {
                m_boxes.emplace_back(lpszText);
                return m_nAnswer;
            });
    }
    void TearDown() override
    {
        // The hook refers to variables of the test that ran, so it must not outlive it.
        AfxSetModalLoopHook({});
        if (m_pApp->GetMainFrame() && m_pApp->GetMainFrame()->GetSafeHwnd())
            m_pApp->GetMainFrame()->DestroyWindow();
        m_pApp.reset();
        StartedProgramTest::TearDown();
    }
    APreferenceStore& Store() { return *m_pApp->GetPreferenceStore(); }
    void Add(int nKind, std::vector<CString> values)
    {
        // AppendConnection gets a bare array without a length, so each profile is padded to six
        // values. An empty list therefore gives a profile of six empty strings.
        values.resize(6);
        Store().AppendConnection(nKind, values.data());
    }
    // Runs the folder at nPage; drive acts inside the modal loop. Returns what ShowConnectionFolder did.
    BOOL Run(UINT nPage, const std::function<void(CFolderPropSheet&)>& drive)
    {
        // Capturing by reference works because the hook runs only while ShowConnectionFolder is on
        // the stack, and it is removed before Run returns.
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                auto* pSheet = dynamic_cast<CFolderPropSheet*>(pWnd);
                ASSERT_NE(pSheet, nullptr);
                drive(*pSheet);
                // A sheet that drive left open is cancelled, or the modal loop would not end. One
                // that drive has closed must not be pressed again, since that could undo its
                // result.
                if (pSheet->GetSafeHwnd() && pSheet->ContinueModal())
                    pSheet->PressButton(PSBTN_CANCEL);
            });
        const BOOL bResult = FolderDlg().ShowConnectionFolder(nPage);
        AfxSetModalLoopHook({});
        return bResult;
    }
    static std::vector<std::string> Rows(CListCtrl* pList)
    {
        std::vector<std::string> rows;
        for (int i = 0; i < pList->GetItemCount(); ++i)
            rows.emplace_back(pList->GetItemText(i, 0).GetString());
        return rows;
    }
    // Clears the old selection first, so the given rows are the whole selection afterwards. An
    // empty list leaves nothing selected.
    static void Select(CListCtrl* pList, std::vector<int> rows)
    {
        for (int i = 0; i < pList->GetItemCount(); ++i)
            pList->SetItemState(i, 0, LVIS_SELECTED);
        for (int row : rows)
            pList->SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    }
    // Offers the message to the sheet's PreTranslateMessage before dispatching it, in the order of
    // a real message loop. Keys and double clicks that the sheet filters there would be missed if
    // they were sent straight to the list.
    static void Send(CWnd* pWnd, UINT message, WPARAM wParam, CFolderPropSheet& sheet)
    {
        MSG msg = {};
        msg.hwnd = pWnd->GetSafeHwnd();
        msg.message = message;
        msg.wParam = wParam;
        if (!sheet.PreTranslateMessage(&msg))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }
    CMainFrame* Main() { return m_pApp->GetMainFrame(); }
    // Runs the messages waiting in the queue (a chosen menu command is posted).
    static void Drain()
    {
        MSG msg;
        // PeekMessage returns at once when the queue is empty, so this ends instead of waiting.
        while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }

    std::unique_ptr<CTarvikApp> m_pApp;
    std::vector<std::string> m_boxes;
    int m_nAnswer = IDYES;
};
} // namespace

TEST_F(CFolderPropSheetTest, CaptionsOfEmptyAndFullProfilesOfEachKind)
{
    struct Case
    {
        int nKind;
        std::vector<CString> full;
        const char* pszFull;
        const char* pszEmpty;
    };
    // Values follow the field order of their server kind. Kind 0 trims and lowers " ORCL " to
    // orcl, and kind 1 lowers Test, but kind 4 keeps Sales and kind 8 keeps Cs as typed. Passwords
    // are given as pw and must not turn up in a caption. Kind 9 has a user but no name in its
    // third field, so only that part falls back to (default).
    const Case cases[] = {
        {0, {"scott", "pw", " ORCL ", "SYSDBA"}, "orcl - scott/SYSDBA", "(default) - /"},
        {1, {"H", "3306", "root", "pw", "Test"}, "H:3306(test) - root", "(localhost): - (DefaultUser)"},
        {2,
         {"TCP", " srv ", "", "/db/A.fdb", "SYSDBA"},
         "srv:/db/A.fdb - SYSDBA",
         "(localhost): - (DefaultUser)"},
        {3, {"admin", "pw", "vel"}, "vel - admin", "(default)"},
        {4, {"pg", "pw", "host", "5432", "Sales"}, "host:5432(Sales) - pg", "(default)"},
        {5, {"sa", "pw", "mss", "SQL"}, "mss:sa - SQL", ":(default) -"},
        {6, {" db2host ", "SAMPLE", "db2inst"}, "db2host:(SAMPLE) - db2inst", "(localhost): - (DefaultUser)"},
        {7, {"iidb", "ingres"}, "iidb - ingres", " - DefaultUser"},
        {8, {"dba", "pw", "Cs", "nucleus", "2000"}, "Cs - dba@nucleus:2000", "(default) - DefaultUser@"},
        {9, {"arc", "pw", "", "archive", ""}, "(default) - arc@archive", "(default) - DefaultUser@"},
        {10, {"norq", "pw", "gate", "7000"}, "norq@gate:7000", "DefaultUser@"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.nKind);
        Add(c.nKind, c.full);
        Add(c.nKind, {});
        // The empty profile was appended last, so the full one is just before it.
        const int nLast = Store().GetLastIndex(c.nKind);
        EXPECT_EQ(std::string(CFolderPropSheet::BuildCaption(Store(), c.nKind, nLast - 1).GetString()),
                  c.pszFull);
        EXPECT_EQ(std::string(CFolderPropSheet::BuildCaption(Store(), c.nKind, nLast).GetString()),
                  c.pszEmpty);
    }
}

TEST_F(CFolderPropSheetTest, OpensAtTheAskedPageWithEveryProfileListed)
{
    Add(3, {"admin", "", "vel"});
    Add(3, {"", "", ""});
    std::vector<std::string> rows;
    int nShown = -1;
    CString caption;
    // The function given here closes nothing, so Run cancels the sheet and the result is FALSE.
    EXPECT_FALSE(Run(3,
                     [&](CFolderPropSheet& sheet)
                     {
                         // Copied out while the sheet exists; it is gone when Run returns.
                         sheet.GetWindowText(caption);
                         nShown = sheet.GetActiveIndex();
                         rows = Rows(sheet.GetActiveList());
                         EXPECT_EQ(sheet.GetPageCount(), 11);
                         // While the folder is open the main frame already holds the page shown.
                         // Cancelling must take it back to -1.
                         EXPECT_EQ(Main()->GetSelectedConnectionFolder(), 3);
                     }));
    EXPECT_EQ(std::string(caption.GetString()), "Connectionfolder");
    EXPECT_EQ(nShown, 3);
    const int nLast = Store().GetLastIndex(3);
    // The checks below read row nLast - 1, which needs at least two profiles.
    ASSERT_GE(nLast, 1);
    ASSERT_EQ(rows.size(), size_t(nLast + 1));
    EXPECT_EQ(rows[size_t(nLast - 1)], "vel - admin");
    EXPECT_EQ(rows[size_t(nLast)], "(default)");
    // Cancel leaves nothing chosen.
    EXPECT_EQ(Main()->GetSelectedConnectionFolder(), -1);
    EXPECT_EQ(Main()->GetSelectedConnectionProfile(), -1);
}

TEST_F(CFolderPropSheetTest, DeletingTwoRowsRemovesExactlyThoseProfiles)
{
    // Profiles of this kind that are already there stay in front, so the new ones start at index
    // n0.
    const int nBefore = Store().GetLastIndex(1) + 1;
    for (const char* host : {"h0", "h1", "h2", "h3", "h4"})
        Add(1, {host, "3306", "u"});
    const int n0 = nBefore;
    std::vector<std::string> left;
    Run(1,
        [&](CFolderPropSheet& sheet)
        {
            CListCtrl* pList = sheet.GetActiveList();
            // Rows h1 and h3, apart on purpose. Deleting in rising order by the old indexes would
            // go wrong: once h1 is gone, the fourth of the new rows is h4 and no longer h3.
            Select(pList, {n0 + 1, n0 + 3});
            m_nAnswer = IDNO;
            // The first attempt comes as a command and is answered No, the second as the Delete
            // key and is answered Yes. The selection has to survive the refusal for the second to
            // work.
            sheet.SendMessage(WM_COMMAND, CFolderPropSheet::kIdDelete);
            EXPECT_EQ(pList->GetItemCount(), n0 + 5) << "No keeps every row";
            m_nAnswer = IDYES;
            Send(pList, WM_KEYDOWN, VK_DELETE, sheet);
            left = Rows(pList);
        });
    ASSERT_EQ(m_boxes.size(), 2u);
    EXPECT_EQ(m_boxes[0], "Are you sure, you want to delete the selected connection entries ?");
    ASSERT_EQ(left.size(), size_t(n0 + 3));
    EXPECT_EQ(std::vector<std::string>(left.begin() + n0, left.end()),
              (std::vector<std::string>{"h0:3306 - u", "h2:3306 - u", "h4:3306 - u"}));
    // The file holds the remaining profiles in their order.
    APreferenceStore reread(CString(tarvik::test::SettingsFolder().c_str()));
    reread.LoadAllProfiles();
    ASSERT_EQ(reread.GetLastIndex(1), n0 + 2);
    // The hosts left are h0, h2 and h4, so row i ends in the digit 2 * i.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(std::string(reread.GetMySqlHost(n0 + i)->GetString()),
                  std::string("h") + char('0' + 2 * i));
}

TEST_F(CFolderPropSheetTest, DoubleClickChoosesTheSelectedProfileButNotEmptySpace)
{
    Add(0, {"scott", "", "orcl", "NORMAL"});
    Add(0, {"system", "", "orcl", "NORMAL"});
    // The profile added last, system.
    const int nRow = Store().GetLastIndex(0);
    bool bStillOpen = false;
    EXPECT_TRUE(Run(0,
                    [&](CFolderPropSheet& sheet)
                    {
                        CListCtrl* pList = sheet.GetActiveList();
                        // A double click without a selected row stands for one on empty space.
                        Select(pList, {});
                        Send(pList, WM_LBUTTONDBLCLK, MK_LBUTTON, sheet);
                        // Noted between the two double clicks, because the second one closes the
                        // sheet.
                        bStillOpen = sheet.ContinueModal() != FALSE;
                        Select(pList, {nRow});
                        Send(pList, WM_LBUTTONDBLCLK, MK_LBUTTON, sheet);
                    }));
    EXPECT_TRUE(bStillOpen) << "a double click on empty space does not close the folder";
    EXPECT_EQ(Main()->GetSelectedConnectionFolder(), 0);
    EXPECT_EQ(Main()->GetSelectedConnectionProfile(), nRow);
}

TEST_F(CFolderPropSheetTest, CtrlASelectsEveryRow)
{
    // Kind 10 is the last of the eleven pages.
    Add(10, {"a", "", "s1", ""});
    Add(10, {"b", "", "s2", ""});
    UINT nSelected = 0;
    int nCount = 0;
    Run(10,
        [&](CFolderPropSheet& sheet)
        {
            CListCtrl* pList = sheet.GetActiveList();
            // Sent as the command, without the key press.
            sheet.SendMessage(WM_COMMAND, CFolderPropSheet::kIdSelectAll);
            nSelected = pList->GetSelectedCount();
            nCount = pList->GetItemCount();
        });
    EXPECT_EQ(int(nSelected), nCount);
    // Rules out that the counts match only because the list is empty.
    EXPECT_GE(nCount, 2);
}

TEST_F(CFolderPropSheetTest, ContextMenuOffersDeleteOnlyWithASelection)
{
    Add(7, {"iidb", "ingres", ""});
    std::vector<UINT> grayed;
    std::vector<int> counts;
    UINT nChoice = CFolderPropSheet::kIdSelectAll;
    // Stands in for the user: it notes the menu's state and returns the chosen command. It reads
    // nChoice when it is called, so the second menu can be answered differently from the first.
    AfxSetTrackPopupMenuHook(
        [&](HMENU hMenu, UINT, int, int, HWND)
        {
            counts.push_back(::GetMenuItemCount(hMenu));
            grayed.push_back(::GetMenuState(hMenu, CFolderPropSheet::kIdDelete, MF_BYCOMMAND) & MF_GRAYED);
            return nChoice;
        });
    UINT nSelected = 0;
    Run(7,
        [&](CFolderPropSheet& sheet)
        {
            CListCtrl* pList = sheet.GetActiveList();
            Select(pList, {});
            sheet.SendMessage(WM_CONTEXTMENU, WPARAM(pList->GetSafeHwnd()), MAKELPARAM(20, 20));
            // The chosen command is posted, so the selection changes only once the queue has been
            // worked off.
            Drain();
            nSelected = pList->GetSelectedCount();
            // Answering No keeps the rows, so the number selected before can still be compared
            // with the store at the end.
            m_nAnswer = IDNO;
            nChoice = CFolderPropSheet::kIdDelete;
            sheet.SendMessage(WM_CONTEXTMENU, WPARAM(pList->GetSafeHwnd()), MAKELPARAM(20, 20));
            Drain();
        });
    // The hook refers to local variables of this test and must be gone before they are.
    AfxSetTrackPopupMenuHook({});
    EXPECT_EQ(counts, (std::vector<int>{2, 2}));
    ASSERT_EQ(grayed.size(), 2u);
    EXPECT_NE(grayed[0], 0u) << "nothing selected: Delete is grayed";
    // Select all from the first menu left rows selected, so Delete is available in the second.
    EXPECT_EQ(grayed[1], 0u);
    EXPECT_EQ(int(nSelected), Store().GetLastIndex(7) + 1) << "Select all chosen from the menu";
    EXPECT_EQ(m_boxes.size(), 1u) << "Delete from the menu asks first";
}
