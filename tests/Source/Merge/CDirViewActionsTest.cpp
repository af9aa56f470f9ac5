// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the folder compare window's item actions in the started program, on a comparison the
// main window opened: the menu texts and confirmations with their two counts, a single qualifying
// row named by its paths, the results copies give, deletions that leave one side or remove rows
// (the highest first), a deletion that fails, and opening a side with the desktop's handler or a
// picked program.
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DBUtilities/Base/AUtilBaseTestHooks.h"
#include "Merge/CDirDoc.h"
#include "Merge/CDirView.h"
#include "Merge/DiffContext.h"
#include "ProbeCmdUI.h"
#include "Source/MainFrameTestSupport.h"
#include "support/TestSupport.h"

#include "ui/CListCtrl.h"
#include "ui/CommonDialogTestHooks.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/ShellTestHooks.h"
#include "ui/UiTestHooks.h"
#include "ui/WinListView.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{
using tarvik::test::MakeTempFolder;
using tarvik::test::ReadFile;
using tarvik::test::WriteFile;

std::string g_undeletable;
int RefuseDelete(const char* pszPath, const char* pszOperation)
{
    return g_undeletable == pszPath && std::string(pszOperation) == "delete" ? EACCES : 0;
}

class CDirViewActionsTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        m_root = MakeTempFolder("diractions");
        m_left = m_root + "/L";
        m_right = m_root + "/R";
        ::mkdir(m_left.c_str(), 0755);
        ::mkdir(m_right.c_str(), 0755);
        // Rows 0 to 5 in name order: different, different, identical, binary different,
        // different, identical.
        Both("a.txt", "one\n", "two\n");
        Both("b.txt", "b1\n", "b2\n");
        Both("c.txt", "same\n", "same\n");
        Both("d.bin", std::string("\0\1\2", 3), std::string("\0\1\3", 3));
        Both("e.txt", "e1\n", "e2\n");
        Both("f.txt", "same\n", "same\n");
        m_answer = IDYES;
        AfxSetMessageBoxHook([this](LPCTSTR, LPCTSTR, UINT) { return m_answer; });
        ASSERT_TRUE(m_app.InitInstance());
        m_pMain = m_app.GetMainFrame();
        ASSERT_TRUE(m_pMain->DoFileOpen(m_left.c_str(), m_right.c_str(), FALSE));
        m_pDoc = FolderCompareState().m_pFolderDoc;
        ASSERT_NE(m_pDoc, nullptr);
        m_pView = m_pDoc->GetView();
        ASSERT_NE(m_pView, nullptr);
        ASSERT_EQ(List().GetItemCount(), 6);
        AfxClearMessageBoxRecords();
    }
    void TearDown() override
    {
        AUtilSetFileFaultForTest(nullptr);
        AfxSetModalLoopHook({});
        AfxSetShellHook({});
        AfxClearCommonDialogAnswers();
        FolderCompareState() = FolderDisplayFlags();
        if (m_pMain)
            m_pMain->DestroyWindow();
        StartedProgramTest::TearDown();
    }
    void Both(const std::string& name, const std::string& left, const std::string& right)
    {
        ASSERT_TRUE(WriteFile(m_left + "/" + name, left));
        ASSERT_TRUE(WriteFile(m_right + "/" + name, right));
    }
    CListCtrl& List() { return m_pView->GetListCtrl(); }
    void Select(std::initializer_list<int> rows)
    {
        List().SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
        for (int n : rows)
            List().SetItemState(n, LVIS_SELECTED, LVIS_SELECTED);
    }
    struct Probed
    {
        BOOL m_bEnabled;
        CString m_strText;
    };
    Probed Probe(UINT nID)
    {
        ProbeCmdUI ui(nID);
        ui.DoUpdate(m_pView, FALSE);
        return {ui.m_bEnabled, ui.m_strText};
    }
    void Command(UINT nID) { m_pView->SendMessage(WM_COMMAND, nID, 0); }
    std::vector<std::string> Column(int nColumn)
    {
        std::vector<std::string> texts;
        for (int n = 0; n < List().GetItemCount(); ++n)
            texts.emplace_back(List().GetItemText(n, nColumn).GetString());
        return texts;
    }
    int ResultOfRow(int nRow) { return m_pView->GetItemAtRow(nRow).result; }
    std::vector<std::string> Boxes()
    {
        std::vector<std::string> texts;
        for (const auto& record : AfxGetMessageBoxRecords())
            texts.emplace_back(record.strText.GetString());
        return texts;
    }
    static bool Exists(const std::string& path)
    {
        struct stat status = {};
        return ::stat(path.c_str(), &status) == 0;
    }

    std::string m_root, m_left, m_right;
    int m_answer = IDYES;
    CTarvikApp m_app;
    CMainFrame* m_pMain = nullptr;
    CDirDoc* m_pDoc = nullptr;
    CDirView* m_pView = nullptr;
};
} // namespace

