// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Velocis login in the started program, against the stand-in client over the test's
// SQLite file: the profile lines, a chosen line's fields (never the password) and the focus,
// Delete without regard to case, one profile per user and server whatever their case, a refused
// connect, the connection folder's page rules (its choice taken and reset on every path), and
// the trace lines without the password.
#include "VelocisLoginTest.h"

#include "Kernel/AVelocisConnection.h"
#include "Registry/ATraceFile.h"

#include <string>
#include <vector>

namespace
{
using Lines_t = std::vector<std::string>;

class AVelocisLoginDlgTest : public VelocisLoginTest
{
protected:
    void SetUp() override
    {
        VelocisLoginTest::SetUp();
        if (HasFatalFailure())
            return;
        // Both fields empty, a server only, both; the passwords are saved, never shown.
        Store().AppendVelocisConnection("", "", "");
        Store().AppendVelocisConnection("", "secret1", "SRVONLY");
        Store().AppendVelocisConnection("ann", "saved", "VELOCISDB");
    }
    // OK with the texts; the dialog's result.
    INT_PTR Login(AVelocisLoginDlg& dialog, const char* pszUser, const char* pszPassword,
                  const char* pszServer)
    {
        return Run(dialog,
                   [&](AVelocisLoginDlg& dlg)
                   {
                       Fill(dlg, pszUser, pszPassword, pszServer);
                       Click(&dlg, IDOK);
                   });
    }
};

class AVelocisLoginDlgEmptyTest : public VelocisLoginTest
{
};
} // namespace

TEST(AVelocisLoginDlgRulesTest, FolderPagesAndProfileLines)
{
    using Source = ALoginDlg::Source;
    const AVelocisLoginDlg dialog;
    const ALoginDlg::Layout& layout = dialog.GetLayout();
    EXPECT_EQ(layout.nTemplate, 8610u);
    EXPECT_EQ(layout.nFolderPage, 3);
    EXPECT_EQ(layout.nImage, 103);
    // The Oracle, MySQL and InterBase pages stop; the Velocis page takes its profile; the others
    // and none take the fields.
    const std::pair<int, Source> pages[] = {{-1, Source::Fields}, {0, Source::Stop},    {1, Source::Stop},
                                            {2, Source::Stop},    {3, Source::Profile}, {4, Source::Fields},
                                            {7, Source::Fields},  {10, Source::Fields}};
    for (const auto& [nPage, source] : pages)
        EXPECT_EQ(ALoginDlg::ChooseSource(layout, nPage, 0), source) << nPage;
}

TEST_F(AVelocisLoginDlgTest, ProfileLinesAndAChosenLinesFieldsNeverThePassword)
{
    AVelocisLoginDlg dialog;
    Run(dialog,
        [&](AVelocisLoginDlg& dlg)
        {
            CString title;
            dlg.GetWindowText(title);
            EXPECT_EQ(title, "Connect to Database (Velocis)");
            EXPECT_EQ(Entries(dlg), (Lines_t{"(default)", "SRVONLY -", "VELOCISDB - ann"}));
            // The first line is chosen: no user, so the focus is in the user field.
            EXPECT_EQ(Text(&dlg, AVelocisLoginDlg::kIdUser), "");
            EXPECT_EQ(Text(&dlg, AVelocisLoginDlg::kIdServer), "");
            EXPECT_EQ(FocusId(), int(AVelocisLoginDlg::kIdUser));
            EXPECT_TRUE(Enabled(&dlg, AVelocisLoginDlg::kIdDelete));
            EXPECT_TRUE(Enabled(&dlg, AVelocisLoginDlg::kIdFolder));
            // A line with a user: user and server filled in, the typed password kept, the focus
            // in the password field.
            dlg.SetDlgItemText(AVelocisLoginDlg::kIdPassword, "typed");
            Select(dlg, 2);
            EXPECT_EQ(Text(&dlg, AVelocisLoginDlg::kIdUser), "ann");
            EXPECT_EQ(Text(&dlg, AVelocisLoginDlg::kIdServer), "VELOCISDB");
            EXPECT_EQ(Text(&dlg, AVelocisLoginDlg::kIdPassword), "typed");
            EXPECT_EQ(FocusId(), int(AVelocisLoginDlg::kIdPassword));
            Select(dlg, 1);
            EXPECT_EQ(Text(&dlg, AVelocisLoginDlg::kIdUser), "");
            EXPECT_EQ(Text(&dlg, AVelocisLoginDlg::kIdServer), "SRVONLY");
            EXPECT_EQ(Text(&dlg, AVelocisLoginDlg::kIdPassword), "typed");
            EXPECT_EQ(FocusId(), int(AVelocisLoginDlg::kIdUser));
            // OK connects with the typed password.
            Select(dlg, 2);
            Click(&dlg, IDOK);
        });
    ASSERT_EQ(dialog.GetConnection() != nullptr, true) << FirstBox();
    EXPECT_EQ(dialog.GetUser(), "ann");
    EXPECT_EQ(dialog.GetPassword(), "typed");
    EXPECT_EQ(dialog.GetServer(), "VELOCISDB");
    EXPECT_EQ(standIn.Calls("SQLConnect"), std::vector<CString>{"SQLConnect VELOCISDB ann"});
    // The saved profile keeps its password.
    EXPECT_EQ(*Store().GetVelocisPassword(2), "saved");
    delete dialog.TakeConnection();
}

