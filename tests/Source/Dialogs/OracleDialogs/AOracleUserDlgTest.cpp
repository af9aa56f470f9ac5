// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the user form: CREATE and ALTER USER byte for byte for password and external users
// (expiry, lock, quotas in Kb, unlimited and bare, a quota moved back), the identification clause
// only when a password is typed or the mode changed, the masked password on the Show DDL page, the
// GRANT and REVOKE sequence after an alter (kept, removed, added, a name that begins another's)
// alike on the page and on save, "Assign space", quoting of a lower-case user everywhere, and a
// save against the stand-in that creates a user with a quota and a role.
#include "Dialogs/OracleDialogs/AOracleUserDlg.h"
#include "Dialogs/OracleDialogs/AOracleUserSql.h"

#include "OracleFormTest.h"

#include "ui/CDocument.h"

namespace
{
using Dlg = AOracleUserDlg;
using Sql = AOracleUserSql;

class AOracleUserDlgTest : public OracleFormTest
{
protected:
    void SetUp() override
    {
        OracleFormTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // rows below would be added to a half-built fixture.
        if (HasFatalFailure())
            return;
        for (const char* ts : {"USERS", "TEMP", "DATA"})
            dictionary.AddTablespace(ts);
        dictionary.AddProfile("DEFAULT", {{"IDLE_TIME", "UNLIMITED"}});
        // CREATE TABLE is the beginning of CREATE TABLESPACE. The pair is here so that a lookup by
        // prefix instead of by whole name shows up in the grant tests.
        for (const char* privilege : {"CREATE SESSION", "CREATE TABLE", "CREATE TABLESPACE", "CREATE VIEW"})
            dictionary.AddSessionPrivilege(privilege);
        for (const char* role : {"CONNECT", "RESOURCE"})
            dictionary.AddSessionRole(role);
    }
    Dlg* OpenUser(BOOL bAlter, const CString& name = CString())
    {
        return Open<Dlg>(&CTarvikApp::OpenOracleUserTemplate, bAlter, name);
    }
    // Selects one entry by its whole text. LB_SETSEL adds to the selection of a multiple-selection
    // list and leaves the entries already selected as they are.
    static void Select(CWnd* pForm, int nList, const char* pszEntry)
    {
        CWnd* pList = pForm->GetDlgItem(nList);
        const auto nIndex = static_cast<int>(pList->SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                                reinterpret_cast<LPARAM>(pszEntry)));
        // A missing entry fails the test but returns only from this helper; the calling test goes
        // on to its next line.
        ASSERT_GE(nIndex, 0) << pszEntry;
        pList->SendMessage(LB_SETSEL, TRUE, static_cast<LPARAM>(nIndex));
    }
    static std::vector<std::string> Entries(CWnd* pForm, int nList)
    {
        std::vector<std::string> entries;
        CWnd* pList = pForm->GetDlgItem(nList);
        const auto nCount = static_cast<int>(pList->SendMessage(LB_GETCOUNT));
        for (int i = 0; i < nCount; ++i)
        {
            char buffer[256] = {};
            pList->SendMessage(LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
            entries.emplace_back(buffer);
        }
        return entries;
    }
    // SendMessage returns after the form has handled the click, so the lists can be read right
    // after a press.
    static void Press(CWnd* pForm, int nId) { pForm->SendMessage(WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED)); }
    // The extra statements as a save runs them.
    static std::vector<std::string> Sequence(Dlg* pForm, BOOL bAlter)
    {
        // Statement numbers start at 1, and the form is asked for the next one until it answers
        // with the end marker, which is the only way out of the loop. bAlter must match the mode
        // the form was opened in.
        std::vector<std::string> statements;
        for (int i = 1;; ++i)
        {
            const CString next =
                bAlter ? pForm->GetNextAlterSQL(i, FALSE) : pForm->GetNextCreateSQL(i, FALSE);
            if (next == "NOMORESTATEMENTS")
                return statements;
            statements.emplace_back(next.GetString());
        }
    }
};
} // namespace

