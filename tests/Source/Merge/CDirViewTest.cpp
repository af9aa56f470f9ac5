// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the folder compare window in the started program, opened through its template and
// filled as the main window fills it (a context, its filter, RunCompare): the rows the start-up
// flags allow with their folder, result texts, pictures and dates, the stored column widths,
// sorting with the header's mark, the difference commands, the double click by result, updating
// an item by its paths, and the item menu.
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Merge/CDirDoc.h"
#include "Merge/CDirFrame.h"
#include "Merge/CDirView.h"
#include "Merge/CMergeDoc.h"
#include "Merge/DiffContext.h"
#include "ProbeCmdUI.h"
#include "Source/MainFrameTestSupport.h"
#include "support/TestSupport.h"

#include "core/CCmdUI.h"
#include "ui/CListCtrl.h"
#include "ui/CMenu.h"
#include "ui/MenuTestHooks.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"
#include "ui/WinHeader.h"
#include "ui/WinListView.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/stat.h>
#include <utime.h>
#include <vector>

namespace
{
using tarvik::test::MakeTempFolder;
using tarvik::test::WriteFile;

// The open hook is a plain function pointer and can carry no state, so the path to refuse lives at
// file scope. SetUp fills it before it installs the hook.
std::string g_refused;
// Answers with an errno value: EACCES for the one refused path and 0 for any other, so the
// remaining fixture files compare normally.
int RefuseOne(const char* path)
{
    return g_refused == path ? EACCES : 0;
}

// Start and Open are separate steps, and SetUp runs neither. A test can therefore write profile
// values after Start, or set display flags before Open, and the window then opens with them.
class CDirViewTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        // Fixes the local time zone, so dates made from small second counts do not depend on the
        // machine. The C library takes the new value over with tzset.
        setenv("TZ", "UTC", 1);
        tzset();
        m_root = MakeTempFolder("dirview");
        m_left = m_root + "/L";
        m_right = m_root + "/R";
        ::mkdir(m_left.c_str(), 0755);
        ::mkdir(m_right.c_str(), 0755);
        // In the context's order: a different, identical, binary identical and different pairs,
        // an unreadable one, one file and one folder on one side each.
        Both("a.txt", "one\n", "two\n", 1000, 1000);
        // The texts are equal but the times are 500 seconds apart, which shows that the result
        // follows the contents. It is also the pair that tells the left date column from the right
        // one.
        Both("b.txt", "same\n", "same\n", 3000, 3500);
        // The explicit length 3 is needed because the data begins with a zero byte. Built from the
        // literal alone, the string would end there and be empty.
        Both("c.bin", std::string("\0\1\2", 3), std::string("\0\1\2", 3), 2000, 2000);
        Both("d.bin", std::string("\0\1\2", 3), std::string("\0\1\3", 3), 4000, 4000);
        // Both copies are equal and readable on disk. The error result for this row comes from the
        // hook refusing the left one.
        Both("e.txt", "x\n", "x\n", 5000, 5000);
        ASSERT_TRUE(WriteFile(m_left + "/f.txt", "left\n"));
        ::mkdir((m_right + "/g").c_str(), 0755);
        g_refused = m_left + "/e.txt";
        SetCompareOpenHook(RefuseOne);
    }
    void TearDown() override
    {
        // The two hooks and the display flags are global and outlive the fixture, so they go back
        // to their defaults for the next test. The menu hook may also hold references to locals of
        // a test body that has already returned, so it goes before the windows are destroyed.
        SetCompareOpenHook(nullptr);
        AfxSetTrackPopupMenuHook({});
        FolderCompareState() = FolderDisplayFlags();
        // Stays null when a test stops before Start has finished.
        if (m_pMain)
            m_pMain->DestroyWindow();
        StartedProgramTest::TearDown();
    }
    // Writes both copies first and sets their times last, because writing a file sets its
    // modification time to now.
    void Both(const std::string& name, const std::string& left, const std::string& right, time_t leftTime,
              time_t rightTime)
    {
        ASSERT_TRUE(WriteFile(m_left + "/" + name, left));
        ASSERT_TRUE(WriteFile(m_right + "/" + name, right));
        Touch(m_left + "/" + name, leftTime);
        Touch(m_right + "/" + name, rightTime);
    }
    // Sets the access and the modification time alike. It has to return void, since a fatal
    // assertion leaves its function with a plain return.
    static void Touch(const std::string& path, time_t when)
    {
        const utimbuf times = {when, when};
        ASSERT_EQ(::utime(path.c_str(), &times), 0);
    }
    void Start()
    {
        ASSERT_TRUE(m_app.InitInstance());
        m_pMain = m_app.GetMainFrame();
    }
    // Starts the program (unless it runs) and opens the window over the fixture folders, as the
    // main window's folder comparison does.
    void Open()
    {
        // A test that needs the running program before the window opens has called Start itself,
        // and the program must not be started twice.
        if (!m_pMain)
            Start();
        ASSERT_TRUE(m_app.OpenDirCompareTemplate());
        CMDIChildWnd* pChild = m_pMain->MDIGetActive();
        ASSERT_NE(pChild, nullptr);
        m_pFrame = dynamic_cast<CDirFrame*>(pChild);
        m_pDoc = dynamic_cast<CDirDoc*>(pChild->GetActiveDocument());
        ASSERT_NE(m_pDoc, nullptr);
        m_pView = m_pDoc->GetView();
        ASSERT_NE(m_pView, nullptr);
        EXPECT_EQ(m_pDoc->GetListView(), m_pView);
        // Registers the document in the state shared with the rest of the program. The closing
        // test expects this pointer to be null again afterwards.
        FolderCompareState().m_pFolderDoc = m_pDoc;
        // The context is handed to the document below, and the fixture neither keeps the pointer
        // nor deletes it.
        auto* pContext = new DiffContext(m_left.c_str(), m_right.c_str(), nullptr);
        pContext->SetFilter("");
        m_pDoc->SetContext(pContext);
        m_pDoc->RunCompare();
        // Drops the boxes of the start and the comparison, so that a test sees just those its own
        // actions cause.
        AfxClearMessageBoxRecords();
    }
    CListCtrl& List() { return m_pView->GetListCtrl(); }
    // Collects the cells from top to bottom, so comparing the result with a list checks the texts,
    // their order and the number of rows at once.
    std::vector<std::string> Column(int nColumn)
    {
        std::vector<std::string> texts;
        for (int n = 0; n < List().GetItemCount(); ++n)
            texts.emplace_back(List().GetItemText(n, nColumn).GetString());
        return texts;
    }
    // Sends the command's update request through the view and reads the state its handler left in
    // the probe, so no menu or toolbar is needed.
    BOOL Enabled(UINT nID)
    {
        ProbeCmdUI ui(nID);
        ui.DoUpdate(m_pView, FALSE);
        return ui.m_bEnabled;
    }
    // Replaces the whole selection and focus. A negative nFocus leaves the list without a focused
    // row, which the difference commands treat as a case of its own.
    void Select(std::initializer_list<int> rows, int nFocus)
    {
        // Index -1 addresses all items at once, so nothing selected or focused earlier remains.
        List().SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
        for (int n : rows)
            List().SetItemState(n, LVIS_SELECTED, LVIS_SELECTED);
        if (nFocus >= 0)
            List().SetItemState(nFocus, LVIS_FOCUSED, LVIS_FOCUSED);
    }
    std::vector<int> Selected()
    {
        std::vector<int> rows;
        // The search begins after the given row, so starting from -1 includes row 0. The same -1
        // as an answer means that no further row is selected.
        for (int n = List().GetNextItem(-1, LVNI_SELECTED); n != -1; n = List().GetNextItem(n, LVNI_SELECTED))
            rows.push_back(n);
        return rows;
    }
    // Gives an empty text when no box was shown. A missing box then fails the comparison instead
    // of reading the end of an empty list.
    std::string LastBox()
    {
        const auto records = AfxGetMessageBoxRecords();
        return records.empty() ? std::string() : std::string(records.back().strText.GetString());
    }

    std::string m_root;
    std::string m_left;
    std::string m_right;
    CTarvikApp m_app;
    // Null until Start, and the three pointers below are null until Open. They point to objects of
    // the running program that the fixture does not delete; TearDown destroys the main window
    // instead.
    CMainFrame* m_pMain = nullptr;
    CDirFrame* m_pFrame = nullptr;
    CDirDoc* m_pDoc = nullptr;
    CDirView* m_pView = nullptr;
};

