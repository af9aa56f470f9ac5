// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SQL history window: the display text of an entry (shortened around its first FROM,
// its number as the image), the context menu's enabled entries, deleting selected and all entries
// after the questions, Show/Hide SQL folding the window to its button row and back, a user
// resize of a folded window, a double click with both options, new history entries refilling
// the list, and closing only hiding the window.
#include "SqlEditor/ASQLHistorie.h"

#include "SqlEditor/CSampleDoc.h"
#include "SqlEditor/CSampleView.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"

#include "Source/ProgramResourcesTest.h"

#include "core/CStringArray.h"
#include "ui/MenuTestHooks.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/WinControls.h"
#include "ui/WindowFunctions.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
// An editor view that records the statements "Start SQL" hands on.
class CRecordingSampleView : public CSampleView
{
public:
    // Filled in call order. The test compares the whole vector, so a statement run twice would
    // fail as well as a wrong one.
    std::vector<CString> runs;
    BOOL RunStatement(CString sql) override
    {
        // The base method is not called, so the statement reaches no connection. TRUE tells the
        // caller that the run started.
        runs.push_back(sql);
        return TRUE;
    }
};

std::string repeat(char c, int n)
{
    // n must not be negative, because the cast would turn it into a huge length.
    return std::string(static_cast<size_t>(n), c);
}
} // namespace

TEST(ASQLHistorieTextTest, EntriesAreShortenedAroundTheirFirstFrom)
{
    struct Case
    {
        const char* id;
        std::string entry;
        std::string text;
        int nImage;
    };
    // 120 characters whose first FROM starts at character 70 (index 69).
    const std::string longFrom = "5-SELECT " + repeat('a', 60) + "FROM " + repeat('t', 46);
    // Lengths count bytes of the whole entry, number and hyphen included. longFrom is 9 + 60 + 5 +
    // 46 = 120 bytes: its first 50 less "5-" leave "SELECT " and 41 a's, and 50 from the FROM
    // leave "FROM " and 45 t's. Without a FROM, 150 bytes are cut to 100, less "7-" makes 98 y's.
    // In the umlaut case byte 100 would be the first half of a two-byte character, so the cut
    // moves back to 99 bytes, which leaves 97 a's.
    const Case cases[] = {
        {"short statement: number as image, text without it", "23-SELECT 1 FROM dual", "SELECT 1 FROM dual",
         23},
        {"120 characters, FROM at 70: two cut lines", longFrom,
         "SELECT " + repeat('a', 41) + " ... \nFROM " + repeat('t', 45) + " ... ", 5},
        {"FROM in the first 50: one cut line", "1-SELECT * FROM t WHERE " + repeat('c', 40),
         "SELECT * FROM t WHERE " + repeat('c', 26) + " ... ", 1},
        {"80 characters without FROM show whole", "7-" + repeat('x', 78), repeat('x', 78), 7},
        {"150 characters without FROM: the first 100", "7-" + repeat('y', 148), repeat('y', 98) + " ...", 7},
        {"a cut never splits a character", "2-" + repeat('a', 97) + "\xc3\xa4" + repeat('b', 10),
         repeat('a', 97) + " ...", 2},
        {"code 14 and CR go, blank pairs halve", "3-SELECT\x0e\r\n    1", "SELECT\n  1", 3},
        {"from inside a word counts", "4-select " + repeat('q', 50) + "fromage",
         "select " + repeat('q', 41) + " ... \nfromage", 4},
        {"no hyphen: empty text, the leading digits", "42abc", "", 42},
        {"no digits: image 0", "x-y", "y", 0},
    };
    for (const Case& c : cases)
    {
        CString text;
        // Starts at a value no case expects, so a call that leaves it unset cannot pass for the
        // image 0 of "x-y".
        int nImage = -1;
        ASQLHistorie::GetDisplayText(c.entry.c_str(), text, nImage);
        EXPECT_EQ(std::string(text.GetString()), c.text) << c.id;
        EXPECT_EQ(nImage, c.nImage) << c.id;
    }
}