TEST_F(AOracleUserDlgTest, QuotasAndIdentificationAreWrittenAsTheEntriesAndModeSay)
{
    Sql::Values values;
    values.name = "APP";
    values.password = "tiger";
    values.defaultTablespace = "USERS";
    // The three shapes of a quota entry: "USERS - 100Kb" becomes QUOTA 100K ON USERS, "DATA -
    // unlimited" becomes QUOTA UNLIMITED ON DATA, and the bare name TEMP counts as unlimited too.
    values.quotas = {"USERS - 100Kb", "DATA - unlimited", "TEMP"};
    EXPECT_EQ(
        Sql::BuildUserSQL(nullptr, values, nullptr, FALSE, " "),
        "CREATE USER APP IDENTIFIED BY tiger DEFAULT TABLESPACE USERS ACCOUNT UNLOCK QUOTA 100K ON USERS  "
        "QUOTA UNLIMITED ON DATA  QUOTA UNLIMITED ON TEMP  ");
    values.password = "1 secret";
    values.expire = TRUE;
    values.lock = TRUE;
    // Comparing the position with 0 means the statement must begin with this text, which also
    // fixes the order of the clauses: expiry before lock, lock before quotas.
    EXPECT_EQ(Sql::BuildUserSQL(nullptr, values, nullptr, FALSE, " ")
                  .Find("CREATE USER APP IDENTIFIED BY \"1 secret\" "
                        "DEFAULT TABLESPACE USERS PASSWORD EXPIRE "
                        "ACCOUNT LOCK QUOTA"),
              0)
        << "a password that is no plain word is quoted";
    EXPECT_NE(Sql::BuildUserSQL(nullptr, values, nullptr, TRUE, "\n\t\t")
                  .Find("\n\t\tIDENTIFIED BY <EnterPassword>\n"),
              -1)
        << "the Show DDL page never shows the password";

    // Passing a Loaded instead of a null pointer turns the statement from CREATE into ALTER, and
    // the loaded state decides which clauses count as changed.
    Sql::Loaded loaded; // loaded as a password user
    values.password.Empty();
    values.quotas.clear();
    // An entry moved back to the tablespace list keeps its quota text, and that text marks it as
    // taken away: "USERS - 100Kb" gives QUOTA 0K ON USERS, while the plain DATA gives no clause.
    values.tablespaces = {"DATA", "USERS - 100Kb"};
    values.expire = FALSE;
    EXPECT_EQ(Sql::BuildUserSQL(nullptr, values, &loaded, FALSE, " "),
              "ALTER USER APP DEFAULT TABLESPACE USERS  ACCOUNT LOCK QUOTA 0K ON USERS  ")
        << "no IDENTIFIED clause without a new password; the alter keeps the clause's blank";
    // The mode now differs from the loaded one, so the clause is written although no password was
    // typed.
    values.byPassword = FALSE;
    EXPECT_NE(Sql::BuildUserSQL(nullptr, values, &loaded, FALSE, " ").Find("IDENTIFIED EXTERNALLY"), -1);
    loaded.byPassword = FALSE; // an external user stays external without a clause
    EXPECT_EQ(Sql::BuildUserSQL(nullptr, values, &loaded, FALSE, " ").Find("IDENTIFIED"), -1);

    // The old amount is cut off and the new one appended to the bare name. With the unlimited flag
    // set the typed 5 is ignored; blanks left after the name, as in the third case, are dropped.
    EXPECT_EQ(Sql::AssignedQuota("USERS - 100Kb", TRUE, "5"), "USERS - unlimited");
    EXPECT_EQ(Sql::AssignedQuota("USERS", FALSE, "250"), "USERS - 250Kb");
    EXPECT_EQ(Sql::AssignedQuota("DATA  - unlimited", FALSE, "7"), "DATA - 7Kb");
}

