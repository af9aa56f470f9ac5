// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Ingres login in the started program, against the stand-in OpenAPI library: the
// profile lines (empty entries listed, absent ones not), fields from the stored profile,
// the connection folder's page rules, a refused connect, one profile per connect string and user
// whatever their case, Delete, and the trace lines.
#include "AIngres/AIngresLoginDlg.h"
#include "IngresLoginTest.h"

#include "Kernel/AIngresConnection.h"
#include "Registry/ATraceFile.h"
#include "support/TestSupport.h"

namespace
{
// Tests on this fixture start with four stored profiles, so a dialog opens with a filled list and
// the first profile in its fields.
class AIngresLoginDlgTest : public IngresLoginTest
{
protected:
    std::vector<std::pair<std::string, std::string>> Preferences() override
    {
        // The four profiles are the combinations of a given and an empty database and user. Their
        // order matters: the tests expect the list in this order and pick profiles by index, 0 for
        // SALES - ANN and 3 for the one with both empty.
        return {{"IngresConnections", "<Ingres><Database>SALES</Database><User>ANN</User><Password/></Ingres>"
                                      "<Ingres><Database>ONLYDB</Database><User/><Password/></Ingres>"
                                      "<Ingres><Database/><User>ONLYUSER</User><Password/></Ingres>"
                                      "<Ingres><Database/><User/><Password/></Ingres>"}};
    }
    // Types a login into the open dialog without pressing a button, so a test can look at the
    // fields or choose its button afterwards.
    static void Fill(AIngresLoginDlg& dialog, const char* pszUser, const char* pszPassword,
                     const char* pszTarget)
    {
        dialog.SetDlgItemText(AIngresLoginDlg::kIdUser, pszUser);
        dialog.SetDlgItemText(AIngresLoginDlg::kIdPassword, pszPassword);
        dialog.SetDlgItemText(AIngresLoginDlg::kIdConnectString, pszTarget);
    }
};

// The same fixture without stored profiles: the last profile index starts at -1, so the first
// profile saved gets index 0.
class AIngresLoginDlgEmptyTest : public AIngresLoginDlgTest
{
protected:
    std::vector<std::pair<std::string, std::string>> Preferences() override { return {}; }
};
} // namespace

TEST(AIngresLoginDlgRulesTest, FolderPagesAndProfileLines)
{
    using Source = ALoginDlg::Source;
    // The dialog is never run here: the layout is read from the constructed object, and the rules
    // are called as static functions.
    const AIngresLoginDlg dialog;
    const ALoginDlg::Layout& layout = dialog.GetLayout();
    // Each pair is a folder page and the source it must lead to. Page -1 means that no page is
    // chosen and takes the fields; 0 to 2 stop the login, and 7 alone takes the stored profile.
    const std::pair<int, Source> pages[] = {{-1, Source::Fields}, {0, Source::Stop},   {1, Source::Stop},
                                            {2, Source::Stop},    {3, Source::Fields}, {4, Source::Fields},
                                            {5, Source::Fields},  {6, Source::Fields}, {7, Source::Profile},
                                            {8, Source::Fields},  {10, Source::Fields}};
    for (const auto& [nPage, source] : pages)
        EXPECT_EQ(ALoginDlg::ChooseSource(layout, nPage, -1), source) << nPage;
    // The dash stays when one side is empty, so "- ANN" and "SALES -" show which part is missing;
    // only with both empty does the line become (default).
    EXPECT_EQ(AIngresLoginDlg::BuildProfileText("SALES", "ANN"), "SALES - ANN");
    EXPECT_EQ(AIngresLoginDlg::BuildProfileText("", ""), "(default)");
    EXPECT_EQ(AIngresLoginDlg::BuildProfileText("", "ANN"), "- ANN");
    EXPECT_EQ(AIngresLoginDlg::BuildProfileText("SALES", ""), "SALES -");
    // Only a profile with an absent user or database entry has no line; empty entries have one.
    const CString empty;
    EXPECT_TRUE(AIngresLoginDlg::IsListed(&empty, &empty));
    EXPECT_FALSE(AIngresLoginDlg::IsListed(nullptr, &empty));
    EXPECT_FALSE(AIngresLoginDlg::IsListed(&empty, nullptr));
}

