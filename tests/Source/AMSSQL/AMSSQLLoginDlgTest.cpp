// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SQL Server login in the started program, against the stand-in DB-Library: the
// OK rules of both modes, profile lines and fields, a trusted login, a refused login's box, one
// profile per login whatever its case, and the connection folder's page rules.
#include "AMSSQL/AMSSQLLoginDlg.h"
#include "MSSQLLoginTest.h"

#include "Kernel/AMSSQLConnection.h"

namespace
{
class AMSSQLLoginDlgTest : public MSSQLLoginTest
{
protected:
    // Two stored profiles: the first has a server with blanks and a capital, to show how it is
    // normalised, and the second is empty in Windows NT mode, to show the placeholders.
    std::vector<std::pair<std::string, std::string>> Preferences() override
    {
        return {{"MSSQLConnections", "<MSSQL><User>sa</User><Password/><Server> Sales </Server>"
                                     "<Authentification>SQL Server</Authentification></MSSQL>"
                                     "<MSSQL><User/><Password/><Server/>"
                                     "<Authentification>Windows NT</Authentification></MSSQL>"}};
    }
    // Sets the three text fields only; the authentication mode stays as the dialog has it.
    static void Fill(AMSSQLLoginDlg& dialog, const char* pszServer, const char* pszUser,
                     const char* pszPassword)
    {
        dialog.SetDlgItemText(AMSSQLLoginDlg::kIdServer, pszServer);
        dialog.SetDlgItemText(AMSSQLLoginDlg::kIdUser, pszUser);
        dialog.SetDlgItemText(AMSSQLLoginDlg::kIdPassword, pszPassword);
    }
};

// Without stored profiles the last index starts at -1, so a test that reads 0 afterwards knows
// that exactly one profile was added.
class AMSSQLLoginDlgEmptyTest : public AMSSQLLoginDlgTest
{
protected:
    std::vector<std::pair<std::string, std::string>> Preferences() override { return {}; }
};
} // namespace

TEST(AMSSQLLoginDlgRulesTest, OkRulesPagesAndProfileLines)
{
    // The first argument is true for SQL Server mode, which needs both server and user. With
    // false, the server alone is enough.
    EXPECT_TRUE(AMSSQLLoginDlg::CanConnect(true, "srv", "sa"));
    EXPECT_FALSE(AMSSQLLoginDlg::CanConnect(true, "srv", ""));
    EXPECT_FALSE(AMSSQLLoginDlg::CanConnect(true, "", "sa"));
    EXPECT_TRUE(AMSSQLLoginDlg::CanConnect(false, "srv", ""));
    EXPECT_FALSE(AMSSQLLoginDlg::CanConnect(false, "", ""));
    using Source = ALoginDlg::Source;
    const AMSSQLLoginDlg dialog;
    const ALoginDlg::Layout& layout = dialog.GetLayout();
    // Page -1 (no page), 3 and 6 read the fields, 5 takes a profile, and the rest stop the login.
    // The last argument is -1 for every page, so the page alone decides here.
    const std::pair<int, Source> pages[] = {{-1, Source::Fields}, {0, Source::Stop},   {1, Source::Stop},
                                            {2, Source::Stop},    {3, Source::Fields}, {4, Source::Stop},
                                            {5, Source::Profile}, {6, Source::Fields}};
    for (const auto& [nPage, source] : pages)
        EXPECT_EQ(ALoginDlg::ChooseSource(layout, nPage, -1), source) << nPage;
}

TEST_F(AMSSQLLoginDlgTest, ProfilesFillTheFieldsAndTheModes)
{
    AMSSQLLoginDlg dialog;
    Run(dialog,
        [&](AMSSQLLoginDlg& dlg)
        {
            CString title;
            dlg.GetWindowText(title);
            EXPECT_EQ(title, "SQL Server login");
            // The list line trims and lowers " Sales " to "sales", and an empty server or user
            // shows as "(default)".
            EXPECT_EQ(Entries(dlg), (std::vector<std::string>{"sales:sa - SQL Server",
                                                              "(default):(default) - Windows NT"}));
            // The first profile fills the fields as the dialog opens, before anything is selected.
            EXPECT_EQ(Text(&dlg, AMSSQLLoginDlg::kIdUser), "sa");
            // The server field takes the server as the list line shows it.
            EXPECT_EQ(Text(&dlg, AMSSQLLoginDlg::kIdServer), "sales");
            EXPECT_EQ(Text(&dlg, AMSSQLLoginDlg::kIdLibrary), DbLibStandInLink::LibraryPath());
            EXPECT_FALSE(Enabled(&dlg, AMSSQLLoginDlg::kIdLibrary));
            EXPECT_FALSE(Enabled(&dlg, AMSSQLLoginDlg::kIdSelectLibrary));
            EXPECT_TRUE(Enabled(&dlg, IDOK));
            // The second profile switches the dialog to Windows mode, which locks user and
            // password. Its server is empty, and the "(default)" of the list line is not copied
            // into the field, so OK goes grey.
            Select(dlg, 1);
            EXPECT_EQ(dlg.IsDlgButtonChecked(AMSSQLLoginDlg::kIdWindowsMode), UINT(BST_CHECKED));
            EXPECT_FALSE(Enabled(&dlg, AMSSQLLoginDlg::kIdUser));
            EXPECT_FALSE(Enabled(&dlg, AMSSQLLoginDlg::kIdPassword));
            EXPECT_EQ(Text(&dlg, AMSSQLLoginDlg::kIdServer), "");
            EXPECT_FALSE(Enabled(&dlg, IDOK));
            Click(&dlg, IDCANCEL);
        });
}

