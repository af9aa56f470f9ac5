// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the "Create new DBA statistic" dialog on a MySQL DBA toolbox window in the started
// program on the run's MariaDB, reached through the window's command 1192: OK storing the row in
// a local "dba" database the test makes (quotes unchanged, a second save replacing the row, a
// failing insert keeping the old row and the dialog) or, in a fresh settings folder, the one the
// first save makes, the refusals, Validate on the server, the tab pages and their statement lists.
#include "DBAToolBox/MySqlToolBoxTest.h"

#include "DBAReports/ADBAReport.h"
#include "DBUtilities/Base/AUtilBase.h"
#include "Dialogs/AAddDBAPageDlg.h"
#include "DBAToolBox/AAddDBAStatisticDlg.h"
#include "Dialogs/ADBAManageSQL.h"
#include "Dialogs/Controls/CGfxOutBarCtrl.h"
#include "Kernel/ASQLEngineConnection.h"
#include "Kernel/ASQLEngineCursor.h"

#include "AFakeConnection.h"
#include "support/TestSupport.h"

#include "core/StringTable.h"
#include "core/WinFile.h"
#include "ui/MenuTestHooks.h"
#include "ui/WinMenu.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
// The tests drive the dialog by window messages and then check three things: the message boxes
// collected in boxes, the dialog's controls, and the local database. The database is read over a
// connection of the fixture's own, so a test sees what was stored and not what the dialog still
// holds in memory.
class AAddDBAStatisticDlgTest : public MySqlToolBoxTest
{
protected:
    void TearDown() override
    {
        // Both hooks are static and their lambdas hold references to locals of the test or of
        // Menu, so they are emptied before the base class takes the windows down. A hook left in
        // place would reach into variables that are gone.
        AfxSetTrackPopupMenuHook({});
        AAddDBAPageDlg::SetEditorRunnerForTest({});
        MySqlToolBoxTest::TearDown();
    }
    // The dialog of command 1192 on a new toolbox window.
    AAddDBAStatisticDlg* OpenDialog()
    {
        // m_pFrame is kept for the tests, which send command 1192 again to show the dialog after a
        // save. A null return means no toolbox opened, which is why the callers print FirstBox()
        // with their assertion.
        m_pFrame = OpenToolBox();
        if (m_pFrame == nullptr)
            return nullptr;
        // SendMessage returns after the command was handled, so the frame can be asked for its
        // dialog right away.
        m_pFrame->SendMessage(WM_COMMAND, ID_GFX_NEWSTATISTIC);
        return m_pFrame->GetStatisticDialog();
    }
    // The path comes from a connection made under the dialog's own database name, so the tests
    // hold no copy of the folder rules.
    static CString DatabasePath()
    {
        ASQLEngineConnection connection;
        CString name = AAddDBAStatisticDlg::kDatabaseName;
        connection.connect(&name);
        return connection.GetDatabasePath();
    }
    // The local database "dba" with its table, made as a user would; extra goes into the table's
    // definition.
    static void MakeDatabase(const char* pszExtra = "")
    {
        // The folder is everything before the last slash: for /a/b/c, ReverseFind gives 4 and
        // Left(4) gives /a/b. CreateDirectory's result is ignored because the folder may exist
        // already.
        const CString path = DatabasePath();
        ::CreateDirectory(path.Left(path.ReverseFind('/')), nullptr);
        // A file left from an earlier call has the table in it, and CREATE TABLE would then fail.
        // That no file is there is fine too, so the result is not checked.
        remove(path);
        ASQLEngineConnection connection;
        CString name = AAddDBAStatisticDlg::kDatabaseName;
        connection.connect(&name);
        CString none;
        // The cursor starts with an empty statement because ExecDML brings its own text.
        ASQLEngineCursor cursor(&connection, &none, TRUE);
        // A failure here leaves this helper and not the calling test. With pszExtra ", CHECK (sql
        // <> 'refused')" the definition ends in "sql TEXT, CHECK (sql <> 'refused'))", so the
        // extra text has to bring its own leading comma.
        ASSERT_EQ(
            cursor.ExecDML(CString("CREATE TABLE dba (dbtype TEXT, name TEXT, sql TEXT") + pszExtra + ")"),
            0);
    }
    // The rows of the table as "dbtype|name|sql", by name.
    static std::vector<std::string> Rows()
    {
        ASQLEngineConnection connection;
        CString name = AAddDBAStatisticDlg::kDatabaseName;
        connection.connect(&name);
        CString select = "SELECT dbtype, name, sql FROM dba ORDER BY name";
        ASQLEngineCursor cursor(&connection, &select, TRUE);
        // These strings receive the column values at each fetch. They are bound in the order of
        // the selected columns, and before execute, so a column added to the SELECT needs its own
        // describeSelect at the same place.
        CString a(' ', 512), b(' ', 512), c(' ', 512);
        cursor.describeSelect(&connection, &a);
        cursor.describeSelect(&connection, &b);
        cursor.describeSelect(&connection, &c);
        std::vector<std::string> rows;
        // A failed query gives a marker row instead of an empty vector. Otherwise a missing table
        // would look like an empty one and satisfy the checks that nothing was stored.
        if (cursor.execute(0) != 0)
            return {"<no table>"};
        // fetch returns 0 as long as it delivered a row; any other value ends the loop.
        while (cursor.fetch() == 0)
            rows.push_back(std::string(a.GetString()) + "|" + b.GetString() + "|" + c.GetString());
        return rows;
    }
    // Both texts are replaced, so it does not matter what an earlier save or refusal left in the
    // fields.
    static void Fill(AAddDBAStatisticDlg* pDialog, const char* pszTitle, const char* pszStatement)
    {
        pDialog->SetDlgItemText(AAddDBAStatisticDlg::kTitleId, pszTitle);
        pDialog->SetDlgItemText(AAddDBAStatisticDlg::kStatementId, pszStatement);
    }
    // The command goes straight to the window and not through the button, so it arrives even if
    // the button is grayed. Tests that care about the enabled state check it separately.
    static void Press(CWnd* pWnd, UINT nId) { pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED)); }
    // The page's context menu as the list's right button opens it: the commands offered, the
    // grayed ones marked "-", and the choice made.
    static std::vector<std::string> Menu(AAddDBAPageDlg* pPage, UINT nChoose = 0)
    {
        // The hook stands in for the menu on the screen: it reads the entries while the menu
        // exists and returns the command a user would have picked.
        std::vector<std::string> entries;
        AfxSetTrackPopupMenuHook(
            [&](HMENU hMenu, UINT, int, int, HWND)
            {
                for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
                {
                    // A separator has the id 0 and is left out of the result.
                    const UINT nId = ::GetMenuItemID(hMenu, i);
                    if (nId == 0)
                        continue;
                    // Either flag makes an entry unusable, so both count as grayed. An enabled
                    // 1157 is listed as "1157", a disabled one as "-1157".
                    const BOOL bGrayed =
                        (::GetMenuState(hMenu, nId, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) != 0;
                    entries.push_back((bGrayed ? "-" : "") + std::to_string(nId));
                }
                // With the default 0 nothing is chosen, as when the user closes the menu, so Menu
                // can also be used just to look at the entries.
                return nChoose;
            });
        pPage->OnControlContextMenu(AAddDBAPageDlg::kListId, 10, 10);
        // The hook refers to the local entries and must be gone before this function returns.
        AfxSetTrackPopupMenuHook({});
        AUtilBase().PumpMessages(); // the chosen command is posted to the page
        return entries;
    }
    static std::vector<std::string> Statements(AAddDBAPageDlg* pPage)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < pPage->GetStatementCount(); ++i)
            texts.push_back(pPage->GetStatement(i).GetString());
        return texts;
    }

    // Set by OpenDialog; it stays null in the test that creates its dialog on the main window.
    ADBAToolBoxChildFrame* m_pFrame = nullptr;
};

