// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of ShellExecute and help: what the desktop is asked to open for URLs, files, missing
// files and other operations, which help page a context id leads to, and the desktop's opener
// getting the address as one argument.
#include "WindowTestSupport.h"

#include "support/TestSupport.h"
#include "ui/CFrameWnd.h"
#include "ui/CWinApp.h"
#include "ui/WinMenu.h"
#include "ui/HtmlHelp.h"
#include "ui/ShellApi.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/ShellTestHooks.h"
#include "ui/UiTestHooks.h"
#include "ui/WinControls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Gives each test an empty list of requests and a hook that answers for the desktop. Requests are
// recorded and can be read with AfxGetShellRequests, while no real program opens. Tests that need
// a refusal or a real opener process replace the hook in their body.
class ShellTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        AfxClearShellRequests();
        // TRUE means that the desktop took the request, so the calls under test report success.
        AfxSetShellHook([](const AFX_SHELL_REQUEST&) { return TRUE; });
    }
    void TearDown() override
    {
        AfxSetShellHook({});
        AfxSetDesktopOpener(nullptr);
        UiTest::TearDown();
    }
};

TEST_F(ShellTest, ShellExecuteHandsFilesAndUrlsToTheDesktop)
{
    const std::string folder = tarvik::test::MakeTempFolder("shell");
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/report file.html", "<p>x</p>"));
    // One call with its outcome. For a success the address and the file are checked, for a failure
    // the exact error code and that nothing was requested.
    struct Case
    {
        const char* id;
        const char* operation;
        std::string file;
        const char* directory;
        INT_PTR expectResult; // > 32: opened
        std::string expectUrl;
    };
    // The 42 stands for any value above 32; the loop tests only the threshold. Local paths become
    // file addresses with blanks written as %20, a relative name is looked up in the given
    // directory, and "Open" shows that the case of the operation does not matter. The last case
    // contains slashes, so taken as one file name it lies in a folder that does not exist: the
    // result is SE_ERR_PNF and no command runs.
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
        // Without clearing, the requests of earlier cases would add up and break the count of one
        // below.
        AfxClearShellRequests();
        // The returned handle is really a number, as in the Windows API: above 32 is success, up
        // to 32 an error code. It is therefore cast to INT_PTR before the comparison.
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
            // strFile keeps the name as the caller gave it, while strUrl holds the resolved
            // address. For the relative case these are "report file.html" and the full file
            // address with %20.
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
    // Replaces the accepting hook of SetUp. The address itself is fine, so the error can come only
    // from the refusal.
    AfxSetShellHook([](const AFX_SHELL_REQUEST&) { return FALSE; });
    const INT_PTR result = reinterpret_cast<INT_PTR>(
        ShellExecute(nullptr, "open", "https://example.org", nullptr, nullptr, SW_SHOW));
    EXPECT_EQ(result, SE_ERR_NOASSOC);
}