TEST_F(AVelocisLoginDlgEmptyTest, WithoutProfilesTheButtonsAreOffAndTheServerIsTypedInCapitals)
{
    AVelocisLoginDlg dialog;
    const INT_PTR nResult =
        Run(dialog,
            [&](AVelocisLoginDlg& dlg)
            {
                EXPECT_EQ(dlg.GetProfileList().GetCount(), 0);
                EXPECT_FALSE(Enabled(&dlg, AVelocisLoginDlg::kIdDelete));
                EXPECT_FALSE(Enabled(&dlg, AVelocisLoginDlg::kIdFolder));
                for (UINT nID :
                     {AVelocisLoginDlg::kIdUser, AVelocisLoginDlg::kIdPassword, AVelocisLoginDlg::kIdServer})
                    EXPECT_EQ(Text(&dlg, nID), "") << nID;
                EXPECT_EQ(FocusId(), int(AVelocisLoginDlg::kIdUser));
                dlg.SetDlgItemText(AVelocisLoginDlg::kIdUser, "ann");
                dlg.SetDlgItemText(AVelocisLoginDlg::kIdPassword, "pw");
                dlg.GetDlgItem(AVelocisLoginDlg::kIdServer)->SetFocus();
                EXPECT_TRUE(AfxTestTypeText(dlg.GetDlgItem(AVelocisLoginDlg::kIdServer), "velocisdb"));
                EXPECT_EQ(Text(&dlg, AVelocisLoginDlg::kIdServer), "VELOCISDB");
                Click(&dlg, IDOK);
            });
    ASSERT_EQ(nResult, IDOK) << FirstBox();
    EXPECT_TRUE(dialog.IsConnected());
    auto* pConnection = dynamic_cast<AVelocisConnection*>(dialog.GetConnection());
    ASSERT_NE(pConnection, nullptr);
    EXPECT_TRUE(pConnection->isConnected());
    EXPECT_EQ(*pConnection->GetLibraryPath(), VelocisStandInLink::LibraryPath());
    EXPECT_EQ(standIn.Calls("SQLConnect"), std::vector<CString>{"SQLConnect VELOCISDB ann"});
    ASSERT_EQ(Store().GetVelocisLastIndex(), 0);
    EXPECT_EQ(*Store().GetVelocisUser(0), "ann");
    EXPECT_EQ(*Store().GetVelocisServer(0), "VELOCISDB");
    delete dialog.TakeConnection();
}

TEST_F(AVelocisLoginDlgEmptyTest, OneProfilePerUserAndServerWhateverTheirCase)
{
    // An empty server reaches the default database; the profile keeps it empty.
    for (const char* pszUser : {"Ann", "ANN"})
    {
        AVelocisLoginDlg dialog;
        ASSERT_EQ(Run(dialog,
                      [&](AVelocisLoginDlg& dlg)
                      {
                          Fill(dlg, pszUser, pszUser, "");
                          Click(&dlg, IDOK);
                      }),
                  IDOK)
            << FirstBox();
        EXPECT_EQ(dialog.GetServer(), "");
        delete dialog.TakeConnection();
    }
    ASSERT_EQ(Store().GetVelocisLastIndex(), 0);
    EXPECT_EQ(*Store().GetVelocisUser(0), "Ann");
    EXPECT_EQ(*Store().GetVelocisPassword(0), "Ann");
    EXPECT_EQ(*Store().GetVelocisServer(0), "");
}