TEST_F(AAddDBAStatisticDlgTest, OkStoresTheRowWithItsQuotesAndASecondSaveReplacesIt)
{
    // The table exists before the first save, so this test covers saving into a database that is
    // already there.
    MakeDatabase();
    AAddDBAStatisticDlg* pDialog = OpenDialog();
    ASSERT_NE(pDialog, nullptr) << FirstBox();
    EXPECT_TRUE(pDialog->GetDlgItem(AAddDBAStatisticDlg::kValidateId)->IsWindowEnabled());
    // There is no tab page yet, so there is nothing to delete.
    EXPECT_FALSE(pDialog->GetDlgItem(AAddDBAStatisticDlg::kDeleteTabId)->IsWindowEnabled());
    // Title and statement both contain apostrophes, and the statement ends in a second command. If
    // they were pasted into the INSERT as they are, the apostrophe would end the literal early;
    // the row must come back character for character.
    Fill(pDialog, "O'Brien's locks", "SELECT 'it''s' FROM dual WHERE x = '1'; DROP TABLE dba");
    Press(pDialog, IDOK);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
    EXPECT_FALSE(pDialog->IsWindowVisible()) << "OK hides the dialog";
    EXPECT_EQ(Rows(),
              (std::vector<std::string>{"2|O'Brien's locks|SELECT 'it''s' FROM dual WHERE x = '1'; DROP "
                                        "TABLE dba"}));

    // The same command shows the hidden dialog again instead of making a new one, which is why
    // pDialog can be used on.
    m_pFrame->SendMessage(WM_COMMAND, ID_GFX_NEWSTATISTIC);
    EXPECT_TRUE(pDialog->IsWindowVisible());
    Fill(pDialog, "O'Brien's locks", "SHOW PROCESSLIST");
    Press(pDialog, IDOK);
    // The dialog was hidden by the OK just before and is not shown again: it still takes texts and
    // commands while hidden.
    Fill(pDialog, "Other", "SELECT 2");
    Press(pDialog, IDOK);
    // Three saves leave two rows, because the title decides whether a row is replaced. "O'Brien's
    // locks" sorts before "Other", as the apostrophe comes before the letter t.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"2|O'Brien's locks|SHOW PROCESSLIST", "2|Other|SELECT 2"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(AAddDBAStatisticDlgTest, RefusalsLeaveTheDialogOpenWithItsContents)
{
    AAddDBAStatisticDlg* pDialog = OpenDialog();
    ASSERT_NE(pDialog, nullptr) << FirstBox();
    // The title for the second case is read from the running toolbox, so it is a name really in
    // use. The assertion after it shows that the pane has a name at all; an empty one would test
    // the empty title twice.
    const CString paneName = m_pFrame->GetPane(0)->GetDescription();
    ASSERT_EQ(paneName, "Process Overview");
    struct Case
    {
        const char* id;
        CString title;
        const char* statement;
        // False replaces the database folder by a plain file before the case runs.
        bool database;
        UINT nMessage;
        int nFocus; // control that gets the focus, 0 for no check
    } const cases[] = {
        {"empty title", "", "SELECT 1", true, AAddDBAStatisticDlg::kEmptyTitle, 0},
        {"a pane's name", paneName, "SELECT 1", true, AAddDBAStatisticDlg::kTitleTaken,
         AAddDBAStatisticDlg::kTitleId},
        {"empty statement", "Mine", "", true, AAddDBAStatisticDlg::kEmptyStatement,
         AAddDBAStatisticDlg::kStatementId},
        // A file where the folder of the local databases belongs: no database can be made.
        {"no database", "Mine", "SELECT 1", false, AAddDBAStatisticDlg::kNoDatabase, 0},
    };
    // Taken once before the loop, as the last case removes this folder and puts a file in its
    // place.
    const CString folder = DatabasePath().Left(DatabasePath().ReverseFind('/'));
    // The case without a database has to stay last: after it a file occupies the folder's path,
    // and MakeDatabase could not create its file below it.
    for (const Case& c : cases)
    {
        // Each such case starts with an empty table, so a row found afterwards can come from no
        // other case.
        if (c.database)
            MakeDatabase();
        else
        {
            remove(DatabasePath());
            // rmdir takes an empty folder only, so the database file goes first. The assertion
            // stops the test if something else is still in there.
            ASSERT_EQ(rmdir(folder), 0);
            ASSERT_TRUE(tarvik::test::WriteFile(folder.GetString(), "not a folder"));
        }
        // Emptied for each case, so that the count of one below belongs to this case alone.
        boxes.clear();
        m_pFrame->SendMessage(WM_COMMAND, ID_GFX_NEWSTATISTIC);
        pDialog->SetDlgItemText(AAddDBAStatisticDlg::kTitleId, c.title);
        pDialog->SetDlgItemText(AAddDBAStatisticDlg::kStatementId, c.statement);
        Press(pDialog, IDOK);
        // Exactly one box: the first refusal ends the save, and no second message follows it. The
        // assertion also guards the access to boxes[0].
        ASSERT_EQ(boxes.size(), 1u) << c.id;
        EXPECT_EQ(boxes[0], AfxLoadText(c.nMessage).GetString()) << c.id;
        EXPECT_TRUE(pDialog->IsWindowVisible()) << c.id;
        CString title;
        pDialog->GetDlgItemText(AAddDBAStatisticDlg::kTitleId, title);
        EXPECT_EQ(title, c.title) << c.id;
        if (c.nFocus)
            EXPECT_EQ(FocusId(), c.nFocus) << c.id;
        // Not asked in the last case, where there is no table and Rows() would return its marker
        // row.
        if (c.database)
            EXPECT_TRUE(Rows().empty()) << c.id;
    }
    // Here the path names the plain file from the last case. It is removed so that the folder can
    // be created there again.
    remove(folder);
}

// A fresh installation has no local database "dba": OK failed on every save with message 1968.
TEST_F(AAddDBAStatisticDlgTest, AFreshSettingsFolderGetsTheDatabaseAndItsTableAtTheFirstSave)
{
    const CString path = DatabasePath();
    const CString folder = path.Left(path.ReverseFind('/'));
    // File first, then folder, since a folder with a file in it cannot be removed. Neither result
    // is checked because either may be missing; the stat below checks the outcome.
    remove(path);
    rmdir(folder);
    struct stat info = {};
    ASSERT_NE(stat(folder, &info), 0) << "a settings folder without the local databases";
    AAddDBAStatisticDlg* pDialog = OpenDialog();
    ASSERT_NE(pDialog, nullptr) << FirstBox();
    Fill(pDialog, "Locks", "SELECT 1");
    Press(pDialog, IDOK);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
    EXPECT_FALSE(pDialog->IsWindowVisible()) << "saved and hidden";
    EXPECT_EQ(Rows(), (std::vector<std::string>{"2|Locks|SELECT 1"}));
    // The mode is read from info next, so the test ends here if the file is not where the
    // connection says.
    ASSERT_EQ(stat(path, &info), 0);
    // The mask keeps the permission bits and drops the file type. A file created with the usual
    // 0666 under a umask of 022 would have 0644 and fail this check.
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "the user's statements are the user's only";
    // The next save finds the table it made.
    Fill(pDialog, "Waits", "SELECT 2");
    Press(pDialog, IDOK);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"2|Locks|SELECT 1", "2|Waits|SELECT 2"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(AAddDBAStatisticDlgTest, AFailingInsertKeepsThePreviousRowAndTheDialog)
{
    // The user's table refuses one statement text: the delete before the insert must not stay.
    MakeDatabase(", CHECK (sql <> 'refused')");
    AAddDBAStatisticDlg* pDialog = OpenDialog();
    ASSERT_NE(pDialog, nullptr) << FirstBox();
    Fill(pDialog, "Mine", "SELECT 1");
    Press(pDialog, IDOK);
    // This is the row that has to survive. Without it in place, the comparison after the refused
    // save would prove nothing.
    ASSERT_EQ(Rows(), (std::vector<std::string>{"2|Mine|SELECT 1"}));
    m_pFrame->SendMessage(WM_COMMAND, ID_GFX_NEWSTATISTIC);
    Fill(pDialog, "Mine", "refused");
    Press(pDialog, IDOK);
    // Saving under an existing title deletes the old row and then inserts the new one. The CHECK
    // makes the insert fail, and the old row is back only if the delete was undone with it.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"2|Mine|SELECT 1"}));
    EXPECT_TRUE(pDialog->IsWindowVisible()) << "not closed as if saved";
    ASSERT_EQ(boxes.size(), 1u);
    // Just the part that names the cause is compared; the rest of the engine's text is left open.
    EXPECT_NE(boxes[0].find("CHECK constraint failed"), std::string::npos) << boxes[0];
    // The database is not left locked by the failed transaction.
    Fill(pDialog, "Mine", "SELECT 3");
    // A transaction still open from the failed save would make this one fail as well.
    Press(pDialog, IDOK);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"2|Mine|SELECT 3"}));
}