// Checks the way from a context id to a page: the file "contexts" beside the help file maps ranges
// of ids to pages, and index.html is the fallback when no usable page is found.
TEST_F(ShellTest, HelpOpensThePageTheContextsFileGivesOrTheContents)
{
    const std::string folder = tarvik::test::MakeTempFolder("help");
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/index.html", "contents"));
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/results.html", "page"));
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/connect.html", "page"));
    // Each line gives the first id, the last id and a page; both ends belong to the range, and
    // blanks or tabs may separate the fields. Id 1368 fits the first range and its own line after
    // it, and the earlier line wins, giving results.html. Lines that do not fit the form must not
    // stop the reading: id 85 is found in the last line, after several of them.
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/contexts", "# first last page\n"
                                                              "1300 1399 results.html\n"
                                                              "1368 1368 connect.html\n"
                                                              "not a range\n"
                                                              "40 40\n"
                                                              "50  50\tmissing.html\n"
                                                              "60 60 ../../etc/passwd\n"
                                                              "70 70 /etc/passwd\n"
                                                              "  80   89   connect.html  \n"));
    // This file is not created. The path serves to find the folder in which the manual's pages
    // lie.
    const std::string chm = folder + "/tarvik.chm";
    const std::string pages = "file://" + folder + "/";
    // The flag html chooses between HtmlHelp and WinHelp. What data means depends on the command:
    // a context id, a pointer to the topic's name, or 0 where the command needs nothing.
    struct Case
    {
        const char* id;
        bool html;
        UINT command;
        DWORD_PTR data;
        std::string expectUrl;
    };
    const char* topicEscape = "../../etc/passwd";
    const char* topic = "connect.html";
    // The cases with a missing page, a page outside the folder or an absolute path end at
    // index.html, so the user still gets the contents instead of an error. The same holds for a
    // topic named by the caller.
    const Case cases[] = {
        {"the first range holding the id wins", true, HH_HELP_CONTEXT, 1368, pages + "results.html"},
        {"the range's last id", true, HH_HELP_CONTEXT, 1399, pages + "results.html"},
        {"a context no range holds", true, HH_HELP_CONTEXT, 77, pages + "index.html"},
        {"a range with blanks around", true, HH_HELP_CONTEXT, 85, pages + "connect.html"},
        {"a line without a page", true, HH_HELP_CONTEXT, 40, pages + "index.html"},
        {"a page that is missing", true, HH_HELP_CONTEXT, 50, pages + "index.html"},
        {"a page outside the folder", true, HH_HELP_CONTEXT, 60, pages + "index.html"},
        {"an absolute page", true, HH_HELP_CONTEXT, 70, pages + "index.html"},
        {"html help contents", true, HH_DISPLAY_TOC, 0, pages + "index.html"},
        {"a named topic", true, HH_DISPLAY_TOPIC, reinterpret_cast<DWORD_PTR>(topic), pages + "connect.html"},
        {"a topic never leaves the help folder", true, HH_DISPLAY_TOPIC,
         reinterpret_cast<DWORD_PTR>(topicEscape), pages + "index.html"},
        {"win help at a context", false, HELP_CONTEXT, 1300, pages + "results.html"},
        {"win help contents", false, HELP_CONTENTS, 0, pages + "index.html"},
    };
    for (const Case& c : cases)
    {
        AfxClearShellRequests();
        // The two calls report success differently: HtmlHelp with a window handle that is not
        // null, WinHelp with a BOOL.
        if (c.html)
            EXPECT_NE(HtmlHelp(nullptr, chm.c_str(), c.command, c.data), nullptr) << c.id;
        else
            EXPECT_TRUE(WinHelp(nullptr, chm.c_str(), c.command, c.data)) << c.id;
        const auto requests = AfxGetShellRequests();
        // Exactly one request also means that a fallback to the contents does not first ask for
        // the page that was rejected.
        ASSERT_EQ(requests.size(), 1u) << c.id;
        EXPECT_EQ(std::string(requests[0].strUrl), c.expectUrl) << c.id;
        EXPECT_EQ(requests[0].nCommand, c.command) << c.id;
    }
    // Without a manual the help file itself goes to the desktop; without a file nothing does.
    const std::string other = tarvik::test::MakeTempFolder("nomanual");
    // The folder is empty, and other.hlp is not written either: WinHelp passes its address on and
    // reports success, where ShellExecute answers SE_ERR_FNF for a missing file.
    AfxClearShellRequests();
    EXPECT_TRUE(WinHelp(nullptr, (other + "/other.hlp").c_str(), HELP_CONTEXT, 5));
    EXPECT_EQ(std::string(AfxGetShellRequests().at(0).strUrl), "file://" + other + "/other.hlp");
    EXPECT_FALSE(WinHelp(nullptr, "", HELP_CONTEXT, 5));
    EXPECT_EQ(HtmlHelp(nullptr, nullptr, HH_HELP_CONTEXT, 5), nullptr);
}

// Goes through the application object, which supplies its own help file path; the caller passes
// just the context id.
TEST_F(ShellTest, TheApplicationShowsItsHelpFileAtAContext)
{
    const std::string folder = tarvik::test::MakeTempFolder("apphelp");
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/index.html", "contents"));
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/ten.html", "page"));
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/contexts", "10 10 ten.html\n"));
    CWinApp app("HelpTest");
    // The path is a heap string held by the application object. The old one is released with free
    // and the new one made with strdup, so that it can be released the same way. A string literal
    // or memory from new must not be put here.
    free(const_cast<char*>(app.m_pszHelpFilePath));
    app.m_pszHelpFilePath = strdup((folder + "/tarvik.chm").c_str());
    app.HtmlHelp(10);
    app.WinHelp(10);
    // Both calls are read back together, in the order they were made: HtmlHelp first, then
    // WinHelp.
    const auto requests = AfxGetShellRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].strSource, "HtmlHelp");
    EXPECT_EQ(requests[0].dwData, 10u);
    EXPECT_EQ(std::string(requests[0].strUrl), "file://" + folder + "/ten.html");
    EXPECT_EQ(requests[1].strSource, "WinHelp");
}