TEST_F(AIngresLoginDlgTest, ListShowsEveryStoredProfileAndFillsFieldsFromTheStoredOne)
{
    AIngresLoginDlg dialog;
    // The checks run in the callback because the list and the fields are read from controls that
    // exist while the dialog is open.
    Run(dialog,
        [&](AIngresLoginDlg& dlg)
        {
            CString title;
            dlg.GetWindowText(title);
            EXPECT_EQ(title, "Connect to Database (Ingres)");
            // The list keeps the stored order, and the first entry is already selected: the fields
            // below show ANN and SALES before anything is clicked.
            EXPECT_EQ(Entries(dlg),
                      (std::vector<std::string>{"SALES - ANN", "ONLYDB -", "- ONLYUSER", "(default)"}));
            EXPECT_EQ(Text(&dlg, AIngresLoginDlg::kIdUser), "ANN");
            EXPECT_EQ(Text(&dlg, AIngresLoginDlg::kIdConnectString), "SALES");
            EXPECT_TRUE(Enabled(&dlg, AIngresLoginDlg::kIdDelete));
            EXPECT_TRUE(Enabled(&dlg, AIngresLoginDlg::kIdFolder));
            // The fields come from the stored profile; the typed password stays.
            dlg.SetDlgItemText(AIngresLoginDlg::kIdPassword, "typed");
            // Index 3 is the profile with both entries empty, so user and connect string must be
            // cleared rather than keep ANN and SALES.
            Select(dlg, 3);
            EXPECT_EQ(Text(&dlg, AIngresLoginDlg::kIdUser), "");
            EXPECT_EQ(Text(&dlg, AIngresLoginDlg::kIdConnectString), "");
            EXPECT_EQ(Text(&dlg, AIngresLoginDlg::kIdPassword), "typed");
        });
}

TEST_F(AIngresLoginDlgEmptyTest, EmptyListDisablesTheButtonsAndOkConnectsWithTheFields)
{
    AIngresLoginDlg dialog;
    const INT_PTR nResult = Run(dialog,
                                [&](AIngresLoginDlg& dlg)
                                {
                                    // With no profile there is nothing to delete or to put in a
                                    // folder, so both buttons are disabled and the fields start
                                    // empty.
                                    EXPECT_EQ(dlg.GetProfileList().GetCount(), 0);
                                    EXPECT_FALSE(Enabled(&dlg, AIngresLoginDlg::kIdDelete));
                                    EXPECT_FALSE(Enabled(&dlg, AIngresLoginDlg::kIdFolder));
                                    for (UINT nID : {AIngresLoginDlg::kIdUser, AIngresLoginDlg::kIdPassword,
                                                     AIngresLoginDlg::kIdConnectString})
                                        EXPECT_EQ(Text(&dlg, nID), "") << nID;
                                    Fill(dlg, "ANN", "pw", "DEMODB");
                                    Click(&dlg, IDOK);
                                });
    // When the login fails, the text of the first message box is printed as the reason; the check
    // for an empty list keeps boxes[0] from being read when no box was shown.
    ASSERT_EQ(nResult, IDOK) << (boxes.empty() ? "" : boxes[0]);
    EXPECT_TRUE(dialog.IsConnected());
    // The dialog hands out its connection as a base type, so the cast also proves that the Ingres
    // kind was made.
    auto* pConnection = dynamic_cast<AIngresConnection*>(dialog.GetConnection());
    ASSERT_NE(pConnection, nullptr);
    EXPECT_TRUE(pConnection->isConnected());
    // Comparing the whole list proves that one connect was made, with the target and user from the
    // fields.
    EXPECT_EQ(standIn.Calls("IIapi_connect"),
              std::vector<CString>{"IIapi_connect target=DEMODB user=ANN timeout=-1 type=1"});
    // Index 0 means exactly one profile was saved. This must hold before the next lines, which
    // dereference the pointers returned for profile 0.
    ASSERT_EQ(Store().GetIngresLastIndex(), 0);
    EXPECT_EQ(*Store().GetIngresDatabase(0), "DEMODB");
    EXPECT_EQ(*Store().GetIngresUser(0), "ANN");
    // TakeConnection passes ownership to the caller, so the test has to delete the connection
    // itself.
    delete dialog.TakeConnection();
}

