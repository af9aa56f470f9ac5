// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the PostgreSQL login against the run's PostgreSQL server, driven through the modal
// hooks: profile lines with empty host, user or database, fields from the stored profile (never
// the password) and where the focus goes, Delete without regard to case, a choice on another
// kind's folder page, a refused login, one profile for two equal logins, a trace without the
// password.
#include "APostgreSQL/APostgreSQLLoginDlg.h"
#include "PostgreSQLLoginTest.h"

#include "Kernel/APostgreSQLConnection.h"
#include "Registry/ATraceFile.h"
#include "support/TestSupport.h"

namespace
{
using Dlg = APostgreSQLLoginDlg;

class APostgreSQLLoginDlgTest : public PostgreSQLLoginTest
{
protected:
    void Fill(Dlg& dialog, const CString& user, const CString& database)
    {
        dialog.SetDlgItemText(Dlg::kIdUser, user);
        dialog.SetDlgItemText(Dlg::kIdHost, Host());
        dialog.SetDlgItemText(Dlg::kIdPort, Port());
        dialog.SetDlgItemText(Dlg::kIdDatabase, database);
    }
};
} // namespace

TEST_F(APostgreSQLLoginDlgTest, EmptyProfileListLeavesFieldsEmptyButtonsDisabledAndFocusOnTheUser)
{
    Dlg dialog;
    Run<Dlg>(
        dialog,
        [&](Dlg& dlg)
        {
            EXPECT_EQ(dlg.GetProfileList().GetCount(), 0);
            for (UINT nID : {Dlg::kIdUser, Dlg::kIdPassword, Dlg::kIdHost, Dlg::kIdPort, Dlg::kIdDatabase})
                EXPECT_EQ(Text(&dlg, nID), "") << nID;
            EXPECT_FALSE(Enabled(&dlg, Dlg::kIdDelete));
            EXPECT_FALSE(Enabled(&dlg, Dlg::kIdFolder));
            EXPECT_EQ(FocusId(), int(Dlg::kIdUser));
            CString title;
            dlg.GetWindowText(title);
            EXPECT_EQ(title, "Connect to Database (PostgreSQL)");
        });
}

TEST_F(APostgreSQLLoginDlgTest, ProfileLinesAndFieldsWithEmptyHostUserOrDatabaseNeverFillThePassword)
{
    Store().AddPostgreSQLConnection("ann", "pw1", " DbHost ", "5433", "Sales");
    Store().AddPostgreSQLConnection("", "pw2", "h2", "5432", "db2");
    Store().AddPostgreSQLConnection("bob", "pw3", "", "5432", "");
    Dlg dialog;
    Run<Dlg>(dialog,
             [&](Dlg& dlg)
             {
                 EXPECT_EQ(Entries(dlg),
                           (std::vector<std::string>{"dbhost:5433 - ann (Sales)", "h2:5432 -  (db2)",
                                                     "(default):5432 - bob ()"}));
                 // The first line is applied at the start: the user is known, so the password is next.
                 EXPECT_EQ(Text(&dlg, Dlg::kIdUser), "ann");
                 EXPECT_EQ(Text(&dlg, Dlg::kIdHost), "dbhost");
                 EXPECT_EQ(Text(&dlg, Dlg::kIdPort), "5433");
                 EXPECT_EQ(Text(&dlg, Dlg::kIdDatabase), "Sales");
                 EXPECT_EQ(Text(&dlg, Dlg::kIdPassword), "");
                 EXPECT_EQ(FocusId(), int(Dlg::kIdPassword));
                 EXPECT_TRUE(Enabled(&dlg, Dlg::kIdDelete));
                 EXPECT_TRUE(Enabled(&dlg, Dlg::kIdFolder));

                 dlg.SetDlgItemText(Dlg::kIdPassword, "typed");
                 Select(dlg, 1); // no user: the focus goes to the user name
                 EXPECT_EQ(Text(&dlg, Dlg::kIdUser), "");
                 EXPECT_EQ(Text(&dlg, Dlg::kIdHost), "h2");
                 EXPECT_EQ(Text(&dlg, Dlg::kIdDatabase), "db2");
                 EXPECT_EQ(Text(&dlg, Dlg::kIdPassword), "typed"); // kept, never the stored one
                 EXPECT_EQ(FocusId(), int(Dlg::kIdUser));

                 Select(dlg, 2); // no host: "(default)" in the line, an empty field
                 EXPECT_EQ(Text(&dlg, Dlg::kIdHost), "");
                 EXPECT_EQ(Text(&dlg, Dlg::kIdUser), "bob");
                 EXPECT_EQ(Text(&dlg, Dlg::kIdDatabase), "");
                 EXPECT_EQ(Text(&dlg, Dlg::kIdPassword), "typed");
             });
}