namespace
{
// The arguments the stand-in opener wrote into the pipe, each ended by a NUL; waits for it.
std::vector<std::string> readArguments(const std::string& fifo)
{
    const int fd = ::open(fifo.c_str(), O_RDONLY); // returns once the opener opened it to write
    std::string bytes;
    char buffer[4096];
    // Reads until read returns 0, which a pipe does once its writers have closed it, so the output
    // is complete however it was split. The check of fd skips the loop when the open failed, and
    // the result is then empty.
    for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<size_t>(n));
    if (fd >= 0)
        ::close(fd);
    std::vector<std::string> arguments;
    // Cuts the bytes at each NUL: "a\0b\0" gives "a" and "b". A rest without a closing NUL is
    // dropped. Since a NUL cannot occur inside an argument, blanks and line breaks in one do not
    // confuse the split.
    for (size_t from = 0, end; (end = bytes.find('\0', from)) != std::string::npos; from = end + 1)
        arguments.push_back(bytes.substr(from, end - from));
    return arguments;
}
} // namespace

// Runs a real child process in place of the desktop's opener and compares the arguments it
// received with the recorded address. Had a shell handled the address on the way, it would arrive
// split, expanded or not at all.
TEST_F(ShellTest, TheDesktopOpenerGetsTheAddressAsItsOneArgumentWithoutAShell)
{
    // A stand-in for xdg-open that writes its arguments into a pipe the test reads.
    const std::string opener = tarvik::test::MakeTempFolder("opener");
    const std::string fifo = opener + "/arguments";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // printf repeats its format for each argument, so an address split in two would arrive as two
    // entries. The quoted "$@" keeps the script itself from splitting anything.
    ASSERT_TRUE(
        tarvik::test::WriteFile(opener + "/open", "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" + fifo + "'\n"));
    ASSERT_EQ(::chmod((opener + "/open").c_str(), 0700), 0);
    // An empty hook lets the requests through to the opener set in the next line; the accepting
    // hook from SetUp would keep it from being started.
    AfxSetShellHook({});
    AfxSetDesktopOpener((opener + "/open").c_str());

    // A manual whose folder name a shell would split, expand and run.
    const std::string manual = tarvik::test::MakeTempFolder("help a;b&c $(touch x) 'q' \"d\" `id` |*");
    ASSERT_TRUE(tarvik::test::WriteFile(manual + "/index.html", "contents"));
    const std::string chm = manual + "/tarvik.chm";
    // Holds the same kinds of characters in a web link, where ; & $ ( ) and ' have to reach the
    // opener unchanged.
    const std::string link = "https://example.org/forum?q=a;b&c=$(id)'x'";
    // The open functions turn three kinds of result into a bool: a BOOL, a window handle and a
    // number above 32. expectInUrl is a piece of the address that shows the special characters are
    // still in it.
    struct Case
    {
        const char* id;
        std::function<bool()> open;
        const char* expectInUrl;
    };
    const Case cases[] = {
        {"help", [&] { return WinHelp(nullptr, chm.c_str(), HELP_CONTEXT, 7) != FALSE; },
         "a;b&c%20$(touch%20x)"},
        {"html help", [&] { return HtmlHelp(nullptr, chm.c_str(), HH_DISPLAY_TOC, 0) != nullptr; }, "'q'"},
        {"a link",
         [&]
         {
             return reinterpret_cast<INT_PTR>(
                        ShellExecute(nullptr, "open", link.c_str(), nullptr, nullptr, SW_SHOW)) > 32;
         },
         "q=a;b&c=$(id)'x'"},
    };
    for (const Case& c : cases)
    {
        AfxClearShellRequests();
        // This call has to return while the opener is still running: the script waits at its
        // redirection until someone reads the pipe, and that happens further down in this same
        // thread. Waiting here for the opener to end would hang the test.
        ASSERT_TRUE(c.open()) << c.id;
        const std::string url(AfxGetShellRequests().at(0).strUrl.GetString());
        EXPECT_NE(url.find(c.expectInUrl), std::string::npos) << c.id << ": " << url;
        // The comparison covers the whole list, so a second argument fails as well as a changed
        // one. Reading in each round also lets the script finish before the next case uses the
        // pipe.
        EXPECT_EQ(readArguments(fifo), std::vector<std::string>{url}) << c.id;
    }

    // An opener that cannot be started is a failure.
    AfxSetDesktopOpener((opener + "/none").c_str());
    // There is no such file, so the start itself fails and the caller learns it from the return
    // value. No one reads the pipe here, as no script runs.
    EXPECT_FALSE(WinHelp(nullptr, chm.c_str(), HELP_CONTEXT, 7));
    EXPECT_EQ(
        reinterpret_cast<INT_PTR>(ShellExecute(nullptr, "open", link.c_str(), nullptr, nullptr, SW_SHOW)),
        SE_ERR_NOASSOC);
}