// The window is made by open() and not by SetUp, so that a test can put entries into the history
// before the window first reads it.
class ASQLHistorieTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        m_app = std::make_unique<CTarvikApp>();
        // The history is static and outlives a test, so entries left by another test would show up
        // in this one's list and counts.
        history().RemoveAll();
        ASSERT_TRUE(m_parent.CreateTop(600, 400, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
        // The hook reads m_nAnswer when the question comes up, so a test can change the answer
        // between two commands. It holds this, so TearDown has to take it out before the fixture
        // goes.
        AfxSetMessageBoxHook(
            [this](LPCTSTR text, LPCTSTR, UINT)
            {
                m_questions.push_back(text);
                return m_nAnswer;
            });
    }
    void TearDown() override
    {
        AfxSetMessageBoxHook({});
        AfxSetTrackPopupMenuHook({});
        // The window may already have deleted its object, so the saved handle is asked first and
        // m_pDlg is followed only while the window lives. The null test covers tests that never
        // called open().
        if (m_pDlg && ::IsWindow(m_hDlg))
            m_pDlg->DestroyWindow(); // it deletes itself
        if (m_parent.GetSafeHwnd())
            m_parent.DestroyWindow();
        history().RemoveAll();
        m_app.reset();
        ProgramResourcesTest::TearDown();
    }
    static CStringArray& history() { return AUtil::GetSqlHistory(); }
    void open()
    {
        // Nobody here deletes the object: it is owned by its window and goes with it. That is why
        // the handle is saved separately below.
        m_pDlg = new ASQLHistorie(&m_parent);
        ASSERT_TRUE(m_pDlg->Create());
        m_hDlg = m_pDlg->GetSafeHwnd();
        m_pDlg->ShowWindow(SW_SHOW);
    }
    // Needs open() first. The entries are appended straight to the array, so item i of the list
    // stands for entry i of the history, in the order written in the test. The array tells the
    // window nothing about this, hence the FillList call.
    void fill(std::initializer_list<const char*> entries)
    {
        for (const char* entry : entries)
            history().Add(entry);
        m_pDlg->FillList();
    }
    std::vector<CString> listTexts()
    {
        std::vector<CString> texts;
        for (int i = 0; i < m_pDlg->GetList().GetCount(); ++i)
        {
            CString text;
            m_pDlg->GetList().GetText(i, text);
            texts.push_back(text);
        }
        return texts;
    }
    // These are the raw entries with number and hyphen, such as "1-s1", where listTexts() gives
    // the shortened display text "s1".
    std::vector<CString> historyEntries()
    {
        std::vector<CString> entries;
        for (INT_PTR i = 0; i < history().GetSize(); ++i)
            entries.push_back(history()[i]);
        return entries;
    }
    // The states of the context menu's entries as the menu opens (TRUE: enabled), choosing nChoose.
    std::map<UINT, BOOL> contextMenu(UINT nChoose = 0)
    {
        std::map<UINT, BOOL> states;
        // The hook takes the place of the popup: it looks at the menu just as it would be shown,
        // and its return value is the chosen command, with 0 for none.
        AfxSetTrackPopupMenuHook(
            [&](HMENU hMenu, UINT, int, int, HWND)
            {
                for (UINT nId : {1144u, 32911u, 1145u, 1131u, 1146u})
                {
                    // GetMenuState returns -1 for a command the menu does not hold. Such an entry
                    // counts as not enabled, so a missing entry fails the tests that expect it
                    // enabled.
                    const UINT state = ::GetMenuState(hMenu, nId, MF_BYCOMMAND);
                    states[nId] = state != static_cast<UINT>(-1) && !(state & (MF_GRAYED | MF_DISABLED));
                }
                return nChoose;
            });
        CRect rc;
        m_pDlg->GetList().GetWindowRect(&rc);
        // WM_CONTEXTMENU carries screen coordinates, which is what GetWindowRect gives. The point
        // lies 5 pixels inside the list's corner.
        m_pDlg->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_pDlg->GetList().GetSafeHwnd()),
                            MAKELPARAM(rc.left + 5, rc.top + 5));
        // The hook refers to the locals states and nChoose, so it must not outlive this call.
        AfxSetTrackPopupMenuHook({});
        // The chosen command comes as a posted WM_COMMAND.
        MSG msg;
        // Only WM_COMMAND is taken from the queue, and PeekMessage does not wait when none was
        // posted. After the loop the chosen command has been carried out, so callers can check its
        // effect at once.
        while (::PeekMessage(&msg, m_hDlg, WM_COMMAND, WM_COMMAND, PM_REMOVE))
            ::DispatchMessage(&msg);
        return states;
    }
    CRect windowRect()
    {
        CRect rc;
        m_pDlg->GetWindowRect(&rc);
        return rc;
    }
    // BM_CLICK acts like a user's click, so on the two option boxes each call flips the check mark
    // and a second call undoes the first.
    void click(UINT nId) { m_pDlg->GetDlgItem(static_cast<int>(nId))->SendMessage(BM_CLICK); }

    std::unique_ptr<CTarvikApp> m_app;
    CRecorderWnd m_parent;
    ASQLHistorie* m_pDlg = nullptr;
    // Kept after the window is gone, so that IsWindow can be asked without touching m_pDlg.
    HWND m_hDlg = nullptr;
    std::vector<CString> m_questions;
    int m_nAnswer = IDYES;
};

