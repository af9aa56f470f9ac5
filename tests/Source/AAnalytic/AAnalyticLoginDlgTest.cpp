// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SAND logins in the started program against the simulated Nucleus server: the
// profile lines ("(default)" for an empty database), fields filled from the stored profile
// (never the password; the focus on the password once a user is known), Delete without regard
// to case down to the empty list, a refused login keeping the dialog open, a login saving its
// profile once, and a choice in the connection folder connecting at once.
#include "AAnalytic/AAnalyticLoginDlg.h"
#include "AArchiver/AArchiverLoginDlg.h"
#include "SandLoginTest.h"

#include "Windows/CFolderPropSheet.h"
#include "Kernel/AAnalyticConnection.h"
#include "Kernel/AArchiverConnection.h"

namespace
{
// Every test starts from empty profile stores, so an index or list line it checks counts only the
// profiles it added itself.
class AAnalyticLoginDlgTest : public SandLoginTest
{
protected:
    // The base set-up runs first, then both stores are emptied. Leftover profiles would shift the
    // indexes, such as the -1 expected for an empty store or the 0 for a single saved profile.
    void SetUp() override
    {
        SandLoginTest::SetUp();
        Store().ClearAnalyticProfiles();
        Store().ClearArchiverProfiles();
    }
    // Asks the dialog for each control id instead of using the kId constants, so the same helper
    // also serves an AArchiverLoginDlg passed as its base. An empty string clears its field.
    static void Fill(AAnalyticLoginDlg& dialog, const char* pszUser, const char* pszPassword,
                     const char* pszDatabase, const char* pszConnection, const char* pszPort)
    {
        using Dlg = AAnalyticLoginDlg;
        dialog.SetDlgItemText(dialog.GetControl(Dlg::kUserValue), pszUser);
        dialog.SetDlgItemText(dialog.GetControl(Dlg::kPasswordValue), pszPassword);
        dialog.SetDlgItemText(dialog.GetControl(Dlg::kDatabaseValue), pszDatabase);
        dialog.SetDlgItemText(dialog.GetControl(Dlg::kConnectionValue), pszConnection);
        dialog.SetDlgItemText(dialog.GetControl(Dlg::kPortValue), pszPort);
    }
};
} // namespace

