// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the MySQL user manager: the image flips of a double click and of the whole-row
// commands, the statement of a changed cell; then in the started program on the run's MariaDB
// server: command 32953 opens it on the node's connection; Save on a fresh grid sends nothing and
// writes 823; flipped cells are saved as GRANT and REVOKE and a second account sees its new
// privilege; a refused change is reported and 824 is not written; Delete drops the selected
// accounts; closing with pending changes asks (Cancel keeps the window, Yes saves).
#include "AMySql/MySqlTreeTest.h"

#include "Dialogs/MySqlDialogs/AMySqlUsermanagerChildFrm.h"
#include "Dialogs/MySqlDialogs/AMySqlUsermanagerDoc.h"
#include "Dialogs/MySqlDialogs/AMySqlUsermanagerView.h"

#include "ui/UiTestHooks.h"

#include <unistd.h>

namespace
{
using View = AMySqlUsermanagerView;

// The constants behind the numbers follow from the later tests: 1 is granted, 2 not granted, 3
// waits to be granted, 4 waits to be revoked. Image 0 stands for no privilege and stays 0 under
// each command. No command leads back to 1, so a cell that was flipped there and back still counts
// as pending.
TEST(AMySqlUsermanagerViewSqlTest, FlipsFollowTheTableOfTheCommands)
{
    const struct
    {
        const char* id;
        // 0 is none of the view's commands and selects the rule of a single double-clicked cell,
        // which matches that of Toggle.
        UINT nCommand;
        // The index is the image before the flip. In the row of "Delete all privileges",
        // expected[2] is 2: what is not granted needs no revoke, while a waiting grant (3) turns
        // into a waiting revoke (4).
        int expected[5]; // for the images 0 to 4
    } cases[] = {
        {"double click", 0, {0, 4, 3, 4, 3}},
        {"Delete all privileges", View::kRevokeAll, {0, 4, 2, 4, 4}},
        {"Set all privileges", View::kGrantAll, {0, 3, 3, 3, 3}},
        {"Toggle all privileges", View::kToggleAll, {0, 4, 3, 4, 3}},
    };
    for (const auto& c : cases)
        for (int nImage = 0; nImage < 5; ++nImage)
            EXPECT_EQ(View::FlipImage(nImage, c.nCommand), c.expected[nImage]) << c.id << " image " << nImage;
    // Toggling twice: a granted cell goes 1, 4, 3.
    EXPECT_EQ(View::FlipImage(View::FlipImage(1, View::kToggleAll), View::kToggleAll), 3);
}

// The first argument is the grid column, not the position in the select. Privileges start at
// column 3 (Select) and end at 16 (Alter); columns 1 and 2 hold the user and the host.
TEST(AMySqlUsermanagerViewSqlTest, AChangedCellIsOneGrantOrRevokeOnStarStar)
{
    EXPECT_EQ(View::ChangeStatement(3, View::kToGrant, "u", "%"), "GRANT SELECT ON *.* TO 'u'@'%'");
    // Names are escaped inside their quotes: o'n becomes o\'n and a host ending in one backslash
    // gets two. Without that the quote or the backslash would end or swallow the string literal.
    EXPECT_EQ(View::ChangeStatement(16, View::kToRevoke, "o'n", "h\\"),
              "REVOKE ALTER ON *.* FROM 'o\\'n'@'h\\\\'");
    // The grant option is no privilege that GRANT can list alone, so USAGE carries it in the WITH
    // clause. REVOKE names it directly, hence the different shape of the next statement.
    EXPECT_EQ(View::ChangeStatement(13, View::kToGrant, "u", "%"),
              "GRANT USAGE ON *.* TO 'u'@'%' WITH GRANT OPTION");
    EXPECT_EQ(View::ChangeStatement(13, View::kToRevoke, "u", "%"),
              "REVOKE GRANT OPTION ON *.* FROM 'u'@'%'");
    // An empty string means there is nothing to send, either because the image is at rest or
    // because the column holds no privilege.
    EXPECT_EQ(View::ChangeStatement(3, View::kGranted, "u", "%"), "") << "not pending";
    EXPECT_EQ(View::ChangeStatement(2, View::kToGrant, "u", "%"), "") << "the Host column";
    EXPECT_EQ(View::GetPrivilegeColumn(13), "grant_priv");
    EXPECT_EQ(View::GetPrivilegeColumn(2), "");
}

// The select returns Host before User, while the grid shows the user in column 1 and the host in
// column 2. The text is compared exactly, tabs and blanks included.
TEST(AMySqlUsermanagerViewSqlTest, TheGridIsReadWithItsSixteenColumnsInOrder)
{
    EXPECT_EQ(View::BuildUsersSelect(),
              "SELECT Host, \t\tUser, \t\tSelect_priv, \t\tInsert_priv, \t\tUpdate_priv, \t\tDelete_priv, "
              "\t\tCreate_priv, \t\tDrop_priv, \t\tReload_priv, \t\tShutdown_priv, \t\tProcess_priv, "
              "\t\tFile_priv, \t\tGrant_priv, \t\tReferences_priv, \t\tIndex_priv, \t\tAlter_priv FROM   "
              "mysql.user");
}

class AMySqlUsermanagerViewTest : public MySqlTreeTest
{
protected:
    void SetUp() override
    {
        MySqlTreeTest::SetUp();
        Settings().m_sShowTimeInOutput = "0";
    }
    void TearDown() override
    {
        // The hook's function captures this fixture, so it is dropped before the fixture goes
        // away.
        AfxSetMessageBoxHook({});
        if (m_pFrame && m_pFrame->GetSafeHwnd())
            m_pFrame->DestroyWindow();
        MySqlTreeTest::TearDown();
    }
    std::string Account(const char* tag)
    {
        // Accounts belong to the whole server, not to the test's database. The process id keeps
        // runs apart: process 4711 with the tag "reader" gives m4711_reader.
        CString name;
        name.Format("m%d_%s", static_cast<int>(getpid()), tag);
        return name.GetString();
    }
    // The user manager that command 32953 opens on the root's connection.
    View* Open()
    {
        m_pRoot = NewRoot(server->Name());
        if (!m_pRoot)
            return nullptr;
        // The command works on the selected node, so the selection has to come first.
        Tree()->SelectItem(m_pRoot->GetTreeItem());
        // SendMessage returns after the command was handled, so the new frame can be read as the
        // active child right away.
        Main()->SendMessage(WM_COMMAND, 32953);
        m_pFrame = dynamic_cast<AMySqlUsermanagerChildFrm*>(Main()->MDIGetActive());
        return m_pFrame ? dynamic_cast<View*>(m_pFrame->GetActiveView()) : nullptr;
    }
    // The row of the account; -1 when none.
    static int RowOf(View* pView, const std::string& user)
    {
        // An account is the pair of user and host, so the name alone would not identify a row. The
        // result is an item index; selecting rows needs it converted with GetRowFromItem.
        for (int i = 0; i < pView->GetReportCtrl().GetItemCount(); ++i)
            if (pView->GetCellText(i, 1) == user.c_str() && pView->GetCellText(i, 2) == "%")
                return i;
        return -1;
    }
    void AnswerQuestions(int nAnswer)
    {
        // The hook stays in place until the next call or TearDown. Texts add up in questions, so a
        // test that counts them clears the list first.
        AfxSetMessageBoxHook(
            [this, nAnswer](LPCTSTR lpszText, LPCTSTR, UINT)
            {
                questions.emplace_back(lpszText);
                return nAnswer;
            });
    }
    std::vector<std::string> Sent()
    {
        std::vector<std::string> sent;
        // Only the session of the node's connection is read, which leaves out the GRANTs a test
        // sends through server->Exec. Needs a successful Open, which sets m_pRoot.
        for (const std::string& statement : server->LoggedStatements(SessionId(m_pRoot)))
            if (statement.rfind("GRANT", 0) == 0 || statement.rfind("REVOKE", 0) == 0 ||
                statement.rfind("DROP USER", 0) == 0)
                sent.push_back(statement);
        return sent;
    }