TEST_F(AIngresLoginDlgEmptyTest, RefusedConnectShowsOneBoxKeepsTheDialogOpenAndStoresNothing)
{
    ASSERT_TRUE(standIn.LoadScript("fail connect | 786443 Login failure"));
    AIngresLoginDlg dialog;
    Run(dialog,
        [&](AIngresLoginDlg& dlg)
        {
            Fill(dlg, "ANN", "bad", "DEMODB");
            Click(&dlg, IDOK);
            // Still true after OK, because a refused connect doesn't end the modal loop; the typed
            // connect string is kept for another try.
            EXPECT_TRUE(dlg.ContinueModal());
            EXPECT_EQ(Text(&dlg, AIngresLoginDlg::kIdConnectString), "DEMODB");
        });
    EXPECT_EQ(boxes, std::vector<std::string>{"Ingres error 786443 - Login failure"});
    EXPECT_FALSE(dialog.IsConnected());
    EXPECT_EQ(dialog.GetConnection(), nullptr);
    // Still -1: a refused login leaves no profile behind.
    EXPECT_EQ(Store().GetIngresLastIndex(), -1);
}

TEST_F(AIngresLoginDlgEmptyTest, OneProfilePerConnectStringAndUserWhateverTheirCase)
{
    // Each pass opens a new dialog, and the second finds the profile saved by the first. DEMODB
    // must match demodb there; a comparison by case would add a second profile and make the last
    // index 1.
    for (const char* pszTarget : {"demodb", "DEMODB"})
    {
        AIngresLoginDlg dialog;
        const INT_PTR nResult = Run(dialog,
                                    [&](AIngresLoginDlg& dlg)
                                    {
                                        Fill(dlg, "Ann", "pw", pszTarget);
                                        Click(&dlg, IDOK);
                                    });
        ASSERT_EQ(nResult, IDOK);
        delete dialog.TakeConnection();
    }
    EXPECT_EQ(Store().GetIngresLastIndex(), 0);
}

TEST_F(AIngresLoginDlgTest, TheFoldersPageDecidesWhereTheLoginComesFrom)
{
    // Page 7 with a profile: the stored profile, not the fields.
    Main()->SetSelectedConnectionFolder(7);
    // Folder page and profile are set on the main window before the dialog runs; profile 0 is
    // SALES with user ANN.
    Main()->SetSelectedConnectionProfile(0);
    AIngresLoginDlg fromProfile;
    ASSERT_EQ(Run(fromProfile,
                  [&](AIngresLoginDlg& dlg)
                  {
                      // These values differ from the stored profile on purpose, so the connect
                      // string and user checked afterwards show which source was used.
                      Fill(dlg, "OTHER", "x", "ELSEWHERE");
                      Click(&dlg, IDOK);
                  }),
              IDOK);
    EXPECT_EQ(fromProfile.GetConnectString(), "SALES");
    EXPECT_EQ(fromProfile.GetUser(), "ANN");
    EXPECT_EQ(Main()->GetSelectedConnectionFolder(), -1) << "the choice is taken once";
    EXPECT_EQ(Main()->GetSelectedConnectionProfile(), -1);
    delete fromProfile.TakeConnection();

    // Another kind's page: no connect at all, the dialog stays.
    standIn.ClearRecord();
    // The first login set the page back to -1, so it has to be chosen again. The record was
    // cleared just before because that login had already written a connect call, which would make
    // the check for an empty list fail.
    Main()->SetSelectedConnectionFolder(1);
    AIngresLoginDlg stopped;
    Run(stopped,
        [&](AIngresLoginDlg& dlg)
        {
            Click(&dlg, IDOK);
            EXPECT_TRUE(dlg.ContinueModal());
        });
    // The login stops before the library is called, rather than connecting and then being refused.
    EXPECT_TRUE(standIn.Calls("IIapi_connect").empty());

    // The InterBase-style pages 3 to 6 take the fields.
    Main()->SetSelectedConnectionFolder(6);
    AIngresLoginDlg fromFields;
    ASSERT_EQ(Run(fromFields,
                  [&](AIngresLoginDlg& dlg)
                  {
                      // The same kind of values as for page 7, but here they win: the connect
                      // string must be OTHERDB and not the stored SALES.
                      Fill(dlg, "BOB", "x", "OTHERDB");
                      Click(&dlg, IDOK);
                  }),
              IDOK);
    EXPECT_EQ(fromFields.GetConnectString(), "OTHERDB");
    delete fromFields.TakeConnection();
}