TEST_F(ASQLHistorieTest, ListShowsTheHistoryNewestFirstWithTheKindsImage)
{
    // Added before the window exists, so this entry can only reach the list through the window's
    // creation. It is stored as "23-SELECT 1 FROM dual".
    AUtil().AddToSqlHistory("SELECT 1 FROM dual", 23);
    open();
    EXPECT_TRUE(m_pDlg->IsWindowVisible());
    ASSERT_EQ(m_pDlg->GetList().GetCount(), 1);
    ASSERT_NE(m_pDlg->GetList().GetItemRecord(0), nullptr);
    EXPECT_EQ(m_pDlg->GetList().GetItemRecord(0)->nImage, 23);
    EXPECT_EQ(listTexts(), std::vector<CString>({"SELECT 1 FROM dual"}));

    // While the window exists, every new entry refills the list, newest first.
    AUtil().AddToSqlHistory("SELECT 2 FROM t", 47);
    EXPECT_EQ(listTexts(), std::vector<CString>({"SELECT 2 FROM t", "SELECT 1 FROM dual"}));
    EXPECT_EQ(m_pDlg->GetList().GetItemRecord(0)->nImage, 47);
}

TEST_F(ASQLHistorieTest, ContextMenuEnablesItsEntriesByItemsAndSelection)
{
    open();
    const std::map<UINT, BOOL> empty = contextMenu();
    EXPECT_TRUE(empty.at(1144));
    for (UINT nId : {32911u, 1145u, 1131u, 1146u})
        EXPECT_FALSE(empty.at(nId)) << nId;

    // With items but no selection, 1145 and 1146 become enabled, while 32911 and 1131 still wait
    // for a selected item.
    fill({"1-SELECT 1", "1-SELECT 2", "1-SELECT 3"});
    const std::map<UINT, BOOL> unselected = contextMenu();
    EXPECT_FALSE(unselected.at(32911));
    EXPECT_FALSE(unselected.at(1131));
    EXPECT_TRUE(unselected.at(1145));
    EXPECT_TRUE(unselected.at(1146));

    // "Select all entries" chosen from the menu selects every item; then all entries are enabled.
    contextMenu(1146);
    EXPECT_EQ(m_pDlg->GetList().GetSelCount(), 3);
    for (const auto& [nId, bEnabled] : contextMenu())
        EXPECT_TRUE(bEnabled) << nId;
}

TEST_F(ASQLHistorieTest, DeletingSelectedEntriesKeepsTheOrderOfTheRest)
{
    open();
    fill({"1-s1", "1-s2", "1-s3", "1-s4", "1-s5", "1-s6"});
    // Items 1 and 4 are s2 and s5. The gap between them matters: once s2 is removed, s5 moves to
    // index 3, and a delete that still used index 4 would take s6.
    m_pDlg->GetList().SetSel(1, TRUE);
    m_pDlg->GetList().SetSel(4, TRUE);

    // The answer No must also leave the selection alone, since the second command below deletes
    // the same two items without selecting them again.
    m_nAnswer = IDNO;
    m_pDlg->SendMessage(WM_COMMAND, ASQLHistorie::kDeleteSelectedCommand);
    EXPECT_EQ(history().GetSize(), 6);

    m_nAnswer = IDYES;
    m_pDlg->SendMessage(WM_COMMAND, ASQLHistorie::kDeleteSelectedCommand);
    EXPECT_EQ(historyEntries(), std::vector<CString>({"1-s1", "1-s3", "1-s4", "1-s6"}));
    EXPECT_EQ(listTexts(), std::vector<CString>({"s1", "s3", "s4", "s6"}));
    ASSERT_EQ(m_questions.size(), 2u);
    EXPECT_EQ(m_questions[1], "Are you sure, you want to delete all selected entries ?");

    // A list item without a history entry behind it is skipped.
    history().RemoveAt(3);
    // SetSel with -1 selects every item. RemoveAt did not refill the list, so it shows four items
    // over three entries: s6 at index 3 has no entry and stays.
    m_pDlg->GetList().SetSel(-1, TRUE);
    m_pDlg->SendMessage(WM_COMMAND, ASQLHistorie::kDeleteSelectedCommand);
    EXPECT_EQ(history().GetSize(), 0);
    EXPECT_EQ(listTexts(), std::vector<CString>({"s6"}));
}