// Uses the program's own formatter for the expected text. The tests thus check which time stands
// in which cell, not how a date is written.
std::string Time(int64_t seconds)
{
    return FormatItemTime(&seconds).GetString();
}
} // namespace

TEST_F(CDirViewTest, TheStartFlagsShowDifferentIdenticalBinaryAndErrorRows)
{
    Open();
    ASSERT_NE(m_pFrame, nullptr);
    AfxPumpTestEvents(0); // the idle message the new frame posted goes to the main window's bar
    EXPECT_EQ(std::string(m_pFrame->GetStatusBar().GetPaneText(0).GetString()),
              "Results for " + m_left + " and " + m_right);
    using V = std::vector<std::string>;
    // Five of the seven fixture names appear: f.txt and g exist on one side each, and the start-up
    // flags leave such rows out.
    EXPECT_EQ(Column(0), (V{"a.txt", "b.txt", "c.bin", "d.bin", "e.txt"}));
    EXPECT_EQ(Column(1), (V{".", ".", ".", ".", "."}));
    EXPECT_EQ(Column(2), (V{"Files are different", "Identical", "Binary files are identical",
                            "Binary files are different", "Unable to compare files"}));
    EXPECT_EQ(Column(3), (V{Time(1000), Time(3000), Time(2000), Time(4000), Time(5000)}));
    EXPECT_EQ(Column(4), (V{Time(1000), Time(3500), Time(2000), Time(4000), Time(5000)}));
    EXPECT_EQ(Column(5), (V{"txt", "txt", "bin", "bin", "txt"}));
    std::vector<int> images;
    for (int n = 0; n < List().GetItemCount(); ++n)
    {
        LVITEM item = {};
        item.mask = LVIF_IMAGE;
        item.iItem = n;
        List().GetItem(&item);
        images.push_back(item.iImage);
    }
    // One picture per result: 2 different, 3 identical, 4 error, 5 binary identical, 6 binary
    // different. The error row comes last here because e.txt is last in the list.
    EXPECT_EQ(images, (std::vector<int>{2, 3, 5, 6, 4}));
    EXPECT_EQ(List().GetImageList(LVSIL_SMALL)->GetImageCount(), 9);

    LVCOLUMN column = {};
    // GetColumn writes each heading into this same buffer, so the loop copies it before the next
    // call overwrites it.
    char title[64] = {};
    column.mask = LVCF_TEXT;
    column.pszText = title;
    column.cchTextMax = 64;
    std::vector<std::string> titles;
    for (int n = 0; n < 6 && List().GetColumn(n, &column); ++n)
        titles.emplace_back(title);
    EXPECT_EQ(titles,
              (V{"Filename", "Directory", "Comparison result", "Left Date", "Right Date", "Extension"}));

    // An error item without times shows "---" on both sides.
    m_pDoc->GetContext()->AddItem("z.txt", m_left.c_str(), m_right.c_str(), 0, 0, ResultError);
    // Adding an item changes the context alone, and the list shows it after a refill. The new item
    // stands last, at row 5, because it was added last.
    m_pDoc->FillList();
    ASSERT_EQ(List().GetItemCount(), 6);
    EXPECT_EQ(Column(3)[5], "---");
    EXPECT_EQ(Column(4)[5], "---");

    FolderDisplayFlags& flags = FolderCompareState();
    // Changed flags take effect with the next FillList.
    flags.m_bShowLeftOnly = flags.m_bShowRightOnly = TRUE;
    flags.m_bShowIdentical = FALSE;
    m_pDoc->FillList();
    // Hiding identical items removes c.bin along with b.txt, so a binary identical pair counts as
    // identical. The one-sided f.txt and g appear in their place in the context's order.
    EXPECT_EQ(Column(0), (V{"a.txt", "d.bin", "e.txt", "f.txt", "g", "z.txt"}));
    EXPECT_EQ(Column(2)[3], "Only in " + m_left);
    EXPECT_EQ(Column(2)[4], "Only in " + m_right);
    // The side on which an item does not exist has no date: the right one for f.txt, the left one
    // for g.
    EXPECT_EQ(Column(4)[3], "---");
    EXPECT_EQ(Column(3)[4], "---");
}