TEST_F(AVelocisLoginDlgEmptyTest, ARefusedConnectShowsTheClientsRecordAndKeepsTheDialogOpen)
{
    ASSERT_TRUE(standIn.LoadScript("fail connect 1045 Access denied for ann"));
    AVelocisLoginDlg dialog;
    Run(dialog,
        [&](AVelocisLoginDlg& dlg)
        {
            Fill(dlg, "ann", "bad", "VELOCISDB");
            Click(&dlg, IDOK);
            EXPECT_TRUE(dlg.ContinueModal());
            EXPECT_EQ(Text(&dlg, AVelocisLoginDlg::kIdServer), "VELOCISDB");
            // A second OK tries again with a new connection.
            ASSERT_TRUE(standIn.LoadScript(""));
            Click(&dlg, IDOK);
        });
    EXPECT_EQ(boxes, std::vector<std::string>{"ERROR(08001, 1045):Access denied for ann \n"});
    EXPECT_EQ(standIn.Calls("SQLConnect").size(), 2u);
    EXPECT_TRUE(dialog.IsConnected());
    ASSERT_EQ(Store().GetVelocisLastIndex(), 0);
    delete dialog.TakeConnection();
}

TEST_F(AVelocisLoginDlgTest, DeleteRemovesTheProfileTheFieldsNameWhateverTheirCase)
{
    AVelocisLoginDlg dialog;
    Run(dialog,
        [&](AVelocisLoginDlg& dlg)
        {
            dlg.SetDlgItemText(AVelocisLoginDlg::kIdUser, "ANN");
            dlg.SetDlgItemText(AVelocisLoginDlg::kIdServer, "velocisdb");
            Click(&dlg, AVelocisLoginDlg::kIdDelete);
            EXPECT_EQ(Entries(dlg), (Lines_t{"(default)", "SRVONLY -"}));
            // Texts that name no profile: the list is listed again as it was.
            Fill(dlg, "nobody", "", "NOWHERE");
            Click(&dlg, AVelocisLoginDlg::kIdDelete);
            EXPECT_EQ(Entries(dlg), (Lines_t{"(default)", "SRVONLY -"}));
        });
    EXPECT_EQ(Store().GetVelocisLastIndex(), 1);
}

TEST_F(AVelocisLoginDlgTest, TheFoldersChoiceIsTakenOnEveryPathAndAVelocisProfileConnectsWithItsPassword)
{
    // The Velocis page with a profile: its saved password, not the fields.
    Main()->SetSelectedConnectionFolder(3);
    Main()->SetSelectedConnectionProfile(2);
    AVelocisLoginDlg fromProfile;
    ASSERT_EQ(Login(fromProfile, "other", "typed", "ELSEWHERE"), IDOK) << FirstBox();
    EXPECT_EQ(fromProfile.GetUser(), "ann");
    EXPECT_EQ(fromProfile.GetPassword(), "saved");
    EXPECT_EQ(fromProfile.GetServer(), "VELOCISDB");
    EXPECT_EQ(Main()->GetSelectedConnectionFolder(), -1);
    EXPECT_EQ(Main()->GetSelectedConnectionProfile(), -1);
    delete fromProfile.TakeConnection();

    // Another kind's page: no connect, the dialog stays, and the choice is gone, so the next OK
    // connects with the fields.
    standIn.ClearRecord();
    Main()->SetSelectedConnectionFolder(1);
    Main()->SetSelectedConnectionProfile(0);
    AVelocisLoginDlg stopped;
    Run(stopped,
        [&](AVelocisLoginDlg& dlg)
        {
            Fill(dlg, "bob", "pw", "VELOCISDB");
            Click(&dlg, IDOK);
            EXPECT_TRUE(dlg.ContinueModal());
            EXPECT_TRUE(standIn.Calls("SQLConnect").empty());
            EXPECT_EQ(Main()->GetSelectedConnectionFolder(), -1);
            EXPECT_EQ(Main()->GetSelectedConnectionProfile(), -1);
            Click(&dlg, IDOK);
        });
    EXPECT_TRUE(stopped.IsConnected());
    EXPECT_EQ(standIn.Calls("SQLConnect"), std::vector<CString>{"SQLConnect VELOCISDB bob"});
    delete stopped.TakeConnection();
}