TEST_F(ASQLHistorieTest, DeleteAllEmptiesListAndHistoryOnlyAfterYes)
{
    open();
    fill({"1-a", "2-b"});
    m_nAnswer = IDNO;
    m_pDlg->SendMessage(WM_COMMAND, ASQLHistorie::kDeleteAllCommand);
    EXPECT_EQ(m_pDlg->GetList().GetCount(), 2);
    m_nAnswer = IDYES;
    m_pDlg->SendMessage(WM_COMMAND, ASQLHistorie::kDeleteAllCommand);
    EXPECT_EQ(m_pDlg->GetList().GetCount(), 0);
    EXPECT_EQ(history().GetSize(), 0);
    // back() on an empty vector is undefined, so the test has to stop here if no question came.
    ASSERT_FALSE(m_questions.empty());
    EXPECT_EQ(m_questions.back(), "Are you sure, you want to delete all entries ?");
}

TEST_F(ASQLHistorieTest, ShowHideFoldsToTheButtonRowAndBack)
{
    open();
    CMacMoreButton& button = m_pDlg->GetShowHideButton();
    EXPECT_TRUE(button.IsMoreShown());
    EXPECT_TRUE(m_pDlg->IsGripVisible());
    const CRect full = windowRect();

    click(ASQLHistorie::kShowHideId);
    CRect rcButton;
    button.GetWindowRect(&rcButton);
    const CRect folded = windowRect();
    // The folded window ends exactly at the lower edge of the Show/Hide button, measured from the
    // window's own top. The corner and the width must not change.
    EXPECT_EQ(folded.Height(), rcButton.bottom - folded.top);
    EXPECT_EQ(folded.TopLeft(), full.TopLeft());
    EXPECT_EQ(folded.Width(), full.Width());
    EXPECT_FALSE(button.IsMoreShown());
    EXPECT_FALSE(m_pDlg->IsGripVisible());
    MINMAXINFO mmi = {};
    // The smallest size a user can drag to stays the normal one even while the window is folded
    // below it.
    m_pDlg->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    EXPECT_EQ(mmi.ptMinTrackSize.x, ASQLHistorie::kMinWidth);
    EXPECT_EQ(mmi.ptMinTrackSize.y, ASQLHistorie::kMinHeight);

    // Hidden and shown again, the folded window keeps its size.
    m_pDlg->SendMessage(WM_COMMAND, IDCANCEL);
    m_pDlg->ShowWindow(SW_SHOW);
    EXPECT_EQ(windowRect(), folded);
    EXPECT_FALSE(button.IsMoreShown());

    click(ASQLHistorie::kShowHideId);
    EXPECT_EQ(windowRect(), full);
    EXPECT_TRUE(button.IsMoreShown());
    EXPECT_TRUE(m_pDlg->IsGripVisible());
}

TEST_F(ASQLHistorieTest, ResizingAFoldedWindowExpandsIt)
{
    open();
    click(ASQLHistorie::kShowHideId);
    ASSERT_FALSE(m_pDlg->GetShowHideButton().IsMoreShown());
    const CRect folded = windowRect();

    // This size change does not come from the Show/Hide button, so the window has to take it for a
    // user's resize. SWP_NOMOVE makes it ignore the two zeros.
    m_pDlg->SetWindowPos(nullptr, 0, 0, folded.Width() + 40, folded.Height() + 150,
                         SWP_NOMOVE | SWP_NOZORDER);
    const CRect resized = windowRect();
    EXPECT_TRUE(m_pDlg->GetShowHideButton().IsMoreShown());
    EXPECT_TRUE(m_pDlg->IsGripVisible());
    EXPECT_EQ(m_pDlg->GetFullRect(), resized);

    // Show/Hide now folds from the new size and comes back to it.
    click(ASQLHistorie::kShowHideId);
    // The first click folds and this one unfolds. Coming back to the size from before the resize
    // would mean that the full rectangle had not been updated.
    click(ASQLHistorie::kShowHideId);
    EXPECT_EQ(windowRect(), resized);
}