TEST(AAnalyticLoginDlgTextTest, ProfileLines)
{
    struct Case
    {
        const char *pszDatabase, *pszUser, *pszConnection, *pszPort, *pszLine;
    };
    // Only the database is lowered: "Sales" becomes "sales", while "DBA" and "SIM" keep their
    // case. Eight blanks count as no database, just like an empty string, and the "@" and ":" stay
    // even when nothing follows them.
    const Case cases[] = {
        {"Sales", "ann", "SIM", "2000", "sales - ann@SIM:2000"},
        {"", "ann", "SIM", "", "(default) - ann@SIM:"},
        {"        ", "DBA", "sim", "", "(default) - DBA@sim:"},
        {"", "", "", "", "(default) - @:"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AAnalyticLoginDlg::BuildProfileText(c.pszDatabase, c.pszUser, c.pszConnection, c.pszPort),
                  c.pszLine);
}

TEST_F(AAnalyticLoginDlgTest, LinesAndFieldsComeFromTheStoredProfilesNeverThePassword)
{
    // Eight blanks are the stored form of a login without a database; the dialog must show them as
    // "(default)" in the line and as nothing in the field.
    Store().AddAnalyticConnection("ann", "secret", "        ", "SIM", "");
    // The user holds " - " and the connection holds "@", the same separators the profile line
    // uses. Splitting "sales - Bob - x@db@host:2000" would be ambiguous, so the fields checked
    // after selecting it must come from the stored profile.
    Store().AddAnalyticConnection("Bob - x", "pw", "Sales", "db@host", "2000");
    // Belongs to the other store: it must be missing from the Analytic list and be the only entry
    // in the Archiver one.
    Store().AddArchiverConnection("arch", "pw", "Files", "ARC", "");
    AAnalyticLoginDlg dialog;
    Run(dialog,
        [&](AAnalyticLoginDlg& dlg)
        {
            CString title;
            dlg.GetWindowText(title);
            EXPECT_EQ(title, "Connect to Database (Sand Analytic Server)");
            EXPECT_EQ(Entries(dlg),
                      (std::vector<std::string>{"(default) - ann@SIM:", "sales - Bob - x@db@host:2000"}));
            // A profile saved without a database leaves the database field empty.
            EXPECT_EQ(Text(&dlg, AAnalyticLoginDlg::kIdDatabase), "");
            // Nothing has been selected yet, so these values show that the dialog opens on the
            // first profile.
            EXPECT_EQ(Text(&dlg, AAnalyticLoginDlg::kIdUser), "ann");
            EXPECT_EQ(Text(&dlg, AAnalyticLoginDlg::kIdConnection), "SIM");
            EXPECT_EQ(Text(&dlg, AAnalyticLoginDlg::kIdPassword), "");
            EXPECT_EQ(CWnd::GetFocus()->GetSafeHwnd(),
                      dlg.GetDlgItem(AAnalyticLoginDlg::kIdPassword)->GetSafeHwnd());
            EXPECT_TRUE(Enabled(&dlg, AAnalyticLoginDlg::kIdDelete));
            EXPECT_TRUE(Enabled(&dlg, AAnalyticLoginDlg::kIdFolder));
            Select(dlg, 1);
            // The field shows the lowered name although the profile was added as "Sales".
            EXPECT_EQ(Text(&dlg, AAnalyticLoginDlg::kIdDatabase), "sales");
            EXPECT_EQ(Text(&dlg, AAnalyticLoginDlg::kIdUser), "Bob - x");
            EXPECT_EQ(Text(&dlg, AAnalyticLoginDlg::kIdConnection), "db@host");
            EXPECT_EQ(Text(&dlg, AAnalyticLoginDlg::kIdPort), "2000");
        });
    AArchiverLoginDlg archiver;
    Run(archiver,
        [&](AAnalyticLoginDlg& dlg)
        {
            CString title;
            dlg.GetWindowText(title);
            EXPECT_EQ(title, "Connect to Database (Sand Searchable Archiv)");
            EXPECT_EQ(Entries(dlg), std::vector<std::string>{"files - arch@ARC:"});
            EXPECT_EQ(Text(&dlg, AArchiverLoginDlg::kIdDatabase), "files");
        });
}

TEST_F(AAnalyticLoginDlgTest, DeleteFindsTheProfileWithoutRegardToCaseDownToAnEmptyList)
{
    Store().AddAnalyticConnection("ann", "pw", "Sales", "SIM", "");
    Store().AddAnalyticConnection("bob", "pw", "Stock", "SIM", "");
    AAnalyticLoginDlg dialog;
    Run(dialog,
        [&](AAnalyticLoginDlg& dlg)
        {
            // The fields name Ann's profile in other case, while Bob's line is selected.
            Select(dlg, 1);
            // Typed after the selection, because selecting a line fills the fields. Delete must go
            // by the fields: it removes Ann's profile and leaves Bob's, whose line was selected.
            Fill(dlg, "ANN", "", "SALES", "sim", "");
            Click(&dlg, AAnalyticLoginDlg::kIdDelete);
            EXPECT_EQ(Entries(dlg), std::vector<std::string>{"stock - bob@SIM:"});
            // Nothing is typed before this second click, so it relies on the dialog having moved
            // on to the remaining profile, Bob's.
            Click(&dlg, AAnalyticLoginDlg::kIdDelete);
            EXPECT_TRUE(Entries(dlg).empty());
            for (UINT nID : {AAnalyticLoginDlg::kIdUser, AAnalyticLoginDlg::kIdDatabase,
                             AAnalyticLoginDlg::kIdConnection, AAnalyticLoginDlg::kIdPort})
                EXPECT_EQ(Text(&dlg, nID), "") << nID;
            EXPECT_FALSE(Enabled(&dlg, AAnalyticLoginDlg::kIdDelete));
            EXPECT_FALSE(Enabled(&dlg, AAnalyticLoginDlg::kIdFolder));
        });
    EXPECT_EQ(Store().GetAnalyticLastIndex(), -1);
}

TEST_F(AAnalyticLoginDlgTest, RefusedLoginKeepsTheDialogOpenAndALoginSavesItsProfileOnce)
{
    // The simulated server accepts the password "right" on SIM, so the first attempt below is
    // refused and the second succeeds.
    sim.server.setLogin({"right", "SIM"});
    AArchiverLoginDlg dialog;
    const INT_PTR nResult = Run(dialog,
                                [&](AAnalyticLoginDlg& dlg)
                                {
                                    Fill(dlg, "Me", "wrong", "", "SIM", "");
                                    Click(&dlg, IDOK);
                                    EXPECT_TRUE(dlg.ContinueModal());
                                    EXPECT_EQ(Text(&dlg, AArchiverLoginDlg::kIdDatabase), ""); // as typed
                                    EXPECT_EQ(dlg.GetConnection(), nullptr);
                                    // Only the password is replaced; the second attempt uses the
                                    // other fields as the refused one left them.
                                    dlg.SetDlgItemText(AArchiverLoginDlg::kIdPassword, "right");
                                    Click(&dlg, IDOK);
                                });
    ASSERT_EQ(nResult, IDOK) << FirstBox();
    // The single box belongs to the refused attempt; the successful one adds none.
    EXPECT_EQ(boxes.size(), 1u);
    // The dialog is driven through its base class, so the cast checks that the login still made an
    // Archiver connection.
    auto* pConnection = dynamic_cast<AArchiverConnection*>(dialog.GetConnection());
    ASSERT_NE(pConnection, nullptr);
    EXPECT_TRUE(pConnection->isConnected());
    // The field was left empty, yet the login went out with eight blanks as its database.
    EXPECT_EQ(dialog.GetDatabase(), "        ");
    EXPECT_EQ(dialog.GetHost(), "SIM");
    // Index 0 means exactly one profile, so the refused attempt saved nothing. The assertion also
    // guards the two dereferences that follow.
    ASSERT_EQ(Store().GetArchiverLastIndex(), 0);
    EXPECT_EQ(*Store().GetArchiverUser(0), "Me");
    EXPECT_EQ(*Store().GetArchiverPassword(0), "right");
    // TakeConnection hands the connection over to the caller, which must delete it.
    delete dialog.TakeConnection();

    // The same login in other case keeps the one profile.
    AArchiverLoginDlg again;
    Run(again,
        [&](AAnalyticLoginDlg& dlg)
        {
            Fill(dlg, "ME", "right", "", "sim", "");
            Click(&dlg, IDOK);
        });
    // "ME" on "sim" matches the saved "Me" on "SIM"; a comparison by case would have added a
    // second profile and given 1.
    EXPECT_EQ(Store().GetArchiverLastIndex(), 0);
    delete again.TakeConnection();
}

TEST_F(AAnalyticLoginDlgTest, ChoiceInTheConnectionFolderConnectsAtOnceWithTheStoredPassword)
{
    sim.server.setLogin({"stored", "SIM"});
    // The dialog opens on this first profile, whose password and host the server does not accept,
    // so a successful login can only come from the choice of index 1.
    Store().AddAnalyticConnection("ann", "other", "", "NOWHERE", "");
    Store().AddAnalyticConnection("bob", "stored", "db", "SIM", "");
    AAnalyticLoginDlg dialog;
    int nSheets = 0;
    // The hook sees two windows in turn: the login dialog, where it clicks the folder button, and
    // then the property sheet which that click opens.
    Drive(
        [&](CWnd* pWnd)
        {
            if (auto* pSheet = dynamic_cast<CFolderPropSheet*>(pWnd))
            {
                ++nSheets;
                EXPECT_EQ(pSheet->GetActiveIndex(), AAnalyticLoginDlg::kFolderPage);
                TakeFolderProfile(*pSheet, 1);
            }
            else if (pWnd == &dialog)
            {
                EXPECT_EQ(Text(&dialog, AAnalyticLoginDlg::kIdPassword), ""); // never shown
                Click(&dialog, AAnalyticLoginDlg::kIdFolder);
            }
        });
    const INT_PTR nResult = dialog.DoModal();
    // Removes the hook before the test ends, since its lambda holds references to local variables.
    AfxSetModalLoopHook({});
    EXPECT_EQ(nSheets, 1);
    ASSERT_EQ(nResult, IDOK) << FirstBox();
    EXPECT_EQ(dialog.GetUser(), "bob");
    // The password field stayed empty, so this value can only come from the stored profile.
    EXPECT_EQ(dialog.GetPassword(), "stored");
    EXPECT_EQ(dialog.GetHost(), "SIM");
    // Both indexes must read -1 again, so that the choice does not linger in the main window after
    // the login.
    EXPECT_EQ(Main()->GetSelectedConnectionFolder(), -1);
    EXPECT_EQ(Main()->GetSelectedConnectionProfile(), -1);
    delete dialog.TakeConnection();
}
