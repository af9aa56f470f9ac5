// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the AUtil connection helpers: which connect command the start-up connection sends to
// the main frame for each StartupDatabase name.
#include "DBUtilities/AUtil.h"

#include "CMainFrame.h"
#include "Registry/APreferenceStore.h"
#include "platform/ui/WindowTestSupport.h"
#include "support/TestSupport.h"

#include "ui/CResourceManager.h"
#include "ui/CWinApp.h"
#include "ui/MessageBoxTestHooks.h"

#include "Source/MainFrameTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A main frame that records the commands that reach it.
class CommandRecordingFrame : public CMainFrame
{
public:
    explicit CommandRecordingFrame(const CString& strXMLPath) : CMainFrame(strXMLPath) {}
    std::vector<UINT> commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // Noted before the base class handles the command. The low word is the command's number;
        // the high word holds the notification code and is cut off.
        commands.push_back(LOWORD(wParam));
        return CMainFrame::OnCommand(wParam, lParam);
    }
};

// Puts a recording frame in the place of the program's main window, which is where the start-up
// connection sends its command.
class AUtilConnectionsTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        const std::string folder = tarvik::test::SettingsFolder();
        m_pFrame = new CommandRecordingFrame(folder.c_str());
        ASSERT_TRUE(m_pFrame->LoadFrame(99, WS_OVERLAPPEDWINDOW));
        app.m_pMainWnd = m_pFrame;
    }
    void TearDown() override
    {
        // Cleared first, so that the application does not keep a pointer to a frame that is about
        // to delete itself.
        app.m_pMainWnd = nullptr;
        if (m_pFrame->GetSafeHwnd())
            m_pFrame->DestroyWindow(); // the frame deletes itself
        StartedProgramTest::TearDown();
    }
    // The commands one start-up connection sends with these preferences.
    std::vector<UINT> Run(const char* pszConnect, const char* pszDatabase, int nFlag = 1)
    {
        // A reference into the frame's own store: the values set here are the ones
        // OpenStartupConnection finds.
        APreferenceSettings& settings = m_pFrame->GetPreferenceStore()->GetSettings();
        settings.m_sConnectAtStartup = pszConnect;
        settings.m_sStartupDatabase = pszDatabase;
        // Emptied for each run, so that commands of an earlier case are not counted again.
        m_pFrame->commands.clear();
        AUtil().OpenStartupConnection(nFlag);
        // Read directly after the call, so the command must be sent and not posted; a posted one
        // would still wait in the queue.
        return m_pFrame->commands;
    }

    CWinApp app{"TarvikTest"};
    CommandRecordingFrame* m_pFrame = nullptr;
};
} // namespace

TEST_F(AUtilConnectionsTest, EachServerKindNameSendsItsConnectCommand)
{
    const struct
    {
        const char* name;
        UINT nID;
    } cases[] = {
        {"Oracle", 32787},
        {"MySql", 32826},
        {"Interbase", 32898},
        {"Birdstep(Velocis)", 32892},
        {"PostgreSQL", 32983},
        {"MSSQLServer", 33007},
        {"DB2", 33008},
        {"Ingres", 33009},
        {"Sand Analytic Server", 33015},
        {"Sand Searchable Archiver", 33016},
        {"NORQ Server", 33018},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Run("1", c.name), std::vector<UINT>{c.nID}) << c.name;
}

TEST_F(AUtilConnectionsTest, NothingIsSentWithoutAMatchOrWhenSwitchedOff)
{
    const struct
    {
        const char* id;
        const char* connect;
        const char* database;
        int nFlag;
        std::vector<UINT> expected;
    } cases[] = {
        {"name in another case", "1", "mysql", 1, {}},
        {"unknown name", "1", "Sybase", 1, {}},
        {"empty name", "1", "", 1, {}},
        {"switched off", "0", "Oracle", 1, {}},
        {"flag 0 connects although switched off", "0", "Oracle", 0, {32787}},
    };
    // Drops boxes recorded before the cases, so that the check at the end covers these runs alone.
    AfxClearMessageBoxRecords();
    for (const auto& c : cases)
        EXPECT_EQ(Run(c.connect, c.database, c.nFlag), c.expected) << c.id;
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty()) << "an unknown name is not reported";
}

TEST_F(AUtilConnectionsTest, WithoutAMainFrameNothingHappens)
{
    // The frame itself lives on and would still record a command; TearDown destroys it through
    // m_pFrame.
    app.m_pMainWnd = nullptr;
    // Flag 0 again, so that the preference switch cannot be what stops the command.
    AUtil().OpenStartupConnection(0);
    EXPECT_TRUE(m_pFrame->commands.empty());
}