TEST_F(AIngresLoginDlgTest, DeleteRemovesTheProfileTheFieldsNameWhateverTheirCase)
{
    AIngresLoginDlg dialog;
    Run(dialog,
        [&](AIngresLoginDlg& dlg)
        {
            // Lower case on purpose: the stored entries are SALES and ANN, so Delete finds the
            // profile only when it ignores case in both.
            dlg.SetDlgItemText(AIngresLoginDlg::kIdConnectString, "sales");
            dlg.SetDlgItemText(AIngresLoginDlg::kIdUser, "ann");
            Click(&dlg, AIngresLoginDlg::kIdDelete);
            EXPECT_EQ(Entries(dlg), (std::vector<std::string>{"ONLYDB -", "- ONLYUSER", "(default)"}));
        });
    // Four profiles had the last index 3. With one removed the rest move up, so it is 2 in the
    // store as well as in the list.
    EXPECT_EQ(Store().GetIngresLastIndex(), 2);
}

TEST_F(AIngresLoginDlgTest, TraceLinesWhileTracing)
{
    // Tracing must be on before the dialog is constructed, since the constructor's own lines are
    // the first ones expected.
    m_pApp->ProcessShellCommand({"tarvik", "TRACE"});
    ASSERT_TRUE(m_pApp->IsTraceActive());
    {
        // The block ends the dialog's life before the trace file is read; without it the
        // destructor lines wouldn't be there yet.
        AIngresLoginDlg dialog;
        Run(dialog, [](AIngresLoginDlg&) {});
    }
    ATraceFile* pFile = ATraceFile::GetCurrent();
    ASSERT_NE(pFile, nullptr);
    const std::string trace = tarvik::test::ReadFile(std::string(pFile->GetPath()));
    size_t at = 0;
    for (const char* line : {"AIngresLoginDlg::AIngresLoginDlg -> Start Constructor",
                             "AIngresLoginDlg::AIngresLoginDlg -> End Constructor",
                             "AIngresLoginDlg::OnInitDialog -> Start OnInitDialog",
                             "AIngresLoginDlg::InitializeListbox -> Start InitializeListbox",
                             "AIngresLoginDlg::InitializeListbox -> End InitializeListbox",
                             "AIngresLoginDlg::OnInitDialog -> End OnInitDialog",
                             "AIngresLoginDlg::~AIngresLoginDlg -> Start Destructor",
                             "AIngresLoginDlg::~AIngresLoginDlg -> End Destructor"})
    {
        // Each search starts where the line before was found, so the lines must come in this
        // order, with the list box filled between start and end of OnInitDialog. The assert stops
        // at a missing line, before npos could serve as the next start.
        at = trace.find(line, at);
        ASSERT_NE(at, std::string::npos) << line;
    }
}