TEST_F(APostgreSQLLoginDlgTest, DeleteRemovesTheProfileMatchingUserHostAndDatabaseWithoutRegardToCase)
{
    Store().AddPostgreSQLConnection("ann", "", "dbhost", "5432", "sales");
    Store().AddPostgreSQLConnection("bob", "", "other", "5432", "x");
    Dlg dialog;
    Run<Dlg>(dialog,
             [&](Dlg& dlg)
             {
                 dlg.SetDlgItemText(Dlg::kIdUser, "ANN");
                 dlg.SetDlgItemText(Dlg::kIdDatabase, "SALES");
                 dlg.SetDlgItemText(Dlg::kIdHost, "DBHOST");
                 Click(&dlg, Dlg::kIdDelete);
                 EXPECT_EQ(Entries(dlg), std::vector<std::string>{"other:5432 - bob (x)"});
                 EXPECT_EQ(Text(&dlg, Dlg::kIdUser), "bob"); // the list starts again at its first line
                 // Fields that name no profile delete nothing.
                 dlg.SetDlgItemText(Dlg::kIdUser, "carl");
                 Click(&dlg, Dlg::kIdDelete);
                 EXPECT_EQ(Entries(dlg).size(), 1u);
             });
    ASSERT_EQ(Store().GetPostgreSQLLastIndex(), 0);
    EXPECT_EQ(*Store().GetPostgreSQLUser(0), "bob");
}

TEST_F(APostgreSQLLoginDlgTest, ProfileChosenOnAnotherKindsFolderPageMakesOkDoNothing)
{
    Main()->SetSelectedConnectionFolder(1); // the MySQL page
    Main()->SetSelectedConnectionProfile(0);
    Dlg dialog;
    Run<Dlg>(dialog,
             [&](Dlg& dlg)
             {
                 Fill(dlg, User(), Database());
                 Click(&dlg, IDOK);
                 EXPECT_TRUE(dlg.ContinueModal());
                 EXPECT_EQ(dlg.GetConnection(), nullptr);
             });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Main()->GetSelectedConnectionFolder(), -1); // the choice is used up
    EXPECT_EQ(Store().GetPostgreSQLLastIndex(), -1);
}

TEST_F(APostgreSQLLoginDlgTest, RefusedLoginShowsTheClientsErrorAndKeepsTheDialogOpenWithItsFields)
{
    Dlg dialog;
    Run<Dlg>(dialog,
             [&](Dlg& dlg)
             {
                 Fill(dlg, "no_such_role", Database());
                 Click(&dlg, IDOK);
                 EXPECT_TRUE(dlg.ContinueModal());
                 EXPECT_EQ(Text(&dlg, Dlg::kIdUser), "no_such_role");
                 EXPECT_EQ(Text(&dlg, Dlg::kIdDatabase), Database());
             });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(FirstBox().find("role \"no_such_role\" does not exist"), std::string::npos) << FirstBox();
    EXPECT_EQ(dialog.GetConnection(), nullptr);
    EXPECT_FALSE(dialog.IsConnected());
    EXPECT_EQ(Store().GetPostgreSQLLastIndex(), -1);
}

TEST_F(APostgreSQLLoginDlgTest, SuccessfulLoginStoresOneProfileForTwoEqualLoginsAndTracesNoPassword)
{
    m_pApp->ProcessShellCommand({"tarvik", "TRACE"});
    ASSERT_TRUE(m_pApp->IsTraceActive());
    for (int nRun = 0; nRun < 2; ++nRun)
    {
        Dlg dialog;
        const INT_PTR nResult = Run<Dlg>(dialog,
                                         [&](Dlg& dlg)
                                         {
                                             Fill(dlg, User(), Database());
                                             dlg.SetDlgItemText(Dlg::kIdPassword, "Wh1sper-Pw");
                                             Click(&dlg, IDOK);
                                         });
        ASSERT_EQ(nResult, IDOK) << FirstBox();
        auto* pConnection = dynamic_cast<APostgreSQLConnection*>(dialog.GetConnection());
        ASSERT_NE(pConnection, nullptr);
        EXPECT_TRUE(pConnection->isConnected());
        EXPECT_EQ(dialog.GetDatabase(), Database());
        EXPECT_EQ(dialog.GetPassword(), "Wh1sper-Pw");
        delete dialog.TakeConnection();
    }
    ASSERT_EQ(Store().GetPostgreSQLLastIndex(), 0);
    EXPECT_EQ(*Store().GetPostgreSQLUser(0), User());
    EXPECT_EQ(*Store().GetPostgreSQLDatabase(0), Database());

    // A choice in the connection folder connects with the stored profile, password included,
    // and traces its fields; the password stays out of the trace.
    Main()->SetSelectedConnectionFolder(Dlg::kFolderPage);
    Main()->SetSelectedConnectionProfile(0);
    Dlg dialog;
    ASSERT_EQ(Run<Dlg>(dialog, [&](Dlg& dlg) { Click(&dlg, IDOK); }), IDOK) << FirstBox();
    EXPECT_EQ(dialog.GetPassword(), "Wh1sper-Pw");
    delete dialog.TakeConnection();
    const std::string trace = tarvik::test::ReadFile(std::string(ATraceFile::GetCurrent()->GetPath()));
    EXPECT_NE(trace.find("APostgreSQLLoginDlg::SetConnection -> OK now connected"), std::string::npos);
    EXPECT_NE(trace.find("APostgreSQLLoginDlg::SetConnection -> PostgreSQL connection detected"),
              std::string::npos);
    EXPECT_EQ(trace.find("Wh1sper-Pw"), std::string::npos);
}