// F1 on a desktop without a program for HTML pages (xdg-open: "no method available") did nothing
// and said nothing: the user is told, with the page's file.
TEST_F(ShellTest, HelpThatCannotBeShownIsReportedWithThePagesFile)
{
    const std::string folder = tarvik::test::MakeTempFolder("opener");
    ASSERT_TRUE(tarvik::test::WriteFile(
        folder + "/xdg-open",
        "#!/bin/sh\necho \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n"));
    ASSERT_EQ(::chmod((folder + "/xdg-open").c_str(), 0700), 0);
    const std::string manual = tarvik::test::MakeTempFolder("manual");
    ASSERT_TRUE(tarvik::test::WriteFile(manual + "/index.html", "contents"));
    const std::string chm = manual + "/tarvik.chm";
    std::vector<std::string> boxes;
    // Collects the text of each message box and answers OK, so no box waits for a user.
    AfxSetMessageBoxHook(
        [&](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            boxes.emplace_back(lpszText);
            return IDOK;
        });
    // Each case sets up one way in which the desktop fails and names the piece of text by which
    // the message explains it.
    struct Case
    {
        const char* id;
        std::function<void()> arrange;
        const char* expectWhy;
    };
    const Case cases[] = {
        {"the desktop has no program for the page",
         [&]
         {
             // Without the hook from SetUp, which accepts everything, the request reaches the
             // script.
             AfxSetShellHook({});
             AfxSetDesktopOpener((folder + "/xdg-open").c_str());
         },
         "found no program for HTML pages"},
        {"the opener cannot be started",
         [&]
         {
             AfxSetShellHook({});
             AfxSetDesktopOpener((folder + "/missing").c_str());
         },
         "could not be started"},
        {"the desktop refuses it", [] { AfxSetShellHook([](const AFX_SHELL_REQUEST&) { return FALSE; }); },
         "could not be started"},
    };
    for (const Case& c : cases)
    {
        // The text from the case before would otherwise end the wait below at once and be checked
        // in place of the new one.
        boxes.clear();
        c.arrange();
        // The result is not checked, since in the first case the opener does start and its failure
        // shows later.
        HtmlHelp(nullptr, chm.c_str(), HH_HELP_CONTEXT, 7);
        // The message may come only after the opener has ended, so events are handled until a box
        // appears. The ASSERT also guards boxes[0] in the lines below.
        ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return !boxes.empty(); }, 10000)) << c.id;
        // The message must name the page as a plain path that the user can open by hand. Context 7
        // has no entry, as this manual has no "contexts" file, so the page is index.html.
        EXPECT_NE(boxes[0].find(manual + "/index.html"), std::string::npos) << c.id << ": " << boxes[0];
        EXPECT_NE(boxes[0].find(c.expectWhy), std::string::npos) << c.id << ": " << boxes[0];
    }
    // The hook refers to the local vector boxes and must be gone before the function returns.
    AfxSetMessageBoxHook({});
}