TEST_F(CDirViewTest, ColumnWidthsComeFromTheProfileAtLeast10AndGoBackOnClose)
{
    Start();
    // These writes must come between Start and Open, since the view takes its widths from the
    // profile when it opens. A stored 9 is raised to 10, while 10 itself is accepted.
    ASSERT_TRUE(m_app.WriteProfileInt("DirView", "WDirHdr0", 9));
    ASSERT_TRUE(m_app.WriteProfileInt("DirView", "WDirHdr1", 10));
    Open();
    EXPECT_EQ(List().GetColumnWidth(0), 10);
    EXPECT_EQ(List().GetColumnWidth(1), 10);
    // Nothing was stored for this column, so it has its built-in width.
    EXPECT_EQ(List().GetColumnWidth(2), 250);
    List().SetColumnWidth(2, 123);
    m_pFrame->SendMessage(WM_COMMAND, 32952);
    // By now the command has run to its end: the shared pointer is cleared and the widths are
    // stored. The frame, document and view pointers are not used after this point.
    EXPECT_EQ(FolderCompareState().m_pFolderDoc, nullptr);
    // The default of 0 makes sure that 123 was really written on closing. Column 5 was never
    // resized, and its width is stored as well.
    EXPECT_EQ(m_app.GetProfileInt("DirView", "WDirHdr2", 0), 123u);
    EXPECT_EQ(m_app.GetProfileInt("DirView", "WDirHdr5", 0), 150u);
}