TEST_F(CDirViewActionsTest, MenuTextsAndConfirmationsCarryTheQualifyingAndSelectedCounts)
{
    Select({0, 1, 2, 3, 4});
    struct Case
    {
        UINT nID;
        BOOL enabled;
        const char* text;
    } cases[] = {
        {CDirView::kCopyLeft, TRUE, "Copy to left side 4 of 5 selected item(s)"},
        {CDirView::kCopyRight, TRUE, "Copy to right side 4 of 5 selected item(s)"},
        {CDirView::kDeleteLeft, TRUE, "Delete left side 5 of 5 selected item(s)"},
        {CDirView::kDeleteRight, TRUE, "Delete right side 5 of 5 selected item(s)"},
        {CDirView::kDeleteBoth, TRUE, "Delete both sides 5 of 5 selected item(s)"},
        {CDirView::kCopyLeftButton, TRUE, ""},
        {CDirView::kCopyRightButton, TRUE, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.nID);
        const Probed ui = Probe(c.nID);
        EXPECT_EQ(ui.m_bEnabled, c.enabled);
        EXPECT_EQ(ui.m_strText, c.text);
    }
    // Two identical rows qualify for no copy.
    Select({2, 5});
    EXPECT_FALSE(Probe(CDirView::kCopyRight).m_bEnabled);
    EXPECT_EQ(Probe(CDirView::kCopyRight).m_strText, "Copy to right side 0 of 2 selected item(s)");

    // No to the one question changes nothing.
    m_answer = IDNO;
    Select({0, 1, 2, 3, 4});
    Command(CDirView::kCopyLeft);
    Select({0, 1});
    Command(CDirView::kDeleteLeft);
    EXPECT_EQ(Boxes(),
              (std::vector<std::string>{"Are you sure you want to copy 4 of 5 selected item(s)",
                                        "Are you sure you want to delete 2 of 2 selected item(s) ?"}));
    EXPECT_EQ(ReadFile(m_left + "/a.txt"), "one\n");
    EXPECT_EQ(List().GetItemCount(), 6);
}

TEST_F(CDirViewActionsTest, ASingleQualifyingRowIsNamedAndCopiesGiveIdenticalResults)
{
    // Rows 2, 3 and 5: only the binary-different row 3 qualifies.
    Select({2, 3, 5});
    Command(CDirView::kCopyRight);
    ASSERT_EQ(Boxes(), (std::vector<std::string>{"Are you sure you want to copy " + m_left + "/d.bin to " +
                                                 m_right + "/d.bin?"}));
    EXPECT_EQ(ReadFile(m_right + "/d.bin"), std::string("\0\1\2", 3));
    EXPECT_EQ(ResultOfRow(3), ResultBinaryIdentical);
    EXPECT_EQ(std::string(List().GetItemText(3, CDirView::kColumnResult).GetString()),
              "Binary files are identical");

    // A text pair that differs becomes identical; the overwritten side keeps a backup.
    Select({0});
    Command(CDirView::kCopyLeft);
    EXPECT_EQ(ReadFile(m_left + "/a.txt"), "two\n");
    EXPECT_EQ(ReadFile(m_left + "/a.txt.bak"), "one\n");
    EXPECT_EQ(ResultOfRow(0), ResultIdentical);
    EXPECT_EQ(std::string(List().GetItemText(0, CDirView::kColumnResult).GetString()), "Identical");
}

TEST_F(CDirViewActionsTest, DeletingOneSideOfADifferentPairLeavesTheRowWithTheOtherSide)
{
    Select({1});
    Command(CDirView::kDeleteLeft);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Are you sure you want to delete " + m_left + "/b.txt?"}));
    EXPECT_FALSE(Exists(m_left + "/b.txt"));
    EXPECT_TRUE(Exists(m_right + "/b.txt"));
    ASSERT_EQ(List().GetItemCount(), 6) << "the row stays";
    EXPECT_EQ(ResultOfRow(1), ResultRightOnly);
    EXPECT_EQ(std::string(List().GetItemText(1, CDirView::kColumnResult).GetString()), "Only in " + m_right);
}