TEST_F(AAddDBAStatisticDlgTest, ValidateRunsTheStatementOnTheToolboxConnection)
{
    AAddDBAStatisticDlg* pDialog = OpenDialog();
    ASSERT_NE(pDialog, nullptr) << FirstBox();
    struct Case
    {
        // The first statement needs a table t1 on the server, the second is a syntax error, and
        // the third must be refused for being empty.
        const char* statement;
        bool parsed;
    } const cases[] = {
        {"SELECT COUNT(*) FROM t1", true}, {"SELEKT nothing FROM nowhere", false}, {"", false}};
    for (const Case& c : cases)
    {
        boxes.clear();
        pDialog->SetDlgItemText(AAddDBAStatisticDlg::kStatementId, c.statement);
        Press(pDialog, AAddDBAStatisticDlg::kValidateId);
        ASSERT_EQ(boxes.size(), 1u) << c.statement;
        // Three outcomes: the success text, the dialog's own text for an empty statement, or a
        // fragment of the server's error. The server's message has more around that fragment, so
        // the check below searches instead of comparing whole texts.
        const std::string expected = c.parsed ? AfxLoadText(AAddDBAStatisticDlg::kParsed).GetString()
                                     : *c.statement == '\0'
                                         ? AfxLoadText(AAddDBAStatisticDlg::kEmptyStatement).GetString()
                                         : "SQL syntax";
        EXPECT_NE(boxes[0].find(expected), std::string::npos) << boxes[0];
    }
}