TEST_F(CDirViewTest, DatesSortNewestFirstOtherColumnsSmallestFirstAndASecondClickReverses)
{
    Open();
    using V = std::vector<std::string>;
    CSortHeaderCtrl& header = m_pView->GetSortHeader();
    ASSERT_NE(header.GetSafeHwnd(), nullptr) << "the list's header is subclassed";
    CRect rc;
    header.GetItemRect(3, &rc);
    // A click on the heading takes the whole way through the subclassed header, while the later
    // sorts call SortByColumn directly. Both must lead to the same state.
    ASSERT_TRUE(AfxTestClick(&header, rc.CenterPoint().x, rc.CenterPoint().y));
    EXPECT_EQ(m_pView->GetSortColumn(), 3);
    EXPECT_EQ(Column(0), (V{"e.txt", "d.bin", "b.txt", "c.bin", "a.txt"}))
        << "newest first; the error item's stored times are 0";
    EXPECT_EQ(header.GetSortColumn(), 3);
    EXPECT_FALSE(header.IsAscending());
    // The same column again reverses the order; another column starts over in its own first
    // direction.
    m_pView->SortByColumn(3);
    EXPECT_EQ(Column(0), (V{"a.txt", "c.bin", "b.txt", "d.bin", "e.txt"}));
    EXPECT_TRUE(header.IsAscending());

    m_pView->SortByColumn(2);
    // The order follows the result's number, not its text: different, identical, error, binary
    // identical, binary different. Sorted by text, the "Binary files" rows would come first.
    EXPECT_EQ(Column(0), (V{"a.txt", "b.txt", "e.txt", "c.bin", "d.bin"}));
    m_pView->SortByColumn(5);
    // Compares the extensions alone, because the order of rows with equal extensions is not fixed
    // here.
    EXPECT_EQ(Column(5), (V{"bin", "bin", "txt", "txt", "txt"}));
    m_pView->SortByColumn(0);
    EXPECT_EQ(Column(0), (V{"a.txt", "b.txt", "c.bin", "d.bin", "e.txt"}));
    m_pView->SortByColumn(0);
    EXPECT_EQ(Column(0), (V{"e.txt", "d.bin", "c.bin", "b.txt", "a.txt"}));
    EXPECT_EQ(header.GetSortColumn(), 0);
    HDITEM item = {};
    item.mask = HDI_FORMAT;
    // Column 3 no longer carries the mark, yet it keeps the owner-draw format it got when it was
    // sorted.
    ASSERT_TRUE(header.GetItem(3, &item));
    EXPECT_TRUE(item.fmt & HDF_OWNERDRAW);

    m_pDoc->FillList();
    EXPECT_EQ(Column(0)[0], "a.txt") << "a refill keeps the context's order";
}