TEST_F(AVelocisLoginDlgTest, TheFoldersButtonOpensTheVelocisPageAndATakenProfileConnectsAtOnce)
{
    AVelocisLoginDlg dialog;
    int nSheets = 0;
    Drive(
        [&](CWnd* pWnd)
        {
            if (auto* pSheet = dynamic_cast<CFolderPropSheet*>(pWnd))
            {
                ++nSheets;
                EXPECT_EQ(pSheet->GetActiveIndex(), int(AVelocisLoginDlg::kFolderPage));
                TakeFolderProfile(*pSheet, 2);
            }
            else if (pWnd == &dialog)
            {
                Fill(dialog, "other", "typed", "ELSEWHERE");
                Click(&dialog, AVelocisLoginDlg::kIdFolder);
                EXPECT_EQ(Text(&dialog, AVelocisLoginDlg::kIdPassword), "typed")
                    << "the saved one is never shown";
            }
        });
    const INT_PTR nResult = dialog.DoModal();
    AfxSetModalLoopHook({});
    EXPECT_EQ(nSheets, 1);
    ASSERT_EQ(nResult, IDOK) << FirstBox();
    EXPECT_EQ(dialog.GetUser(), "ann");
    EXPECT_EQ(dialog.GetPassword(), "saved");
    EXPECT_EQ(dialog.GetServer(), "VELOCISDB");
    EXPECT_EQ(standIn.Calls("SQLConnect"), std::vector<CString>{"SQLConnect VELOCISDB ann"});
    EXPECT_EQ(Main()->GetSelectedConnectionFolder(), -1);
    EXPECT_EQ(Main()->GetSelectedConnectionProfile(), -1);
    delete dialog.TakeConnection();
}

TEST_F(AVelocisLoginDlgTest, TraceLinesWhileTracingWithoutThePassword)
{
    m_pApp->ProcessShellCommand({"tarvik", "TRACE"});
    ASSERT_TRUE(m_pApp->IsTraceActive());
    {
        AVelocisLoginDlg dialog;
        ASSERT_EQ(Run(dialog,
                      [&](AVelocisLoginDlg& dlg)
                      {
                          Click(&dlg, AVelocisLoginDlg::kIdDelete);
                          Fill(dlg, "ann", "Tr4cedNever", "VELOCISDB");
                          Click(&dlg, IDOK);
                      }),
                  IDOK);
        delete dialog.TakeConnection();
    }
    ATraceFile* pFile = ATraceFile::GetCurrent();
    ASSERT_NE(pFile, nullptr);
    const std::string trace = tarvik::test::ReadFile(std::string(pFile->GetPath()));
    size_t at = 0;
    for (const char* line : {"AVelocisLoginDlg::AVelocisLoginDlg -> Start Constructor",
                             "AVelocisLoginDlg::AVelocisLoginDlg -> End Constructor",
                             "AVelocisLoginDlg::OnInitDialog -> Start OnInitDialog",
                             "AVelocisLoginDlg::InitializeListbox -> Start InitializeListbox",
                             "AVelocisLoginDlg::InitializeListbox -> End InitializeListbox",
                             "AVelocisLoginDlg::OnInitDialog -> End OnInitDialog",
                             // Delete lists the profiles again.
                             "AVelocisLoginDlg::InitializeListbox -> Start InitializeListbox",
                             "AVelocisLoginDlg::InitializeListbox -> End InitializeListbox",
                             "AVelocisLoginDlg::~AVelocisLoginDlg -> Start Destructor",
                             "AVelocisLoginDlg::~AVelocisLoginDlg -> End Destructor"})
    {
        at = trace.find(line, at);
        ASSERT_NE(at, std::string::npos) << line;
    }
    EXPECT_EQ(trace.find("Tr4cedNever"), std::string::npos);
}