TEST_F(AAddDBAStatisticDlgTest, ValidateRefusesAKindOutsideTheKnownOnesAndAnyOtherParentTakesEveryTitle)
{
    // Declared before the dialog, which is given a pointer to it; the dialog is destroyed at the
    // end of the test while the connection still exists.
    AFakeConnection connection(12);
    // Made with new because DestroyWindow deletes the object. It must not live on the stack or be
    // deleted by the test.
    auto* pDialog = new AAddDBAStatisticDlg(Main());
    pDialog->SetConnection(&connection);
    ASSERT_TRUE(pDialog->Create(Main()));
    Fill(pDialog, "Mine", "SELECT 1");
    Press(pDialog, AAddDBAStatisticDlg::kValidateId);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], AfxLoadText(AAddDBAStatisticDlg::kInvalidKind).GetString());
    // The kind is checked before the connection is used, so the fake has recorded nothing.
    EXPECT_TRUE(connection.Events().empty()) << "no cursor is made";
    boxes.clear();
    // The parent is the main window and not a toolbox. Then even "Mine", which the toolbox dialog
    // accepts in other tests, is answered with the message that the title is taken.
    Press(pDialog, IDOK);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], AfxLoadText(AAddDBAStatisticDlg::kTitleTaken).GetString());
    pDialog->DestroyWindow(); // deletes it
}