TEST_F(AMSSQLLoginDlgEmptyTest, WindowsModeNeedsOnlyTheServerAndAsksForATrustedLogin)
{
    AMSSQLLoginDlg dialog;
    const INT_PTR nResult = Run(dialog,
                                [&](AMSSQLLoginDlg& dlg)
                                {
                                    // With no profile to fill the fields, the server is empty and
                                    // OK starts disabled.
                                    EXPECT_FALSE(Enabled(&dlg, IDOK));
                                    // The mode is changed first, so that a server name with no
                                    // user is enough to enable OK.
                                    Click(&dlg, AMSSQLLoginDlg::kIdWindowsMode);
                                    dlg.SetDlgItemText(AMSSQLLoginDlg::kIdServer, "MS1");
                                    EXPECT_TRUE(Enabled(&dlg, IDOK));
                                    Click(&dlg, IDOK);
                                });
    ASSERT_EQ(nResult, IDOK) << FirstBox();
    // Comparing the whole list demands exactly one such call, with these arguments.
    EXPECT_EQ(standIn.Calls("dbsetlbool"), std::vector<CString>{"dbsetlbool 101 1"});
    EXPECT_EQ(dialog.GetAuthentication(), "Windows NT");
    // Index 0 is the first profile of a store that began empty, so the login itself has written
    // it.
    ASSERT_EQ(Store().GetMSSQLLastIndex(), 0);
    EXPECT_EQ(*Store().GetMSSQLAuthentification(0), "Windows NT");
    // TakeConnection hands the connection to the caller, who has to delete it.
    delete dialog.TakeConnection();
}

TEST_F(AMSSQLLoginDlgEmptyTest, RefusedLoginShowsTheReasonAndStoresNothing)
{
    ASSERT_TRUE(standIn.LoadScript("login sa secret\n"));
    AMSSQLLoginDlg dialog;
    Run(dialog,
        [&](AMSSQLLoginDlg& dlg)
        {
            Fill(dlg, "MS1", "sa", "guess");
            EXPECT_TRUE(Enabled(&dlg, IDOK));
            Click(&dlg, IDOK);
            // A refused login leaves the dialog open for another try, so Cancel is needed to end
            // the run.
            EXPECT_TRUE(dlg.ContinueModal());
            Click(&dlg, IDCANCEL);
        });
    ASSERT_EQ(boxes.size(), 1u);
    // rfind from position 0 matches only at the start, so the rest of the message may vary.
    EXPECT_EQ(boxes[0].rfind("No: 20014 - ", 0), 0u) << boxes[0];
    EXPECT_FALSE(dialog.IsConnected());
    // The typed "guess" is not kept by the dialog after the refusal and Cancel.
    EXPECT_EQ(dialog.GetPassword(), "");
    EXPECT_EQ(Store().GetMSSQLLastIndex(), -1);
}

TEST_F(AMSSQLLoginDlgEmptyTest, OneProfilePerLoginWhateverItsCase)
{
    // Only the case of the server differs between the rounds; user and password stay the same.
    for (const char* pszServer : {"ms1", "MS1"})
    {
        // A new dialog for each round, so the second login can know the first only through the
        // store.
        AMSSQLLoginDlg dialog;
        const INT_PTR nResult = Run(dialog,
                                    [&](AMSSQLLoginDlg& dlg)
                                    {
                                        Fill(dlg, pszServer, "Sa", "pw");
                                        Click(&dlg, IDOK);
                                    });
        ASSERT_EQ(nResult, IDOK) << FirstBox();
        delete dialog.TakeConnection();
    }
    // The last index is still 0; a second profile for "MS1" would have made it 1.
    EXPECT_EQ(Store().GetMSSQLLastIndex(), 0);
}

TEST_F(AMSSQLLoginDlgTest, AnotherKindsPageOrPageZeroMakesNoConnectAttempt)
{
    // Both pages count as Stop in the rules test above.
    for (int nPage : {0, 1})
    {
        // The selection belongs to the main window and is set before the dialog is made. Profile 0
        // exists in this fixture, so it is the page and not a missing profile that stops the
        // login.
        Main()->SetSelectedConnectionFolder(nPage);
        Main()->SetSelectedConnectionProfile(0);
        AMSSQLLoginDlg dialog;
        Run(dialog,
            [&](AMSSQLLoginDlg& dlg)
            {
                Fill(dlg, "MS1", "sa", "pw");
                Click(&dlg, IDOK);
                // OK neither connects nor closes the dialog, although all three fields are filled.
                EXPECT_TRUE(dlg.ContinueModal());
                Click(&dlg, IDCANCEL);
            });
        // The login stops before the library is asked to open a connection, so this is not a
        // failed attempt but none at all.
        EXPECT_TRUE(standIn.Calls("dbopen").empty()) << nPage;
    }
}