TEST_F(AOracleUserDlgTest, AnAlterGrantsWhatCameAndRevokesWhatWent)
{
    Sql::Values values;
    values.name = "app";
    values.privileges = {"CREATE SESSION", "CREATE VIEW"};
    values.roles = {"CONNECT"};
    Sql::Loaded loaded;
    loaded.privileges = {"CREATE SESSION", "CREATE TABLE", "CREATE TABLESPACE"};
    loaded.roles = {"CONNECT", "RESOURCE"};
    // CREATE TABLE is removed while CREATE TABLESPACE, which it begins, is removed too: each alone.
    values.privileges.push_back("CREATE TABLESPACE");
    // The loaded names come first, in their loaded order: those still held are granted again, the
    // others revoked. Names that were not loaded follow, here CREATE VIEW. Privileges are finished
    // before roles start. CREATE TABLE must be revoked although CREATE TABLESPACE stays, so whole
    // names are compared.
    EXPECT_EQ(Sql::BuildGrants(pConnection, values, &loaded),
              (std::vector<CString>{"GRANT CREATE SESSION TO \"app\"", "REVOKE CREATE TABLE FROM \"app\"",
                                    "GRANT CREATE TABLESPACE TO \"app\"", "GRANT CREATE VIEW TO \"app\"",
                                    "GRANT CONNECT TO \"app\"", "REVOKE RESOURCE FROM \"app\""}));
    // With nothing loaded there is nothing to revoke, and the grants follow the order of the
    // values.
    EXPECT_EQ(Sql::BuildGrants(pConnection, values, nullptr),
              (std::vector<CString>{"GRANT CREATE SESSION TO \"app\"", "GRANT CREATE VIEW TO \"app\"",
                                    "GRANT CREATE TABLESPACE TO \"app\"", "GRANT CONNECT TO \"app\""}));
}

TEST_F(AOracleUserDlgTest, ANewUserWithAQuotaAndARoleIsCreatedAndReloaded)
{
    // The stand-in runs no DDL: the rows the reload finds are there beforehand.
    dictionary.AddDbaUser("APP", "ABC123", "OPEN", "", "USERS", "TEMP", "DEFAULT");
    dictionary.AddRoleGrant("APP", "CONNECT");
    // The dictionary holds bytes: 102400 / 1024 = 100, which the reloaded form shows as "USERS -
    // 100Kb".
    dictionary.AddQuota("APP", "USERS", "102400");
    // Rows that could not be added stop the test here, before they can look like a fault of the
    // form.
    ASSERT_EQ(dictionary.Errors(), "");
    Dlg* pForm = OpenUser(FALSE);
    ASSERT_NE(pForm, nullptr);
    EXPECT_FALSE(pForm->IsExistingObject());
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_BY_PASSWORD)));
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_UNLOCK)));
    EXPECT_TRUE(pForm->GetDlgItem(Dlg::IDC_PASSWORD)->IsWindowEnabled());
    for (int nId : {Dlg::IDC_MODIFIED, Dlg::IDC_LOCK_TIME, Dlg::IDC_EXPIRY_TIME})
        EXPECT_EQ(WindowText(pForm->GetDlgItem(nId)), "n/a") << nId;
    // The amount and its button stay disabled until the quota list has the focus with an entry
    // selected, as the steps below bring about.
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_QUOTA_AMOUNT)->IsWindowEnabled());
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_ASSIGN_SPACE)->IsWindowEnabled());
    EXPECT_EQ(Entries(pForm, Dlg::IDC_GRANTED_ROLES), std::vector<std::string>{});
    EXPECT_EQ(Entries(pForm, Dlg::IDC_ROLES), (std::vector<std::string>{"CONNECT", "RESOURCE"}));

    pForm->GetDlgItem(Dlg::IDC_USER)->SetWindowText("APP");
    pForm->GetDlgItem(Dlg::IDC_PASSWORD)->SetWindowText("tiger");
    Choose(pForm, Dlg::IDC_DEFAULT_TABLESPACE, "USERS");
    Select(pForm, Dlg::IDC_ROLES, "CONNECT");
    Press(pForm, Dlg::IDC_ROLE_ADD);
    Select(pForm, Dlg::IDC_TABLESPACES, "USERS");
    Press(pForm, Dlg::IDC_QUOTA_ADD);
    EXPECT_EQ(Entries(pForm, Dlg::IDC_QUOTAS), std::vector<std::string>{"USERS"});
    Select(pForm, Dlg::IDC_QUOTAS, "USERS");
    // Selecting by message raises no focus notification, so it is sent by hand with the list's
    // handle, as the list itself would send it.
    pForm->SendMessage(WM_COMMAND, MAKEWPARAM(Dlg::IDC_QUOTAS, LBN_SETFOCUS),
                       reinterpret_cast<LPARAM>(pForm->GetDlgItem(Dlg::IDC_QUOTAS)->GetSafeHwnd()));
    EXPECT_TRUE(pForm->GetDlgItem(Dlg::IDC_ASSIGN_SPACE)->IsWindowEnabled());
    EXPECT_TRUE(pForm->GetDlgItem(Dlg::IDC_QUOTA_AMOUNT)->IsWindowEnabled());
    pForm->GetDlgItem(Dlg::IDC_QUOTA_AMOUNT)->SetWindowText("100");
    Press(pForm, Dlg::IDC_ASSIGN_SPACE);
    EXPECT_EQ(Entries(pForm, Dlg::IDC_QUOTAS), std::vector<std::string>{"USERS - 100Kb"});
    // LB_GETSEL gives a positive value for a selected entry, 0 for an unselected one and -1 on an
    // error, so greater than 0 rules out both others.
    EXPECT_GT(pForm->GetDlgItem(Dlg::IDC_QUOTAS)->SendMessage(LB_GETSEL, 0), 0) << "reselected";

    const std::vector<std::string> ddl = ShowDDL();
    EXPECT_NE(std::find(ddl.begin(), ddl.end(), "\t\tIDENTIFIED BY <EnterPassword>"), ddl.end());
    // The typed password must appear on no line of the page, not only be absent from the
    // identification clause.
    for (const std::string& line : ddl)
        EXPECT_EQ(line.find("tiger"), std::string::npos) << line;

    // Cleared after the page was shown, so that the record holds just what the save sends.
    standIn.ClearRecord();
    Save();
    // The server gets the real password. No temporary tablespace or profile was chosen, so neither
    // clause is written, and the commit comes after the last grant.
    EXPECT_EQ(Statements(), (std::vector<std::string>{
                                "CREATE USER APP IDENTIFIED BY tiger DEFAULT TABLESPACE USERS ACCOUNT UNLOCK "
                                "QUOTA 100K ON USERS  ",
                                "GRANT CONNECT TO APP", "commit"}));
    EXPECT_EQ(OutputLines().back(), "User APP has been created.");
    for (const std::string& line : OutputLines())
        EXPECT_EQ(line.find("tiger"), std::string::npos) << line;
    // The save reloads the form as an existing user: the name is fixed from now on, and the lists
    // below come from the dictionary rows added at the start.
    EXPECT_TRUE(pForm->IsExistingObject());
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_USER)->IsWindowEnabled());
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_PASSWORD)), "") << "the loaded password is never shown";
    EXPECT_EQ(Entries(pForm, Dlg::IDC_QUOTAS), std::vector<std::string>{"USERS - 100Kb"});
    EXPECT_EQ(Entries(pForm, Dlg::IDC_GRANTED_ROLES), std::vector<std::string>{"CONNECT"});
    EXPECT_EQ(pForm->GetDocument()->GetTitle(), "User : [APP] / Oracle Database ORCL - SCOTT");
}