    ATreeMySqlRoot* m_pRoot = nullptr;
    AMySqlUsermanagerChildFrm* m_pFrame = nullptr;
    std::vector<std::string> questions;
};
} // namespace

TEST_F(AMySqlUsermanagerViewTest, FlippedCellsAreSavedAndASecondAccountSeesItsNewPrivilege)
{
    const std::string user = Account("reader");
    ASSERT_TRUE(server->CreateAccount(user, "%")) << server->Error();
    ASSERT_TRUE(server->Exec("SET PASSWORD FOR '" + user + "'@'%' = PASSWORD('pw')")) << server->Error();
    // One privilege is held and Select is not, so the two flips below cover both directions. All
    // of this precedes Open, since the grid shows what it read then.
    ASSERT_TRUE(server->Exec("GRANT INSERT ON *.* TO '" + user + "'@'%'")) << server->Error();
    ASSERT_TRUE(server->Exec("INSERT INTO t2 VALUES (7)")) << server->Error();
    View* pView = Open();
    ASSERT_NE(pView, nullptr) << FirstBox();
    EXPECT_EQ(pView->GetConnection(), m_pRoot->GetConnection());
    const int nRow = RowOf(pView, user);
    ASSERT_GE(nRow, 0);
    EXPECT_EQ(pView->GetCellImage(nRow, 0), View::kUserImage);
    EXPECT_EQ(pView->GetCellImage(nRow, 3), View::kNotGranted);
    EXPECT_EQ(pView->GetCellImage(nRow, 4), View::kGranted);

    // A fresh grid: nothing to save.
    EXPECT_TRUE(pView->SaveChanges());
    EXPECT_NE(OutputText().find("The user privileges has not been changed. No save necessary."),
              std::string::npos);
    EXPECT_TRUE(Sent().empty());

    pView->FlipCell(nRow, 1); // the User column: nothing
    EXPECT_FALSE(pView->IsModified());
    pView->FlipCell(nRow, 3); // Select: to grant
    pView->FlipCell(nRow, 4); // Insert: to revoke
    EXPECT_EQ(pView->GetCellImage(nRow, 3), View::kToGrant);
    EXPECT_EQ(pView->GetCellImage(nRow, 4), View::kToRevoke);
    EXPECT_TRUE(pView->IsModified());
    EXPECT_TRUE(pView->GetDocument()->IsModified());
    EXPECT_EQ(pView->CountChanges(), 2);
    EXPECT_TRUE(pView->SaveChanges());
    EXPECT_NE(OutputText().find("MySQL privileges has been changed."), std::string::npos) << OutputText();
    // The whole list is compared, so an extra statement for an untouched cell would fail here too.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"GRANT SELECT ON *.* TO '" + user + "'@'%'",
                                                "REVOKE INSERT ON *.* FROM '" + user + "'@'%'"}));
    // Read again from the server.
    const int nAgain = RowOf(pView, user);
    ASSERT_GE(nAgain, 0);
    EXPECT_EQ(pView->GetCellImage(nAgain, 3), View::kGranted);
    EXPECT_EQ(pView->GetCellImage(nAgain, 4), View::kNotGranted);
    EXPECT_FALSE(pView->GetDocument()->IsModified());

    // The account itself reads the table now.
    AMySqlConnection login(nullptr);
    // A new connection is needed because global privileges are taken over at login.
    CString host = Host(), name = user.c_str(), password = "pw", port = Port();
    ASSERT_EQ(login.connect(&host, &name, &password, &port), 0) << login.GetError();
    CString sql = ("SELECT k FROM `" + server->Name() + "`.t2").c_str();
    AMySqlCursor cursor(&login, &sql, FALSE);
    // The 16 blanks are the buffer the fetched column is written into; Trim removes what is left
    // of them.
    CString value(' ', 16);
    cursor.describeSelect(&login, &value);
    EXPECT_EQ(cursor.execute(0), 0);
    EXPECT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(value.Trim(), "7");
    cursor.close();
    login.disconnect();
}