TEST_F(AAddDBAStatisticDlgTest, TabsAreAddedRenamedAndDeleted)
{
    AAddDBAStatisticDlg* pDialog = OpenDialog();
    ASSERT_NE(pDialog, nullptr) << FirstBox();
    CTabCtrlSSL& tabs = pDialog->GetTabCtrl();
    Press(pDialog, AAddDBAStatisticDlg::kAddTabId);
    Press(pDialog, AAddDBAStatisticDlg::kAddTabId);
    // The tab control and the dialog each count their pages, and the two have to stay in step
    // through adding and deleting.
    ASSERT_EQ(tabs.GetPageCount(), 2);
    ASSERT_EQ(pDialog->GetPageCount(), 2);
    // This is the page added last. It becomes null once a page is deleted, even with another page
    // left, so it does not stand for the last page in the row.
    EXPECT_EQ(pDialog->GetLastPage(), pDialog->GetPage(1));
    EXPECT_EQ(tabs.GetCurSel(), 1) << "the new tab is shown";
    EXPECT_TRUE(pDialog->GetDlgItem(AAddDBAStatisticDlg::kDeleteTabId)->IsWindowEnabled());
    CString title;
    tabs.GetPageTitle(0, title);
    EXPECT_EQ(title, "New Tabulator");
    // Changing the title field of a page renames its own tab at once; the first tab keeps the
    // default title.
    pDialog->GetPage(1)->SetDlgItemText(AAddDBAPageDlg::kTitleId, "Locks");
    tabs.GetPageTitle(1, title);
    EXPECT_EQ(title, "Locks");
    tabs.GetPageTitle(0, title);
    EXPECT_EQ(title, "New Tabulator");

    Press(pDialog, AAddDBAStatisticDlg::kDeleteTabId);
    ASSERT_EQ(tabs.GetPageCount(), 1);
    EXPECT_EQ(pDialog->GetLastPage(), nullptr);
    // One page is left, so Delete stays enabled until that one is gone too.
    EXPECT_TRUE(pDialog->GetDlgItem(AAddDBAStatisticDlg::kDeleteTabId)->IsWindowEnabled());
    Press(pDialog, AAddDBAStatisticDlg::kDeleteTabId);
    EXPECT_EQ(tabs.GetPageCount(), 0);
    EXPECT_EQ(pDialog->GetPageCount(), 0);
    EXPECT_FALSE(pDialog->GetDlgItem(AAddDBAStatisticDlg::kDeleteTabId)->IsWindowEnabled());
}