TEST_F(AOracleUserDlgTest, AnUnchangedAlterStatesTheAccountAndGrantsButNoIdentification)
{
    // A current server shows no password: the user still counts as a password user only when the
    // column holds one; an empty column loads as external and is never switched by a save.
    dictionary.AddDbaUser("EXT", "", "EXPIRED & LOCKED", "2026-03-01 10:00:00", "USERS", "TEMP", "DEFAULT");
    dictionary.AddSystemGrant("EXT", "CREATE SESSION");
    dictionary.AddSystemGrant("EXT", "CREATE TABLE");
    dictionary.AddRoleGrant("EXT", "RESOURCE");
    // A quota of -1 is how the dictionary says unlimited.
    dictionary.AddQuota("EXT", "DATA", "-1");
    ASSERT_EQ(dictionary.Errors(), "");
    Dlg* pForm = OpenUser(TRUE, "EXT");
    ASSERT_NE(pForm, nullptr);
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_EXTERNALLY)));
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_PASSWORD)->IsWindowEnabled());
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_LOCK)));
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_LOCK_TIME)), "03/01/2026 10:00:00");
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_EXPIRE)));
    // An expired password cannot be unexpired from the form, so the box is checked but disabled,
    // and the statement below still says PASSWORD EXPIRE.
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_EXPIRE)->IsWindowEnabled());
    EXPECT_EQ(Entries(pForm, Dlg::IDC_QUOTAS), std::vector<std::string>{"DATA - unlimited"});
    EXPECT_EQ(Entries(pForm, Dlg::IDC_TABLESPACES), (std::vector<std::string>{"DATA", "TEMP", "USERS"}))
        << "the tablespace list keeps every tablespace";
    // Unlike tablespaces, granted privileges leave the list of available ones: two of the four are
    // held, two remain.
    EXPECT_EQ(Entries(pForm, Dlg::IDC_PRIVILEGES),
              (std::vector<std::string>{"CREATE TABLESPACE", "CREATE VIEW"}));

    EXPECT_EQ(pForm->GetAlterSQL(FALSE),
              "ALTER USER EXT DEFAULT TABLESPACE USERS  TEMPORARY TABLESPACE TEMP  "
              "PROFILE DEFAULT  PASSWORD EXPIRE ACCOUNT LOCK QUOTA UNLIMITED ON DATA  ");
    // Nothing was changed, yet what the user holds is granted again.
    EXPECT_EQ(Sequence(pForm, TRUE),
              (std::vector<std::string>{"GRANT CREATE SESSION TO EXT", "GRANT CREATE TABLE TO EXT",
                                        "GRANT RESOURCE TO EXT"}));

    // A privilege moved back, one added, the quota moved back: the page and the save agree.
    Select(pForm, Dlg::IDC_GRANTED_PRIVILEGES, "CREATE TABLE");
    Press(pForm, Dlg::IDC_PRIVILEGE_REMOVE);
    Select(pForm, Dlg::IDC_PRIVILEGES, "CREATE TABLESPACE");
    Press(pForm, Dlg::IDC_PRIVILEGE_ADD);
    // The unlimited quota on DATA goes back to the tablespace list and so turns into QUOTA 0K ON
    // DATA in the save.
    Press(pForm, Dlg::IDC_QUOTA_REMOVE_ALL);
    Click(pForm, Dlg::IDC_UNLOCK);
    const std::vector<std::string> ddl = ShowDDL();
    standIn.ClearRecord();
    Save();
    const std::vector<std::string> statements = Statements();
    // One ALTER USER, four grants and revokes, and a closing statement. The checks below index
    // into the list, so a different count has to end the test.
    ASSERT_EQ(statements.size(), 6u);
    EXPECT_EQ(statements[0],
              "ALTER USER EXT DEFAULT TABLESPACE USERS  TEMPORARY TABLESPACE TEMP  PROFILE DEFAULT  "
              "PASSWORD EXPIRE ACCOUNT UNLOCK QUOTA 0K ON DATA  ");
    EXPECT_EQ(std::vector<std::string>(statements.begin() + 1, statements.end() - 1),
              (std::vector<std::string>{"GRANT CREATE SESSION TO EXT", "REVOKE CREATE TABLE FROM EXT",
                                        "GRANT CREATE TABLESPACE TO EXT", "GRANT RESOURCE TO EXT"}));
    // Only the grants and revokes are looked up on the page. The ALTER USER is left out because
    // the page breaks it over several lines, while the save sends it as one.
    for (size_t i = 1; i + 1 < statements.size(); ++i)
        EXPECT_NE(std::find(ddl.begin(), ddl.end(), statements[i]), ddl.end())
            << statements[i] << " on the page";
    EXPECT_EQ(OutputLines().back(), "User EXT has been altered.");
}

// A double quote would end the quoted form in which such a password is written. The refusal comes
// before the first statement, so not even a commit is sent, and the form stays in create mode with
// the user not marked as existing.
TEST_F(AOracleUserDlgTest, APasswordWithADoubleQuoteIsRefusedBeforeAnythingRuns)
{
    Dlg* pForm = OpenUser(FALSE);
    ASSERT_NE(pForm, nullptr);
    pForm->GetDlgItem(Dlg::IDC_USER)->SetWindowText("Q");
    pForm->GetDlgItem(Dlg::IDC_PASSWORD)->SetWindowText("a\"b");
    standIn.ClearRecord();
    Save();
    EXPECT_EQ(Statements(), std::vector<std::string>{});
    EXPECT_EQ(OutputLines().back(), "A password of a user cannot hold a double quote.");
    EXPECT_FALSE(pForm->IsExistingObject());
}
