// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the MySQL user form: the privilege list and the statements of a save for a new and an
// existing account (escaped literals, the password masked where shown); then in the started
// program on the run's MariaDB server: a user node's form grants privileges and sets a password
// that a login then uses, and unchecking "With grant option" takes it away while the account's
// database privileges stay; an unconfirmed password sends nothing; Add on "Users" creates an
// account whose name holds a quote before granting it.
#include "AMySql/MySqlTreeTest.h"

#include "SqlEditor/AShowDDLView.h"
#include "Dialogs/MySqlDialogs/AMySqlUserChildFrame.h"
#include "Dialogs/MySqlDialogs/AMySqlUserDlg.h"
#include "Dialogs/MySqlDialogs/AMySqlUserSql.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"

#include "ui/UiTestHooks.h"

#include <unistd.h>

namespace
{
using Dlg = AMySqlUserDlg;
using Sql = AMySqlUserSql;

// Each number in checked is an index into the privileges, in the order of the list: 0 is SELECT, 3
// DELETE, 11 INDEX and 12 ALTER. The password, "all" and the grant option stay unset.
Sql::Values values(const char* user, const char* host, std::initializer_list<int> checked)
{
    Sql::Values v;
    v.user = user;
    v.host = host;
    for (int i : checked)
        v.privileges[i] = TRUE;
    return v;
}

// The blanks are part of the expected texts. Every privilege shown but ALTER brings its own comma,
// which is cut off if it ends the list: "SELECT, DELETE". ALTER ends in a blank instead, so
// nothing is cut there.
TEST(AMySqlUserDlgSqlTest, ThePrivilegeListStripsItsLastCommaAndIsUsageWhenEmpty)
{
    const struct
    {
        const char* id;
        Sql::Values v;
        const char* list;
    } cases[] = {
        {"none", values("u", "%", {}), " USAGE "},
        {"only Alter", values("u", "%", {12}), "ALTER "},
        {"Select and Delete", values("u", "%", {0, 3}), "SELECT, DELETE"},
        {"Index and Alter", values("u", "%", {11, 12}), "INDEX, ALTER "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sql::PrivilegeList(c.v), c.list) << c.id;
    // The "all" flag wins over the single boxes: SELECT is checked too but is not listed.
    Sql::Values all = values("u", "%", {0});
    all.all = TRUE;
    EXPECT_EQ(Sql::PrivilegeList(all), "ALL PRIVILEGES");
}

// The second argument says whether the account exists, the third whether the password is masked
// for display. The user and the host are escaped as two separate literals.
TEST(AMySqlUserDlgSqlTest, ANewAccountIsCreatedFirstAnExistingOneRevokedOnStarStarThenGranted)
{
    Sql::Values v = values("o'neil", "10.0.0.%", {0});
    v.grantOption = TRUE;
    // Without a password the CREATE USER has no IDENTIFIED BY at all, not an empty one.
    EXPECT_EQ(Sql::AccountStatements(v, FALSE, FALSE),
              (std::vector<CString>{"CREATE USER 'o\\'neil'@'10.0.0.%'",
                                    "GRANT SELECT ON *.* TO 'o\\'neil'@'10.0.0.%'  WITH GRANT OPTION"}));
    v.password = "p'w\\";
    v.confirmation = v.password;
    EXPECT_EQ(Sql::AccountStatements(v, FALSE, FALSE)[0],
              "CREATE USER 'o\\'neil'@'10.0.0.%' IDENTIFIED BY 'p\\'w\\\\'");
    // The mask is eight stars whatever the length; the password here has four characters, so the
    // display does not give its length away.
    EXPECT_EQ(Sql::AccountStatements(v, FALSE, TRUE)[0],
              "CREATE USER 'o\\'neil'@'10.0.0.%' IDENTIFIED BY '********'");
    v.grantOption = FALSE;
    // GRANT only adds, so an existing account is first stripped, or an unchecked box would change
    // nothing. The grant option needs its own REVOKE because ALL PRIVILEGES does not include it.
    // Both name *.*, which leaves privileges on single databases alone.
    EXPECT_EQ(Sql::AccountStatements(v, TRUE, FALSE),
              (std::vector<CString>{"REVOKE ALL PRIVILEGES ON *.* FROM 'o\\'neil'@'10.0.0.%'",
                                    "REVOKE GRANT OPTION ON *.* FROM 'o\\'neil'@'10.0.0.%'",
                                    "GRANT SELECT ON *.* TO 'o\\'neil'@'10.0.0.%'  ",
                                    "SET PASSWORD FOR 'o\\'neil'@'10.0.0.%' = PASSWORD('p\\'w\\\\')"}));
    // Index 3 is the password statement, which comes last, after the two REVOKEs and the GRANT.
    EXPECT_EQ(Sql::AccountStatements(v, TRUE, TRUE)[3],
              "SET PASSWORD FOR 'o\\'neil'@'10.0.0.%' = PASSWORD('********')");
    v.password.Empty();
    EXPECT_EQ(Sql::AccountStatements(v, TRUE, FALSE).size(), 3u) << "no password typed: it stays as it is";

    Sql::Values unconfirmed = values("u", "%", {});
    // Two empty fields count as confirmed, so privileges can be saved without typing a password.
    EXPECT_TRUE(Sql::PasswordConfirmed(unconfirmed));
    unconfirmed.password = "a";
    unconfirmed.confirmation = "b";
    EXPECT_FALSE(Sql::PasswordConfirmed(unconfirmed));
}

// Drives the real form through the tree. Users() opens a connection and sets m_pRoot, and Page()
// sets m_pFrame. Sent() needs the first and ShownDDL() the second, so a test opens its form before
// it calls them.
class AMySqlUserDlgTest : public MySqlTreeTest
{
protected:
    void SetUp() override
    {
        MySqlTreeTest::SetUp();
        Settings().m_sShowTimeInOutput = "0";
        // OpenUser double-clicks a user node and expects the form from it.
        Settings().m_sExpandOnDoubleClick = "0";
    }
    void TearDown() override
    {
        // The form's window goes before the base class clears up what it was opened from. The
        // pointer is null if a test ended before its form was found.
        if (m_pFrame && m_pFrame->GetSafeHwnd())
            m_pFrame->DestroyWindow();
        MySqlTreeTest::TearDown();
    }
    // An account name of this run and test.
    std::string Account(const char* tag)
    {
        CString name;
        // The process id keeps runs on the same server apart, the tag keeps the tests apart:
        // process 4711 with "form" gives u4711_form.
        name.Format("u%d_%s", static_cast<int>(getpid()), tag);
        return name.GetString();
    }
    // Each call makes a new root, so an account must be created or dropped before it for the tree
    // to show the change. Returns null if there is no connection.
    ATreeElement* Users()
    {
        m_pRoot = NewRoot(server->Name());
        if (!m_pRoot)
            return nullptr;
        Expand(m_pRoot);
        return Open(m_pRoot, "Users");
    }
    // Takes whichever child window is active, so it has to be called right after the form was
    // opened. Gives null if that window is not a user form; tab 0 holds the form, tab 1 the
    // statements.
    Dlg* Page()
    {
        m_pFrame = dynamic_cast<AMySqlUserChildFrame*>(Main()->MDIGetActive());
        return m_pFrame ? dynamic_cast<Dlg*>(m_pFrame->GetTabView(0)) : nullptr;
    }
    Dlg* OpenUser(const std::string& user)
    {
        ATreeElement* pUsers = Users();
        ATreeElement* pUser = pUsers ? Find(pUsers, user) : nullptr;
        if (!pUser)
            return nullptr;
        pUser->OnDblclk();
        return Page();
    }
    static void Check(Dlg* pPage, int nId, BOOL bChecked)
    {
        pPage->CheckDlgButton(nId, bChecked ? BST_CHECKED : BST_UNCHECKED);
    }
    // Asks through the test's own connection, so it shows what the server holds and not what the
    // form believes. The name goes in unescaped: this is only for accounts without a quote in
    // them.
    std::string Grants(const std::string& user, const std::string& host)
    {
        std::string all;
        for (const std::string& line : server->QueryColumn("SHOW GRANTS FOR '" + user + "'@'" + host + "'"))
            all += line + "\n";
        return all;
    }
    // Returns, in the order of the log, those statements of the form's session that begin with one
    // of the given texts. What the test sends through server to prepare an account is another
    // session's and does not count.
    std::vector<std::string> Sent(const std::vector<const char*>& starts)
    {
        std::vector<std::string> sent;
        for (const std::string& statement : server->LoggedStatements(SessionId(m_pRoot)))
            for (const char* start : starts)
                if (statement.rfind(start, 0) == 0)
                    sent.push_back(statement);
        return sent;
    }
    // Shows the statement tab, reads it and goes back to the form. An empty text means that the
    // tab could not be shown, so a test should also look for something that must be there.
    std::string ShownDDL()
    {
        if (!m_pFrame || !m_pFrame->SelectTab(1))
            return std::string();
        const std::string text = MySqlTreeTest::ShownDDL(m_pFrame->GetTabView(1));
        m_pFrame->SelectTab(0);
        return text;
    }

    ATreeMySqlRoot* m_pRoot = nullptr;
    AMySqlUserChildFrame* m_pFrame = nullptr;
};
} // namespace

TEST_F(AMySqlUserDlgTest,
       AUserNodesFormGrantsAndSetsAPasswordAndTheGrantOptionGoesWhileDatabasePrivilegesStay)
{
    const std::string user = Account("form");
    ASSERT_TRUE(server->CreateAccount(user, "%")) << server->Error();
    // A privilege on one database only. Both saves below revoke on *.* and must leave it in place.
    ASSERT_TRUE(server->Exec("GRANT SELECT ON `" + server->Name() + "`.* TO '" + user + "'@'%'"))
        << server->Error();
    Dlg* pPage = OpenUser(user);
    ASSERT_NE(pPage, nullptr) << FirstBox();
    EXPECT_TRUE(pPage->IsExistingObject());
    // The name identifies the account being altered, so it cannot be edited.
    EXPECT_FALSE(pPage->GetDlgItem(Dlg::IDC_USER)->IsWindowEnabled());
    EXPECT_EQ(pPage->GetHostText(), "%");
    CString password;
    pPage->GetControlText(Dlg::IDC_PASSWORD, &password);
    EXPECT_EQ(password, "") << "the stored hash is never read";

    // Holds a quote and a backslash, so the login below succeeds only if the escaping gave the
    // server exactly this text.
    const char* const kPassword = "s3cr'et\\";
    Check(pPage, 1008, TRUE); // Select
    Check(pPage, 1010, TRUE); // Insert
    Check(pPage, Dlg::IDC_GRANT_OPTION, TRUE);
    pPage->SetDlgItemText(Dlg::IDC_PASSWORD, kPassword);
    pPage->SetDlgItemText(Dlg::IDC_CONFIRMATION, kPassword);
    const std::string shown = ShownDDL();
    // Only the part before the quote is searched for, since that would look the same in an escaped
    // password.
    EXPECT_EQ(shown.find("s3cr"), std::string::npos) << shown;
    // Proves that the tab had a text at all; the check above would pass on an empty one.
    EXPECT_NE(shown.find("PASSWORD('********')"), std::string::npos) << shown;

    pPage->SaveObject();
    EXPECT_NE(OutputText().find("User " + user + "." + user + " has been altered."), std::string::npos)
        << OutputText();
    EXPECT_NE(Grants(user, "%").find("GRANT SELECT, INSERT ON *.*"), std::string::npos) << Grants(user, "%");
    EXPECT_NE(Grants(user, "%").find("WITH GRANT OPTION"), std::string::npos) << Grants(user, "%");
    AMySqlConnection login(nullptr);
    // connect takes pointers to CString, hence the local copies. The password is given raw here,
    // as it is no part of a statement.
    CString host = Host(), name = user.c_str(), secret = kPassword, port = Port();
    EXPECT_EQ(login.connect(&host, &name, &secret, &port), 0) << login.GetError();
    login.disconnect();

    // The form read the account again: the boxes as saved, the password edits empty.
    EXPECT_EQ(pPage->IsDlgButtonChecked(Dlg::IDC_GRANT_OPTION), static_cast<UINT>(BST_CHECKED));
    Check(pPage, Dlg::IDC_GRANT_OPTION, FALSE);
    // The password fields are empty in this second save, so it sends no SET PASSWORD and changes
    // only the privileges.
    pPage->SaveObject();
    const std::string grants = Grants(user, "%");
    EXPECT_EQ(grants.find("WITH GRANT OPTION"), std::string::npos) << grants;
    EXPECT_NE(grants.find("ON `" + server->Name() + "`.*"), std::string::npos)
        << "database privileges stay: " << grants;
    // Grant_priv in mysql.user is the global grant option, the one that the form's box stands for.
    EXPECT_EQ(server->Query("SELECT Grant_priv FROM mysql.user WHERE User = '" + user + "'"), "N");
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(AMySqlUserDlgTest, AnUnconfirmedPasswordIsRefusedWith885AndNothingIsSent)
{
    const std::string user = Account("unconfirmed");
    ASSERT_TRUE(server->CreateAccount(user, "%")) << server->Error();
    Dlg* pPage = OpenUser(user);
    ASSERT_NE(pPage, nullptr) << FirstBox();
    pPage->SetDlgItemText(Dlg::IDC_PASSWORD, "one");
    pPage->SetDlgItemText(Dlg::IDC_CONFIRMATION, "two");
    // Gives the save a privilege to grant, so an empty log comes from the refusal and not from a
    // lack of changes.
    Check(pPage, 1008, TRUE);
    pPage->SaveObject();
    EXPECT_NE(OutputText().find("Password was not confirmed correctly."), std::string::npos) << OutputText();
    EXPECT_EQ(OutputText().find("has been altered"), std::string::npos) << OutputText();
    // The check comes before the first statement: not even the REVOKEs may have run, or the
    // account would be left stripped.
    EXPECT_TRUE(Sent({"GRANT", "REVOKE", "SET PASSWORD", "CREATE USER"}).empty());
}

TEST_F(AMySqlUserDlgTest, TheHostFieldTakesATypedHostOverTheEntryPickedBefore)
{
    const std::string user = Account("typedhost");
    ASSERT_TRUE(server->CreateAccount(user, "%")) << server->Error();
    Dlg* pPage = OpenUser(user);
    ASSERT_NE(pPage, nullptr) << FirstBox();
    auto* pHost = static_cast<CComboBox*>(pPage->GetDlgItem(Dlg::IDC_HOST));
    // CBS_DROPDOWNLIST has the bits of both other styles, so it serves as the mask. The result
    // CBS_DROPDOWN means a list with an edit field, where a host can be typed.
    ASSERT_EQ(DWORD(CBS_DROPDOWN), pHost->GetStyle() & CBS_DROPDOWNLIST);
    // An entry has to be selected, or there would be nothing for the typed text to win over.
    ASSERT_GE(pHost->GetCurSel(), 0);
    COMBOBOXINFO info = {};
    info.cbSize = sizeof(info);
    // Gives the edit field inside the combo box. Writing to it directly is like typing: the list
    // keeps its selection, and GetHostText must not answer with that.
    ASSERT_TRUE(pHost->GetComboBoxInfo(&info));
    ::SetWindowText(info.hwndItem, "10.0.0.%");
    EXPECT_EQ(pPage->GetHostText(), "10.0.0.%");
}

TEST_F(AMySqlUserDlgTest, AddOnUsersCreatesAnAccountWhoseNameHoldsAQuoteBeforeGrantingIt)
{
    const std::string user = Account("o'q");
    // Registered for the clean-up, then gone again: the form creates it.
    ASSERT_TRUE(server->CreateAccount(user, "%")) << server->Error();
    // The name as an SQL literal with its quote doubled: u4711_o'q becomes 'u4711_o''q'.
    const std::string literal = "'" + user.substr(0, user.find('\'')) + "''q'";
    ASSERT_TRUE(server->Exec("DROP USER " + literal + "@'%'")) << server->Error();
    ATreeElement* pUsers = Users();
    ASSERT_NE(pUsers, nullptr) << FirstBox();
    pUsers->OnNewObject();
    Dlg* pPage = Page();
    ASSERT_NE(pPage, nullptr);
    EXPECT_FALSE(pPage->IsExistingObject());
    pPage->GetDlgItem(Dlg::IDC_USER)->SetWindowText(user.c_str());
    pPage->GetDlgItem(Dlg::IDC_HOST)->SetWindowText("%");
    Check(pPage, 1008, TRUE);
    pPage->SaveObject();
    EXPECT_NE(OutputText().find("has been created."), std::string::npos) << OutputText();
    // Asks for the exact name and host, so a name cut short at its quote would not be found.
    EXPECT_EQ(server->Query("SELECT Select_priv FROM mysql.user WHERE User = " + literal + " AND Host = '%'"),
              "Y");
    const std::vector<std::string> sent = Sent({"CREATE USER", "GRANT"});
    // One of each: a GRANT to an account that does not exist yet would fail, so CREATE USER has to
    // be the first.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].rfind("CREATE USER", 0), 0u);
    // A second save would otherwise try to create the same account again.
    EXPECT_TRUE(pPage->IsExistingObject()) << "the form shows the account for altering now";
}