TEST_F(AMySqlUsermanagerViewTest, ARefusedChangeIsReportedAnd824IsNotWritten)
{
    const std::string user = Account("gone");
    ASSERT_TRUE(server->CreateAccount(user, "%")) << server->Error();
    ASSERT_TRUE(server->Exec("GRANT SELECT ON *.* TO '" + user + "'@'%'")) << server->Error();
    View* pView = Open();
    ASSERT_NE(pView, nullptr) << FirstBox();
    const int nRow = RowOf(pView, user);
    ASSERT_GE(nRow, 0);
    // The account vanishes behind the open grid, so the flipped Select cell yields a REVOKE for a
    // user the server no longer knows.
    ASSERT_TRUE(server->Exec("DROP USER '" + user + "'@'%'")) << server->Error();
    pView->FlipCell(nRow, 3);
    EXPECT_FALSE(pView->SaveChanges());
    EXPECT_NE(OutputText().find(user), std::string::npos) << "the server's text: " << OutputText();
    EXPECT_EQ(OutputText().find("MySQL privileges has been changed."), std::string::npos) << OutputText();
    // The grid is read again after a failed save as well, which removes the stale row.
    EXPECT_LT(RowOf(pView, user), 0) << "the grid shows what the server holds";
}

TEST_F(AMySqlUsermanagerViewTest, DeleteDropsTheSelectedAccountsAndClosingWithChangesAsks)
{
    const std::string first = Account("del1"), second = Account("del2"), kept = Account("kept");
    for (const std::string& user : {first, second, kept})
        ASSERT_TRUE(server->CreateAccount(user, "%")) << server->Error();
    View* pView = Open();
    ASSERT_NE(pView, nullptr) << FirstBox();
    CReportCtrl& report = pView->GetReportCtrl();
    report.SelectRows(report.GetRowFromItem(RowOf(pView, first)), report.GetRowFromItem(RowOf(pView, first)));
    // The last two arguments add this row to the selection instead of replacing the first one.
    report.SelectRows(report.GetRowFromItem(RowOf(pView, second)),
                      report.GetRowFromItem(RowOf(pView, second)), TRUE, TRUE);
    AnswerQuestions(IDYES);
    pView->OnDeleteEntries();
    EXPECT_NE(OutputText().find("Entries has been deleted."), std::string::npos) << OutputText();
    // Asked of the server itself, since a row missing from the grid would not prove the drop.
    EXPECT_EQ(
        server->Query("SELECT COUNT(*) FROM mysql.user WHERE User IN ('" + first + "', '" + second + "')"),
        "0");
    EXPECT_LT(RowOf(pView, first), 0);
    EXPECT_GE(RowOf(pView, kept), 0);

    // Pending changes: Cancel keeps the window and the change, Yes saves it.
    pView->FlipCell(RowOf(pView, kept), 3);
    CDocument* pDoc = pView->GetDocument();
    questions.clear();
    AnswerQuestions(IDCANCEL);
    // FALSE tells the caller not to close; the change must still be pending for the second
    // attempt.
    EXPECT_FALSE(pDoc->SaveModified());
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_TRUE(pDoc->IsModified());
    AnswerQuestions(IDYES);
    EXPECT_TRUE(pDoc->SaveModified());
    EXPECT_EQ(server->Query("SELECT Select_priv FROM mysql.user WHERE User = '" + kept + "'"), "Y");
    EXPECT_FALSE(pDoc->IsModified());
}