TEST_F(AAddDBAStatisticDlgTest, APageEditsAndMovesItsStatements)
{
    AAddDBAStatisticDlg* pDialog = OpenDialog();
    ASSERT_NE(pDialog, nullptr) << FirstBox();
    Press(pDialog, AAddDBAStatisticDlg::kAddTabId);
    AAddDBAPageDlg* pPage = pDialog->GetLastPage();
    ASSERT_NE(pPage, nullptr);
    // The editor answers with the next text (OK), or Cancel for "<cancel>".
    std::vector<std::string> answers;
    std::vector<std::string> shown;
    // The runner takes the place of the modal editor. Each opening uses up one answer, and front()
    // on an empty vector is undefined, so a test must supply an answer before every choice that
    // opens the editor.
    AAddDBAPageDlg::SetEditorRunnerForTest(
        [&](ADBAManageSQL& editor) -> INT_PTR
        {
            // Recorded before the answer is set, so shown holds the text the editor was opened
            // with.
            shown.push_back(editor.GetStatement().GetString());
            const std::string answer = answers.front();
            answers.erase(answers.begin());
            if (answer == "<cancel>")
                return IDCANCEL;
            editor.SetStatement(answer.c_str());
            return IDOK;
        });

    EXPECT_EQ(Menu(pPage), (std::vector<std::string>{"1155", "1156", "-1157", "-1158"}))
        << "Modify and Delete are grayed without a selection";
    // Five openings add three rows: the empty text is confirmed with OK and dropped, and
    // "<cancel>" ends the editor with Cancel.
    for (const char* pszText : {"SELECT a", "", "SELECT b", "<cancel>", "SELECT c"})
    {
        answers = {pszText};
        Menu(pPage, AAddDBAPageDlg::kNewCommand);
    }
    EXPECT_EQ(Statements(pPage), (std::vector<std::string>{"SELECT a", "SELECT b", "SELECT c"}))
        << "an empty text or Cancel adds nothing";

    // Row 1 is "SELECT b". With a row selected, the two grayed commands become available.
    pPage->SelectStatement(1);
    EXPECT_EQ(Menu(pPage), (std::vector<std::string>{"1155", "1156", "1157", "1158"}));
    answers = {"SELECT b2"};
    Menu(pPage, AAddDBAPageDlg::kModifyCommand);
    // OK with an emptied text must leave the row as it is. This second opening also shows that the
    // first change was stored, as the editor starts with it.
    answers = {""};
    Menu(pPage, AAddDBAPageDlg::kModifyCommand);
    EXPECT_EQ(shown.back(), "SELECT b2") << "the editor starts with the row's text";
    EXPECT_EQ(Statements(pPage), (std::vector<std::string>{"SELECT a", "SELECT b2", "SELECT c"}));

    // Move up on the first and down on the last row change nothing.
    struct Move
    {
        int nRow;
        UINT nButton;
        std::vector<std::string> after;
        int nSelected;
    } const moves[] = {
        {0, AAddDBAPageDlg::kUpId, {"SELECT a", "SELECT b2", "SELECT c"}, 0},
        {2, AAddDBAPageDlg::kDownId, {"SELECT a", "SELECT b2", "SELECT c"}, 2},
        {0, AAddDBAPageDlg::kDownId, {"SELECT b2", "SELECT a", "SELECT c"}, 1},
        {2, AAddDBAPageDlg::kUpId, {"SELECT b2", "SELECT c", "SELECT a"}, 1},
    };
    // Each move starts from the order the one before it left. Down on row 0 turns a, b2, c into
    // b2, a, c; up on row 2 then lifts c over a and gives b2, c, a.
    for (const Move& m : moves)
    {
        pPage->SelectStatement(m.nRow);
        Press(pPage, m.nButton);
        EXPECT_EQ(Statements(pPage), m.after) << m.nRow << " " << m.nButton;
        // The selection goes with the moved statement, so pressing the button again would move the
        // same one.
        EXPECT_EQ(pPage->GetSelectedStatement(), m.nSelected) << m.nRow << " " << m.nButton;
    }

    // Delete asks first; No keeps the row.
    std::vector<UINT> answersToQuestions = {IDNO, IDYES};
    // This replaces the hook that was set before, so it has to fill boxes itself for the checks
    // below. It has two answers and may be asked twice at most.
    AfxSetMessageBoxHook(
        [&](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            boxes.emplace_back(lpszText);
            const UINT nAnswer = answersToQuestions.front();
            answersToQuestions.erase(answersToQuestions.begin());
            return static_cast<int>(nAnswer);
        });
    // Row 0 is now "SELECT b2". It is selected once: after No the row is still selected, and the
    // second Delete works on it.
    pPage->SelectStatement(0);
    Menu(pPage, AAddDBAPageDlg::kDeleteCommand);
    EXPECT_EQ(pPage->GetStatementCount(), 3);
    Menu(pPage, AAddDBAPageDlg::kDeleteCommand);
    EXPECT_EQ(Statements(pPage), (std::vector<std::string>{"SELECT c", "SELECT a"}));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Are you sure, you want to delete the selected SQL statement ?");
}
} // namespace
