// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the database link form against the stand-in OCI and its link$ and user$ tables: the
// checks before saving in their order with nothing run, passwords masked on the Show DDL page and
// kept out of the output bar, a public link reloaded under PUBLIC and shown read-only, the link of
// exactly the given name, a loaded CURRENT_USER link, and the session's own login.
#include "Dialogs/OracleDialogs/AOracleDatabaseLinkDlg.h"

#include "OracleFormTest.h"

namespace
{
using Dlg = AOracleDatabaseLinkDlg;

// Adds two shortcuts to the Oracle form fixture, one that opens a link form and one that fills its
// fields. The tests use them with the base's Save, ShowDDL and statement record.
class AOracleDatabaseLinkDlgTest : public OracleFormTest
{
protected:
    // With bAlter FALSE the form opens for a new link and name stays empty. With TRUE it loads the
    // link called name. Each test asserts that the result is not null before using it.
    Dlg* OpenLink(BOOL bAlter, const CString& name = CString())
    {
        return Open<Dlg>(&CTarvikApp::OpenOracleDatabaseLinkTemplate, bAlter, name);
    }
    // Replaces the control's whole text, so "" empties a field. The control is used unchecked, so
    // nId must belong to the form.
    static void Type(CWnd* pForm, int nId, const char* text) { pForm->GetDlgItem(nId)->SetWindowText(text); }
};
} // namespace

TEST_F(AOracleDatabaseLinkDlgTest, TheChecksComeInTheirOrderAndNothingRuns)
{
    Dlg* pForm = OpenLink(FALSE);
    ASSERT_NE(pForm, nullptr);
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_SCHEMA)->IsWindowEnabled()) << "the owner is never chosen";
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_SCHEMA)), "SCOTT") << "the login user";
    Type(pForm, Dlg::IDC_LINK, "L2");
    Click(pForm, Dlg::IDC_SHARED);
    // Drops what opening the form recorded, so that the check for no statements at the end covers
    // just the saves.
    standIn.ClearRecord();
    // One refused save: change is applied to the form as the previous step left it, then message
    // must be the last output line and focus the control that holds the focus.
    struct Step
    {
        const char* id;
        std::function<void()> change;
        const char* message;
        int focus;
    };
    // The steps build on each other and cannot be reordered. Shared is on from the click above, so
    // the user is missing first, then with AUTH typed the password. The second click turns shared
    // off while AUTH remains, which gives the third message.
    const Step steps[] = {
        {"shared alone", [] {},
         "When you use the shared option, you have to define the user in the authenticated clause.",
         Dlg::IDC_AUTH_USER},
        {"with the user", [&] { Type(pForm, Dlg::IDC_AUTH_USER, "AUTH"); },
         "When you use the shared option, you have to define the password in the authenticated clause.",
         Dlg::IDC_AUTH_PASSWORD},
        {"no longer shared", [&] { Click(pForm, Dlg::IDC_SHARED); },
         "When you use the authenticated clause, you have to use the shared option for the databaselink.",
         Dlg::IDC_SHARED},
        {"a password with a double quote",
         [&]
         {
             // Without emptying the user, the authenticated clause of the step before would still
             // be in conflict with the shared option being off.
             Type(pForm, Dlg::IDC_AUTH_USER, "");
             Type(pForm, Dlg::IDC_PASSWORD, "ti\"ger");
         },
         "A password of a database link cannot hold a double quote.", Dlg::IDC_PASSWORD},
    };
    for (const Step& step : steps)
    {
        step.change();
        Save();
        EXPECT_EQ(OutputLines().back(), step.message) << step.id;
        EXPECT_EQ(CWnd::GetFocus(), pForm->GetDlgItem(step.focus)) << step.id;
    }
    EXPECT_TRUE(AllStatements().empty()) << "nothing was sent";
}

TEST_F(AOracleDatabaseLinkDlgTest, PasswordsAreMaskedOnTheShowDDLPageAndNeverOutput)
{
    Dlg* pForm = OpenLink(FALSE);
    ASSERT_NE(pForm, nullptr);
    Type(pForm, Dlg::IDC_LINK, "L2");
    Type(pForm, Dlg::IDC_USER, "SCOTT");
    // The blank in the password is what makes the sent statement quote it, as "tiger pw". The
    // plain hr of the public link test goes out unquoted.
    Type(pForm, Dlg::IDC_PASSWORD, "tiger pw");
    Type(pForm, Dlg::IDC_CONNECT_STRING, "ORCL2");
    EXPECT_EQ(ShowDDL(),
              (std::vector<std::string>{"CREATE DATABASE LINK L2", "\t\tCONNECT TO SCOTT",
                                        "\t\tIDENTIFIED BY <EnterPassword>", "\t\tUSING 'ORCL2'", "\t\t"}));
    // Makes the CREATE fail, so that the output is searched for the password after an error, too.
    Script("statement CREATE DATABASE LINK*\nerror 2011 ORA-02011: duplicate database link name\n");
    standIn.ClearRecord();
    Save();
    ASSERT_FALSE(Statements().empty());
    EXPECT_EQ(Statements()[0],
              "CREATE DATABASE LINK L2 CONNECT TO SCOTT IDENTIFIED BY \"tiger pw\" USING 'ORCL2' ");
    EXPECT_EQ(Output().Find("tiger"), -1) << Output();
    EXPECT_EQ(OutputLines().back(), "Database Link SCOTT.L2 has not been created.");
}