TEST_F(CDirViewActionsTest, DeleteBothRemovesTheRowsHighestFirstAndTheirItems)
{
    Select({2, 5});
    Command(CDirView::kDeleteBoth);
    EXPECT_EQ(Boxes(),
              (std::vector<std::string>{"Are you sure you want to delete 2 of 2 selected item(s) ?"}));
    for (const char* name : {"c.txt", "f.txt"})
    {
        EXPECT_FALSE(Exists(m_left + "/" + name)) << name;
        EXPECT_FALSE(Exists(m_right + "/" + name)) << name;
    }
    EXPECT_EQ(Column(CDirView::kColumnName), (std::vector<std::string>{"a.txt", "b.txt", "d.bin", "e.txt"}));
    EXPECT_EQ(m_pDoc->GetContext()->GetItemCount(), 4);
    EXPECT_EQ(m_pView->GetItemAtRow(3).name, "e.txt") << "each row still has its own item";

    // One identical pair: the count form too.
    AfxClearMessageBoxRecords();
    ASSERT_TRUE(WriteFile(m_left + "/g.txt", "g\n"));
    ASSERT_TRUE(WriteFile(m_right + "/g.txt", "g\n"));
    ASSERT_TRUE(m_pMain->DoFileOpen(m_left.c_str(), m_right.c_str(), FALSE));
    Select({4});
    Command(CDirView::kDeleteBoth);
    EXPECT_EQ(Boxes(),
              (std::vector<std::string>{"Are you sure you want to delete 1 of 1 selected item(s) ?"}));
    EXPECT_EQ(List().GetItemCount(), 4);
}

TEST_F(CDirViewActionsTest, ARightFileThatCannotBeRemovedLeavesOnlyInAndOneListedError)
{
    g_undeletable = m_right + "/e.txt";
    AUtilSetFileFaultForTest(RefuseDelete);
    CString caption, text;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            pWnd->GetWindowText(caption);
            pWnd->GetDlgItemText(1489, text);
            pWnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
    Select({4});
    Command(CDirView::kDeleteBoth);
    EXPECT_FALSE(Exists(m_left + "/e.txt"));
    EXPECT_TRUE(Exists(m_right + "/e.txt"));
    ASSERT_EQ(List().GetItemCount(), 6);
    EXPECT_EQ(ResultOfRow(4), ResultRightOnly);
    EXPECT_EQ(std::string(List().GetItemText(4, CDirView::kColumnResult).GetString()), "Only in " + m_right);
    EXPECT_EQ(caption, "1 Error(s)");
    const std::string shown = text.GetString();
    EXPECT_NE(shown.find(m_right + "/e.txt"), std::string::npos) << shown;
    EXPECT_EQ(shown.size() - shown.rfind("\r\n\r\n"), 4u) << "one error, ended by a blank line";
    EXPECT_EQ(shown.find("\r\n\r\n"), shown.rfind("\r\n\r\n"));
}

TEST_F(CDirViewActionsTest, OpenCommandsNeedOneRowAndFallBackToAPickedProgram)
{
    Select({0, 1});
    for (UINT nID :
         {CDirView::kOpenLeft, CDirView::kOpenLeftWith, CDirView::kOpenRight, CDirView::kOpenRightWith})
        EXPECT_FALSE(Probe(nID).m_bEnabled) << nID;
    Select({1});
    for (UINT nID :
         {CDirView::kOpenLeft, CDirView::kOpenLeftWith, CDirView::kOpenRight, CDirView::kOpenRightWith})
        EXPECT_TRUE(Probe(nID).m_bEnabled) << nID;

    // A name with blanks and quotes reaches the picked program as its one argument.
    const std::string name = "it's \"q\" x.txt";
    Both(name, "x1\n", "x2\n");
    ASSERT_TRUE(m_pMain->DoFileOpen(m_left.c_str(), m_right.c_str(), FALSE));
    int nRow = -1;
    for (int n = 0; n < List().GetItemCount(); ++n)
        if (List().GetItemText(n, CDirView::kColumnName) == name.c_str())
            nRow = n;
    ASSERT_NE(nRow, -1);
    const std::string program = m_root + "/record-argument";
    const std::string recorded = m_root + "/argument.txt";
    ASSERT_TRUE(WriteFile(program, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" + recorded + "\"\n"));
    ::chmod(program.c_str(), 0755);
    AfxClearShellRequests();
    AfxSetShellHook([](const AFX_SHELL_REQUEST&) { return FALSE; }); // no handler for the file
    AfxClearCommonDialogRecords();
    AfxQueueCommonDialogOk(AFX_DLG_OPEN, {program.c_str()});
    Select({nRow});
    Command(CDirView::kOpenLeft);
    const auto requests = AfxGetShellRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].strOperation, "open");
    EXPECT_EQ(requests[0].strFile, (m_left + "/" + name).c_str());
    const auto dialogs = AfxGetCommonDialogRecords();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].request.strInitialDir, "/usr/bin");
    ASSERT_TRUE(
        AfxPumpTestEventsUntil([&] { return ReadFile(recorded).find('|') != std::string::npos; }, 20000));
    EXPECT_EQ(ReadFile(recorded), "1|" + m_left + "/" + name);
}
