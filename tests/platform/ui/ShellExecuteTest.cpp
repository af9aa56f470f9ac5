// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of ShellExecute and help: what the desktop is asked to open for URLs, files, missing
// files and other operations, and which help page a context id leads to.
#include "WindowTestSupport.h"

#include "support/TestSupport.h"
#include "ui/CFrameWnd.h"
#include "ui/CWinApp.h"
#include "ui/WinMenu.h"
#include "ui/HtmlHelp.h"
#include "ui/ShellApi.h"
#include "ui/ShellTestHooks.h"
#include "ui/UiTestHooks.h"
#include "ui/WinControls.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

class ShellTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        AfxClearShellRequests();
        AfxSetShellHook([](const AFX_SHELL_REQUEST&) { return TRUE; });
    }
    void TearDown() override
    {
        AfxSetShellHook({});
        UiTest::TearDown();
    }
};

TEST_F(ShellTest, ShellExecuteHandsFilesAndUrlsToTheDesktop)
{
    const std::string folder = tarvik::test::MakeTempFolder("shell");
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/report file.html", "<p>x</p>"));
    struct Case
    {
        const char* id;
        const char* operation;
        std::string file;
        const char* directory;
        INT_PTR expectResult; // > 32: opened
        std::string expectUrl;
    };
    const Case cases[] = {
        {"a web link", "open", "https://example.org/forum?id=1", nullptr, 42,
         "https://example.org/forum?id=1"},
        {"a mail link, no operation", nullptr, "mailto:dba@example.org", nullptr, 42,
         "mailto:dba@example.org"},
        {"a local file", "open", folder + "/report file.html", nullptr, 42,
         "file://" + folder + "/report%20file.html"},
        {"a file relative to the folder", "Open", "report file.html", folder.c_str(), 42,
         "file://" + folder + "/report%20file.html"},
        {"a folder to explore", "explore", folder, nullptr, 42, "file://" + folder},
        {"a missing file", "open", folder + "/none.txt", nullptr, SE_ERR_FNF, ""},
        {"a missing folder", "open", folder + "/no/none.txt", nullptr, SE_ERR_PNF, ""},
        {"an operation without a handler", "print", folder + "/report file.html", nullptr, SE_ERR_NOASSOC,
         ""},
        {"a command line is only a file name", "open", "sh -c 'touch /tmp/x'", folder.c_str(), SE_ERR_PNF,
         ""},
    };
    for (const Case& c : cases)
    {
        AfxClearShellRequests();
        const HINSTANCE h =
            ShellExecute(nullptr, c.operation, c.file.c_str(), "ignored", c.directory, SW_SHOW);
        const INT_PTR result = reinterpret_cast<INT_PTR>(h);
        if (c.expectResult > 32)
        {
            EXPECT_GT(result, 32) << c.id;
            const auto requests = AfxGetShellRequests();
            ASSERT_EQ(requests.size(), 1u) << c.id;
            EXPECT_EQ(requests[0].strSource, "ShellExecute") << c.id;
            EXPECT_EQ(std::string(requests[0].strUrl), c.expectUrl) << c.id;
            EXPECT_EQ(std::string(requests[0].strFile), c.file) << c.id;
        }
        else
        {
            EXPECT_EQ(result, c.expectResult) << c.id;
            EXPECT_TRUE(AfxGetShellRequests().empty()) << c.id;
        }
    }
}

TEST_F(ShellTest, ShellExecuteFailsWhenTheDesktopCannotOpenIt)
{
    AfxSetShellHook([](const AFX_SHELL_REQUEST&) { return FALSE; });
    const INT_PTR result = reinterpret_cast<INT_PTR>(
        ShellExecute(nullptr, "open", "https://example.org", nullptr, nullptr, SW_SHOW));
    EXPECT_EQ(result, SE_ERR_NOASSOC);
}

TEST_F(ShellTest, HelpOpensThePageOfTheContextIdOrTheContents)
{
    const std::string folder = tarvik::test::MakeTempFolder("help");
    std::filesystem::create_directories(folder + "/tarvik");
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/tarvik/index.html", "contents"));
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/tarvik/1368.html", "page"));
    const std::string chm = folder + "/tarvik.chm";
    const std::string pages = "file://" + folder + "/tarvik/";
    struct Case
    {
        const char* id;
        bool html;
        UINT command;
        DWORD_PTR data;
        std::string expectUrl;
    };
    const char* topicEscape = "../../etc/passwd";
    const Case cases[] = {
        {"html help at a context with a page", true, HH_HELP_CONTEXT, 1368, pages + "1368.html"},
        {"html help at a context without one", true, HH_HELP_CONTEXT, 77, pages + "index.html"},
        {"html help contents", true, HH_DISPLAY_TOC, 0, pages + "index.html"},
        {"a topic never leaves the help folder", true, HH_DISPLAY_TOPIC,
         reinterpret_cast<DWORD_PTR>(topicEscape), pages + "index.html"},
        {"win help at a context", false, HELP_CONTEXT, 1368, pages + "1368.html"},
        {"win help contents", false, HELP_CONTENTS, 0, pages + "index.html"},
    };
    for (const Case& c : cases)
    {
        AfxClearShellRequests();
        if (c.html)
            EXPECT_NE(HtmlHelp(nullptr, chm.c_str(), c.command, c.data), nullptr) << c.id;
        else
            EXPECT_TRUE(WinHelp(nullptr, chm.c_str(), c.command, c.data)) << c.id;
        const auto requests = AfxGetShellRequests();
        ASSERT_EQ(requests.size(), 1u) << c.id;
        EXPECT_EQ(std::string(requests[0].strUrl), c.expectUrl) << c.id;
        EXPECT_EQ(requests[0].nCommand, c.command) << c.id;
    }
    // Without a help folder the help file itself goes to the desktop; without a file nothing does.
    AfxClearShellRequests();
    EXPECT_TRUE(WinHelp(nullptr, (folder + "/other.hlp").c_str(), HELP_CONTEXT, 5));
    EXPECT_EQ(std::string(AfxGetShellRequests().at(0).strUrl), "file://" + folder + "/other.hlp");
    EXPECT_FALSE(WinHelp(nullptr, "", HELP_CONTEXT, 5));
    EXPECT_EQ(HtmlHelp(nullptr, nullptr, HH_HELP_CONTEXT, 5), nullptr);
}