// Follows the choice of context in a frame: the menu command last highlighted comes before the
// frame's own help id. The ids are shifted by different base values, so a command and a resource
// with the same number lead to different contexts.
TEST_F(ShellTest, AFramesHelpCommandShowsTheHelpOfTheMenuCommandOrOfTheFrame)
{
    CWinApp app("FrameHelpTest");
    free(const_cast<char*>(app.m_pszHelpFilePath));
    // There is no manual at this path. The test looks at the contexts and commands requested, not
    // at the pages.
    app.m_pszHelpFilePath = strdup("/nowhere/tarvik.hlp");
    // Made with new and not deleted here: an MFC frame window deletes itself when its window is
    // destroyed, which DestroyWindow at the end brings about. A frame on the stack would not
    // survive that.
    auto* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(nullptr, "Help", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100)));
    pFrame->m_nIDHelp = 99;
    pFrame->OnHelp();
    // Simulates the highlighting of a menu item: the low word is the command's id, the high word
    // the menu flags. The frame remembers it, so the second OnHelp asks for 32851 although
    // m_nIDHelp is still 99.
    pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(32851, MF_STRING), 0);
    pFrame->OnHelp();
    pFrame->OnHelpFinder();
    const auto requests = AfxGetShellRequests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].dwData, HID_BASE_RESOURCE + 99);
    EXPECT_EQ(requests[1].dwData, HID_BASE_COMMAND + 32851);
    // The finder is told by its command and not by a context, so nCommand is compared here.
    EXPECT_EQ(requests[2].nCommand, static_cast<UINT>(HELP_FINDER));
    pFrame->DestroyWindow();
}

TEST_F(ShellTest, HelpForAControlTakesItsContextIdFromTheTable)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "help", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                nullptr));
    CWnd edit;
    ASSERT_TRUE(edit.Create("EDIT", "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 30), &parent, 501));
    CWnd other;
    ASSERT_TRUE(other.Create("EDIT", "", WS_CHILD | WS_VISIBLE, CRect(10, 50, 200, 70), &parent, 502));
    // Pairs of control id and context id, ended by a pair of zeros. Control 501 has context 7001;
    // the search for 502 runs to the end and yields 0.
    const DWORD table[] = {501, 7001, 0, 0};
    // The window passed is the control itself, whose id is looked up in the table. The last
    // parameter carries the table's address as a number.
    EXPECT_TRUE(WinHelp(edit.GetSafeHwnd(), "/tmp/tarvik.hlp", 0x000C /* HELP_WM_HELP */,
                        reinterpret_cast<ULONG_PTR>(table)));
    // A control without an entry still counts as a success and makes a request, with context 0.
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
        // Notes the id of the control that help was asked for, not that of the window receiving
        // the message.
        helpFor.push_back(pInfo->iCtrlId);
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};
// Without this entry WM_HELP would not reach OnHelpInfo, and the list would stay empty whatever
// was clicked.
BEGIN_MESSAGE_MAP(CHelpParent, CWnd)
ON_WM_HELPINFO()
END_MESSAGE_MAP()
} // namespace

// Clicks the same control three times: before the mode, in it and after it. Only the middle click
// may ask for help.
TEST_F(ShellTest, ContextHelpModeTurnsTheNextClickIntoHelpForTheControl)
{
    CHelpParent parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "help", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                nullptr));
    CWnd edit;
    ASSERT_TRUE(edit.Create("EDIT", "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 30), &parent, 501));
    ASSERT_TRUE(AfxTestClick(&edit, 5, 5));
    // Lets pending events run, so that the checks see what the click has set off.
    AfxPumpTestEvents(1);
    EXPECT_TRUE(parent.helpFor.empty());
    // Sends the system command that the question mark button of a title bar stands for; it
    // switches the mode on for the next click.
    parent.SendMessage(WM_SYSCOMMAND, SC_CONTEXTHELP, 0);
    ASSERT_TRUE(AfxTestClick(&edit, 5, 5));
    AfxPumpTestEvents(1);
    EXPECT_EQ(parent.helpFor, std::vector<int>{501});
    ASSERT_TRUE(AfxTestClick(&edit, 5, 5)); // the mode is over
    AfxPumpTestEvents(1);
    // The count stays at 1 from the second click. A mode that did not end would have added 501
    // again.
    EXPECT_EQ(parent.helpFor.size(), 1u);
}