TEST_F(CDirViewTest, TheDifferenceCommandsMoveTheFocusBetweenDifferenceRows)
{
    Open();
    // Difference rows: 0 (text) and 3 (binary).
    Select({}, -1);
    EXPECT_TRUE(Enabled(CDirView::kFirstDiff));
    EXPECT_TRUE(Enabled(CDirView::kLastDiff));
    EXPECT_TRUE(Enabled(CDirView::kNextDiff)) << "with no focused row any difference counts";
    EXPECT_FALSE(Enabled(CDirView::kPrevDiff));
    EXPECT_FALSE(Enabled(CDirView::kCurrentDiff));
    // Without a focused row the search covers the list from the top and finds row 0.
    m_pView->OnNextDifference();
    EXPECT_EQ(m_pView->FocusedRow(), 0);
    EXPECT_EQ(Selected(), (std::vector<int>{0}));

    // Starts after the focused row 0 and passes over the identical rows 1 and 2.
    m_pView->OnNextDifference();
    EXPECT_EQ(m_pView->FocusedRow(), 3);
    EXPECT_EQ(Selected(), (std::vector<int>{3}));
    EXPECT_FALSE(Enabled(CDirView::kNextDiff));
    EXPECT_TRUE(Enabled(CDirView::kPrevDiff));
    EXPECT_TRUE(Enabled(CDirView::kCurrentDiff));
    m_pView->OnPrevDifference();
    EXPECT_EQ(m_pView->FocusedRow(), 0);
    m_pView->OnPrevDifference();
    EXPECT_EQ(m_pView->FocusedRow(), 0) << "row 0 searches from itself";

    // Two selected rows, so the commands below move the focus without touching the selection. With
    // at most one selected row, as above, the selection went along with the focus.
    Select({1, 2}, 2);
    m_pView->OnLastDifference();
    EXPECT_EQ(m_pView->FocusedRow(), 3);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2})) << "a selection of several rows stays";
    m_pView->OnFirstDifference();
    EXPECT_EQ(m_pView->FocusedRow(), 0);

    // Turns the two difference rows, 0 and 3, into identical ones without a refill. The commands
    // must then find nothing to go to and be disabled.
    m_pDoc->SetResultByPaths((m_left + "/a.txt").c_str(), (m_right + "/a.txt").c_str(), ResultIdentical);
    m_pDoc->SetResultByPaths((m_left + "/d.bin").c_str(), (m_right + "/d.bin").c_str(),
                             ResultBinaryIdentical);
    EXPECT_FALSE(Enabled(CDirView::kFirstDiff));
    EXPECT_FALSE(Enabled(CDirView::kLastDiff));
    EXPECT_FALSE(Enabled(CDirView::kNextDiff));
    EXPECT_FALSE(Enabled(ID_FILE_SAVE));
}

TEST_F(CDirViewTest, ADoubleClickAnswersByResultAndOpensADifferentPairWhoseSaveUpdatesTheRow)
{
    // Set before Open so that the first fill already contains the one-sided rows 5 and 6.
    FolderCompareState().m_bShowLeftOnly = FolderCompareState().m_bShowRightOnly = TRUE;
    Open();
    // Rows: a.txt b.txt c.bin d.bin e.txt f.txt g
    const struct
    {
        // Row 2 holds equal files but still gets the binary message, so being binary decides
        // before being identical does. Row 6 is a folder on one side and gets the folder message,
        // not the one about a missing file.
        int row;
        const char* message;
    } cases[] = {
        {1, "The selected files are identical."},
        {2, "Binary files cannot be visually compared."},
        {3, "Binary files cannot be visually compared."},
        {4, "An error occurred while comparing the files."},
        {5, "The selected file didn't exist in both directories and therefore couldn't be compared."},
        {6, "Directory files cannot be visually compared."},
    };
    for (const auto& c : cases)
    {
        // Rows 2 and 3 expect the same text, so a box left from the case before would hide a
        // missing one.
        AfxClearMessageBoxRecords();
        Select({c.row}, c.row);
        CRect rc;
        List().GetItemRect(c.row, &rc, LVIR_BOUNDS);
        ASSERT_TRUE(AfxTestMouse(m_pView, WM_LBUTTONDBLCLK, rc.left + 20, rc.CenterPoint().y));
        EXPECT_EQ(LastBox(), c.message) << c.row;
    }

    AfxClearMessageBoxRecords();
    Select({}, -1);
    m_pView->OpenSelectedItem();
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty()) << "nothing selected, nothing happens";

    Select({0}, 0);
    // The Enter key opens the selected row just as the double click does. For a different text
    // pair this shows no box but opens the compare window.
    m_pView->SendMessage(WM_CHAR, '\r', 0);
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
    auto* pMerge = dynamic_cast<CMergeDoc*>(m_pMain->m_pMergeDoc);
    ASSERT_NE(pMerge, nullptr) << "the pair opened in the file compare window";
    EXPECT_EQ(std::string(pMerge->leftPath.GetString()), m_left + "/a.txt");
    EXPECT_EQ(std::string(pMerge->rightPath.GetString()), m_right + "/a.txt");
    EXPECT_EQ(pMerge->diffCount, 1);

    // Copied to the right and saved: the folder window's row says "Identical" with the new time.
    pMerge->SetSelectedDiff(0);
    // TRUE copies from left to right, so the right file receives "one" when it is saved below.
    pMerge->CopyDifference(TRUE);
    EXPECT_EQ(pMerge->diffCount, 0);
    pMerge->OnFileSave();
    EXPECT_EQ(tarvik::test::ReadFile(m_right + "/a.txt"), "one\n");
    EXPECT_EQ(Column(2)[0], "Identical");
    // The fixture had set the right file's time to 1000. Saving writes the file anew, and the row
    // must show the later time.
    EXPECT_NE(Column(4)[0], Time(1000));
}