TEST_F(ShellTest, TheApplicationShowsItsHelpFileAtAContext)
{
    const std::string folder = tarvik::test::MakeTempFolder("apphelp");
    std::filesystem::create_directories(folder + "/tarvik");
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/tarvik/10.html", "page"));
    CWinApp app("HelpTest");
    free(const_cast<char*>(app.m_pszHelpFilePath));
    app.m_pszHelpFilePath = strdup((folder + "/tarvik.chm").c_str());
    app.HtmlHelp(10);
    app.WinHelp(10);
    const auto requests = AfxGetShellRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].strSource, "HtmlHelp");
    EXPECT_EQ(requests[0].dwData, 10u);
    EXPECT_EQ(std::string(requests[0].strUrl), "file://" + folder + "/tarvik/10.html");
    EXPECT_EQ(requests[1].strSource, "WinHelp");
}

TEST_F(ShellTest, AFramesHelpCommandShowsTheHelpOfTheMenuCommandOrOfTheFrame)
{
    CWinApp app("FrameHelpTest");
    free(const_cast<char*>(app.m_pszHelpFilePath));
    app.m_pszHelpFilePath = strdup("/nowhere/tarvik.hlp");
    auto* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(nullptr, "Help", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100)));
    pFrame->m_nIDHelp = 99;
    pFrame->OnHelp();
    pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(32851, MF_STRING), 0);
    pFrame->OnHelp();
    pFrame->OnHelpFinder();
    const auto requests = AfxGetShellRequests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].dwData, HID_BASE_RESOURCE + 99);
    EXPECT_EQ(requests[1].dwData, HID_BASE_COMMAND + 32851);
    EXPECT_EQ(requests[2].nCommand, static_cast<UINT>(HELP_FINDER));
    pFrame->DestroyWindow();
}

TEST_F(ShellTest, HelpForAControlTakesItsContextIdFromTheTable)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "help", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    CWnd edit;
    ASSERT_TRUE(edit.Create("EDIT", "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 30), &parent, 501));
    CWnd other;
    ASSERT_TRUE(other.Create("EDIT", "", WS_CHILD | WS_VISIBLE, CRect(10, 50, 200, 70), &parent, 502));
    const DWORD table[] = {501, 7001, 0, 0};
    EXPECT_TRUE(WinHelp(edit.GetSafeHwnd(), "/tmp/tarvik.hlp", 0x000C /* HELP_WM_HELP */,
                        reinterpret_cast<ULONG_PTR>(table)));
    EXPECT_TRUE(WinHelp(other.GetSafeHwnd(), "/tmp/tarvik.hlp", 0x000C, reinterpret_cast<ULONG_PTR>(table)));
    const auto requests = AfxGetShellRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].dwData, 7001u);
    EXPECT_EQ(requests[1].dwData, 0u); // not in the table
}

namespace
{
// Records the WM_HELP it gets (from any of its children).
class CHelpParent : public CWnd
{
public:
    std::vector<int> helpFor;

protected:
    afx_msg BOOL OnHelpInfo(HELPINFO* pInfo)
    {
        helpFor.push_back(pInfo->iCtrlId);
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CHelpParent, CWnd)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()
} // namespace

TEST_F(ShellTest, ContextHelpModeTurnsTheNextClickIntoHelpForTheControl)
{
    CHelpParent parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "help", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    CWnd edit;
    ASSERT_TRUE(edit.Create("EDIT", "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 30), &parent, 501));
    ASSERT_TRUE(AfxTestClick(&edit, 5, 5));
    AfxPumpTestEvents(1);
    EXPECT_TRUE(parent.helpFor.empty());
    parent.SendMessage(WM_SYSCOMMAND, SC_CONTEXTHELP, 0);
    ASSERT_TRUE(AfxTestClick(&edit, 5, 5));
    AfxPumpTestEvents(1);
    EXPECT_EQ(parent.helpFor, std::vector<int>{501});
    ASSERT_TRUE(AfxTestClick(&edit, 5, 5)); // the mode is over
    AfxPumpTestEvents(1);
    EXPECT_EQ(parent.helpFor.size(), 1u);
}