TEST_F(ASQLHistorieTest, ExecuteWithBothOptionsReplacesTheEditorTextAndRunsIt)
{
    auto* pDoc = static_cast<CSampleDoc*>(RUNTIME_CLASS(CSampleDoc)->CreateObject());
    ASSERT_TRUE(pDoc->OnNewDocument());
    auto* pView = new CRecordingSampleView;
    // The view is attached to its document before its window is created, because the initial
    // update and the editing work on the document's text buffer.
    pDoc->AddView(pView);
    ASSERT_TRUE(pView->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &m_parent, 1201));
    pView->OnInitialUpdate();
    m_app->SetActiveEditor(pView);
    int nEndLine = 0;
    int nEndChar = 0;
    // Two lines of old text, so that clearing only the first line or only part of the buffer would
    // show in the comparison.
    ASSERT_TRUE(pDoc->m_xTextBuffer.InsertText(nullptr, 0, 0, "old text\nsecond line", nEndLine, nEndChar));

    open();
    fill({"5-SELECT a - b FROM t", "5-DELETE FROM x"});
    click(ASQLHistorie::kExecuteOptionId);
    click(ASQLHistorie::kClearOptionId);
    m_pDlg->GetList().SetSel(1, TRUE);
    m_pDlg->SendMessage(WM_COMMAND, ASQLHistorie::kExecuteCommand);

    CCrystalTextBuffer& buffer = pDoc->m_xTextBuffer;
    // The range runs from the start to the end of the last line and so covers the whole buffer,
    // whatever number of lines is left.
    const int nLast = buffer.GetLineCount() - 1;
    CString text;
    buffer.GetTextRange(0, 0, nLast, buffer.GetLineLength(nLast), text, "\n");
    EXPECT_EQ(text, "DELETE FROM x");
    EXPECT_EQ(pView->runs, std::vector<CString>({"DELETE FROM x"}));
    EXPECT_EQ(m_pDlg->GetList().GetSelCount(), 1); // the selection stays

    // Options off again: the statement goes in at the caret and nothing runs.
    click(ASQLHistorie::kExecuteOptionId);
    click(ASQLHistorie::kClearOptionId);
    m_pDlg->SendMessage(WM_COMMAND, ASQLHistorie::kExecuteCommand);
    // Still the one run from before: with the execute option off, the command only inserts.
    EXPECT_EQ(pView->runs.size(), 1u);
    // The view goes with m_parent in TearDown, while m_app lives longer and must not keep pointing
    // to it.
    m_app->SetActiveEditor(nullptr);
    // The text is not to be saved: unmodified, the document closes with its view when the
    // parent goes (modified, it would stay behind without a view).
    pDoc->SetModifiedFlag(FALSE);
}

TEST_F(ASQLHistorieTest, CloseAndEnterOnlyHideTheWindow)
{
    open();
    fill({"1-a"});
    // Set before closing, so that the check below can tell a hidden window from one that was made
    // anew.
    click(ASQLHistorie::kClearOptionId);
    m_pDlg->SendMessage(WM_CLOSE);
    EXPECT_TRUE(::IsWindow(m_hDlg));
    EXPECT_FALSE(m_pDlg->IsWindowVisible());
    m_pDlg->ShowWindow(SW_SHOW);
    m_pDlg->SendMessage(WM_COMMAND, IDOK);
    EXPECT_FALSE(m_pDlg->IsWindowVisible());
    EXPECT_EQ(m_pDlg->GetList().GetCount(), 1);
    EXPECT_EQ(m_pDlg->SendDlgItemMessage(ASQLHistorie::kClearOptionId, BM_GETCHECK), BST_CHECKED);

    // Once its window is gone, new entries reach no list any more.
    m_pDlg->DestroyWindow();
    // The object deleted itself with its window, so the pointer is dropped. The new entry below
    // must not try to refill the list of that object; the count of 2 is "1-a" and this entry.
    m_pDlg = nullptr;
    AUtil().AddToSqlHistory("SELECT 3", 1);
    EXPECT_EQ(history().GetSize(), 2);
}