TEST_F(AOracleDatabaseLinkDlgTest, APublicLinkIsReloadedUnderPublicAndShownReadOnly)
{
    // The row must exist before the save, because the form reads the link back from the dictionary
    // after the CREATE.
    dictionary.AddLink("PUBLIC", "PL", "HR", "ORCL2", false, "", "2026-01-01 00:00:00");
    ASSERT_EQ(dictionary.Errors(), "");
    Dlg* pForm = OpenLink(FALSE);
    ASSERT_NE(pForm, nullptr);
    Type(pForm, Dlg::IDC_LINK, "PL");
    Click(pForm, Dlg::IDC_PUBLIC);
    Type(pForm, Dlg::IDC_USER, "HR");
    Type(pForm, Dlg::IDC_PASSWORD, "hr");
    Type(pForm, Dlg::IDC_CONNECT_STRING, "ORCL2");
    standIn.ClearRecord();
    Save();
    ASSERT_FALSE(Statements().empty());
    EXPECT_EQ(Statements()[0],
              "CREATE PUBLIC DATABASE LINK PL CONNECT TO HR IDENTIFIED BY hr USING 'ORCL2' ");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_SCHEMA)), "PUBLIC");
    EXPECT_EQ(OutputLines().back(), "Database Link PUBLIC.PL has been created.");
    EXPECT_TRUE(pForm->IsExistingObject());
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_PUBLIC)));
    // The "hr" typed above is gone after the reload.
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_PASSWORD)), "") << "no stored password is read";
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_CONNECT_STRING)->IsWindowEnabled());
    EXPECT_FALSE(SaveEnabled(pFrame));
    EXPECT_EQ(ShowDDL(), (std::vector<std::string>{"/* This object is not alterable */"}));
}

TEST_F(AOracleDatabaseLinkDlgTest, TheLinkOfExactlyTheNameIsLoaded)
{
    // L10 is older than L1, and LX1 older than L_1, which matches it as a pattern: neither may be
    // shown for the other.
    dictionary.AddLink("SCOTT", "L10", "A", "HOST10", false, "", "2020-01-01 00:00:00");
    dictionary.AddLink("SCOTT", "LX1", "B", "HOSTX", false, "", "2019-01-01 00:00:00");
    dictionary.AddLink("SCOTT", "L1", "C", "HOST1", true, "AUTH", "2021-01-01 00:00:00");
    dictionary.AddLink("SCOTT", "L_1", "E", "HOST_1", false, "", "2022-01-01 00:00:00");
    // The same name under another owner, and the oldest row of all: a lookup that ignored the
    // owner could show HOSTHR instead of HOST1.
    dictionary.AddLink("HR", "L1", "D", "HOSTHR", false, "", "2018-01-01 00:00:00");
    // CURRENT_USER stands in the user column here. The form must turn it into the checked option
    // and leave the user field empty.
    dictionary.AddLink("SCOTT", "CU", "CURRENT_USER", "HOSTCU", false, "", "2021-01-01 00:00:00");
    ASSERT_EQ(dictionary.Errors(), "");
    Dlg* pForm = OpenLink(TRUE, "L1");
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_CONNECT_STRING)), "HOST1");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_USER)), "C");
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_SHARED)));
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_AUTH_USER)), "AUTH");

    pForm = OpenLink(TRUE, "L_1");
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_CONNECT_STRING)), "HOST_1");

    pForm = OpenLink(TRUE, "CU");
    ASSERT_NE(pForm, nullptr);
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_CURRENT_USER)));
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_USER)), "");
}

TEST_F(AOracleDatabaseLinkDlgTest, TheSessionsLoginIsUsedAndMasked)
{
    Dlg* pForm = OpenLink(FALSE);
    ASSERT_NE(pForm, nullptr);
    Type(pForm, Dlg::IDC_LINK, "SELF");
    // Typed before the session login is chosen, to show that the login wins: the statement below
    // names SCOTT, not OTHER.
    Type(pForm, Dlg::IDC_USER, "OTHER");
    Click(pForm, Dlg::IDC_SESSION_LOGIN);
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_USER)->IsWindowEnabled());
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_PASSWORD)->IsWindowEnabled());
    // FALSE gives the statement with the real password, TRUE the masked one. There is no USING
    // clause, as no connect string was typed.
    EXPECT_EQ(pForm->GetCreateSQL(FALSE), "CREATE DATABASE LINK SELF CONNECT TO SCOTT IDENTIFIED BY tiger ");
    EXPECT_EQ(pForm->GetCreateSQL(TRUE).Find("tiger"), -1);
    // The second click switches the session login off again, which gives the user field back and
    // clears the way for the current user option.
    Click(pForm, Dlg::IDC_SESSION_LOGIN);
    EXPECT_TRUE(pForm->GetDlgItem(Dlg::IDC_USER)->IsWindowEnabled());
    Click(pForm, Dlg::IDC_CURRENT_USER);
    // A CURRENT_USER link carries no password, so IDENTIFIED BY is absent altogether.
    EXPECT_EQ(pForm->GetCreateSQL(FALSE), "CREATE DATABASE LINK SELF CONNECT TO CURRENT_USER ");
}