TEST_F(CDirViewTest, AnItemFoundByItsPathsIsRewrittenAndNamesDifferingInCaseAreRefused)
{
    Open();
    const std::string left = m_left + "/b.txt";
    const std::string right = m_right + "/b.txt";
    // The lookup needs both paths to match exactly: "B.txt" does not find "b.txt", and the refused
    // call leaves the row as it was.
    EXPECT_FALSE(m_pDoc->SetResultByPaths(left.c_str(), (m_right + "/B.txt").c_str(), ResultDifferent));
    EXPECT_FALSE(m_pDoc->SetResultByPaths((m_left + "/none").c_str(), (m_right + "/none").c_str(), 2));
    EXPECT_EQ(Column(2)[1], "Identical");
    ASSERT_TRUE(m_pDoc->SetResultByPaths(left.c_str(), right.c_str(), ResultDifferent));
    EXPECT_EQ(Column(2)[1], "Files are different");
    EXPECT_EQ(m_pView->GetItemAtRow(1).result, ResultDifferent);

    Touch(left, 7000);
    // Reads the file's time from disk into the row alone: the cell shows 7000 while the item still
    // holds 3000.
    m_pDoc->RefreshRow(1);
    EXPECT_EQ(Column(3)[1], Time(7000));
    EXPECT_EQ(m_pView->GetItemAtRow(1).leftTime, 3000) << "the context keeps its times";
    Touch(right, 8000);
    // Unlike RefreshRow, this updates the context's item together with its row, as the stored 8000
    // shows.
    ASSERT_TRUE(m_pDoc->RefreshTimesByPaths(left.c_str(), right.c_str()));
    EXPECT_EQ(Column(4)[1], Time(8000));
    EXPECT_EQ(m_pView->GetItemAtRow(1).rightTime, 8000);

    // An item without a row is updated in the context only.
    ASSERT_TRUE(
        m_pDoc->SetResultByPaths((m_left + "/f.txt").c_str(), (m_right + "/f.txt").c_str(), ResultError));
    EXPECT_EQ(List().GetItemCount(), 5);
}

TEST_F(CDirViewTest, TheItemMenuOpensBesideTheViewForTheKeyboard)
{
    Open();
    std::vector<UINT> ids;
    CPoint at;
    HWND hOwner = nullptr;
    // Stands in for the popup: it records the menu, the position and the owner, and returns 0,
    // meaning that nothing was chosen. Without it the menu would wait for input.
    AfxSetTrackPopupMenuHook(
        [&](HMENU hMenu, UINT, int x, int y, HWND hWndOwner) -> UINT
        {
            CMenu* pMenu = CMenu::FromHandle(hMenu);
            for (int n = 0; n < static_cast<int>(pMenu->GetMenuItemCount()); ++n)
                ids.push_back(pMenu->GetMenuItemID(n));
            at = CPoint(x, y);
            hOwner = hWndOwner;
            return 0;
        });
    // A position of -1, -1 is how Windows reports a context menu asked for by the keyboard, so the
    // view has to choose the place itself.
    m_pView->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_pView->GetSafeHwnd()),
                         MAKELPARAM(-1, -1));
    // GetMenuItemID gives 0 for a separator, here the one between 13 and 14.
    EXPECT_EQ(ids, (std::vector<UINT>{8, 10, 11, 12, 13, 0, 14, 15, 16, 17}));
    CPoint origin(0, 0);
    m_pView->ClientToScreen(&origin);
    // The place is 5 pixels right of and below the corner of the view's client area, in screen
    // coordinates.
    EXPECT_EQ(at, origin + CPoint(5, 5));
    EXPECT_EQ(hOwner, m_pMain->GetSafeHwnd());
}
