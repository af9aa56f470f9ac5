// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the single-instance guard: the first start registers its window class, a later start
// (in this process or in another) hands its words to the first and ends, the first comes to the
// front and gets them, a start after the first ended is first again, and a class name taken by
// another class ends the start with the error box.
#include "ASingleInstanceGuard.h"

#include "platform/ui/WindowTestSupport.h"
#include "support/TestSupport.h"

#include "core/SettingsFolder.h"
#include "ui/CResourceManager.h"
#include "ui/MessageBoxTestHooks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Each test calls Create(99) on guards and checks the result: 1 for a start that is first, 0 for
// one that has to end. What a later start hands over reaches the test process through
// recordCommandLine, which stores it in g_handedOver; a test pumps events until its count rises
// and then compares the contents. Handler, record, resource folders and window class are shared by
// the whole process, so the fixture resets them around each test. ChildLaterStart plays the second
// process and skips itself unless its environment variable is set.
extern char** environ;

namespace
{
// Holds the latest hand-over only. The count tells a hand-over without words from none at all, and
// a repeated one from a single one.
struct HandedOver
{
    int count = 0;
    CString folder;
    std::vector<CString> words;
};
HandedOver g_handedOver;

void recordCommandLine(const CString& strFolder, const CStringArray& words)
{
    ++g_handedOver.count;
    g_handedOver.folder = strFolder;
    g_handedOver.words.clear();
    for (int i = 0; i < words.GetSize(); ++i)
        g_handedOver.words.push_back(words[i]);
}

// Empty when getcwd fails, for instance when the path and its final null do not fit into 4096
// bytes.
CString currentFolder()
{
    char buffer[4096];
    return getcwd(buffer, sizeof buffer) ? CString(buffer) : CString();
}

class ASingleInstanceGuardTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        CResourceManager::Instance().RemoveAllFolders();
        ASSERT_TRUE(AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR));
        // Emptied before the handler is installed, so a count above 0 stems from the running test.
        g_handedOver = HandedOver();
        ASingleInstanceGuard::SetCommandLineHandler(recordCommandLine);
        AfxClearMessageBoxRecords();
    }
    void TearDown() override
    {
        ASingleInstanceGuard::SetCommandLineHandler(nullptr);
        // Also removes the class that ClassNameTakenByAnotherClassEndsTheStart registers itself;
        // left behind, it would make a later Create(99) in this process return 0.
        UnregisterClass("TarvikSQLClass", nullptr);
        UiTest::TearDown();
        CResourceManager::Instance().RemoveAllFolders();
    }
    // Waits on the count and not on the words, so a hand-over of an empty word list is noticed
    // too.
    static bool waitForHandOver()
    {
        return AfxPumpTestEventsUntil([] { return g_handedOver.count > 0; }, INFINITE);
    }
};
} // namespace

TEST_F(ASingleInstanceGuardTest, FirstStartRegistersTheClassNamedAfterItsResource)
{
    ASingleInstanceGuard guard;
    EXPECT_EQ(guard.GetName(), "");
    ASSERT_EQ(guard.Create(99), 1);
    EXPECT_EQ(guard.GetName(), "TarvikSQLClass");
    WNDCLASS wc = {};
    ASSERT_TRUE(GetClassInfo(nullptr, "TarvikSQLClass", &wc));
    EXPECT_EQ(wc.style, static_cast<UINT>(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS));
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
}

TEST_F(ASingleInstanceGuardTest, LaterStartHandsOverItsWordsAndTheFirstComesToTheFront)
{
    ASingleInstanceGuard first;
    ASSERT_EQ(first.Create(99), 1);
    CWnd mainWnd;
    ASSERT_TRUE(mainWnd.CreateEx(0, AfxRegisterWndClass(0), "TarvikSQL - [Query1]", WS_OVERLAPPEDWINDOW,
                                 CRect(10, 10, 400, 300), nullptr, 0));
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, AfxRegisterWndClass(0), "Another program", WS_OVERLAPPEDWINDOW,
                               CRect(20, 20, 300, 200), nullptr, 0));
    // Minimized, and checked to be so after pumping; otherwise the final IsIconic check could pass
    // without the hand-over having restored the window.
    mainWnd.ShowWindow(SW_SHOWMINIMIZED);
    other.ShowWindow(SW_SHOW);
    AfxPumpTestEvents(20);
    ASSERT_TRUE(mainWnd.IsIconic());

    // Words are data: blanks, empty words, quotes, non-ASCII text and shell characters pass as
    // they are.
    const std::vector<CString> words = {"OPEN",       "/data/my file.sql", "",
                                        "\"quoted\"", "Grüße.ALL",         "$(rm -rf x);"};
    CStringArray commandLine;
    for (const CString& word : words)
        commandLine.Add(word);
    ASingleInstanceGuard second;
    // Set before Create, because Create is the call that passes the words on.
    second.SetCommandLine(commandLine);
    EXPECT_EQ(second.Create(99), 0);

    ASSERT_TRUE(waitForHandOver());
    // Six words arrive as one hand-over, not as six; the comparison below also covers their order
    // and the empty third word.
    EXPECT_EQ(g_handedOver.count, 1);
    EXPECT_EQ(g_handedOver.words, words);
    EXPECT_EQ(g_handedOver.folder, currentFolder());
    EXPECT_FALSE(mainWnd.IsIconic());
    EXPECT_TRUE(mainWnd.IsWindowVisible());
}

TEST_F(ASingleInstanceGuardTest, StartAfterTheFirstEndedIsFirstAgain)
{
    {
        // The inner block destroys the first guard before the next one calls Create.
        ASingleInstanceGuard first;
        ASSERT_EQ(first.Create(99), 1);
    }
    ASingleInstanceGuard next;
    EXPECT_EQ(next.Create(99), 1);
    // And it listens: a later start reaches it.
    ASingleInstanceGuard later;
    later.SetCommandLine(CStringArray());
    EXPECT_EQ(later.Create(99), 0);
    ASSERT_TRUE(waitForHandOver());
    EXPECT_TRUE(g_handedOver.words.empty());
}

TEST_F(ASingleInstanceGuardTest, ClassNameTakenByAnotherClassEndsTheStart)
{
    WNDCLASS foreign = {};
    foreign.lpfnWndProc = DefWindowProc;
    foreign.lpszClassName = "TarvikSQLClass";
    ASSERT_NE(RegisterClass(&foreign), 0);
    ASingleInstanceGuard guard;
    EXPECT_EQ(guard.Create(99), 0);
    // A later start gets 0 as well; the single error box is what tells this case apart.
    const std::vector<AFX_MESSAGEBOX_RECORD> boxes = AfxGetMessageBoxRecords();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].strText, "Failed to register window class!");
    EXPECT_EQ(boxes[0].nType & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
}

// The later start of LaterStartInAnotherProcessHandsOverItsWords: runs only in the process that
// test starts, with its settings folder in TARVIK_TEST_FIRST_HOME; passes (exit code 0) when the
// guard answered 0 (another instance runs).
TEST_F(ASingleInstanceGuardTest, ChildLaterStart)
{
    const char* home = std::getenv("TARVIK_TEST_FIRST_HOME");
    if (!home)
        GTEST_SKIP() << "runs only as the second process of LaterStartInAnotherProcessHandsOverItsWords";
    // Must come before Create, so that this process works with the same settings folder as the one
    // that started it.
    setenv("TARVIK_HOME", home, 1);
    CStringArray words;
    words.Add("OPEN");
    words.Add("project.ALL");
    ASingleInstanceGuard guard;
    guard.SetCommandLine(words);
    EXPECT_EQ(guard.Create(99), 0);
}

TEST_F(ASingleInstanceGuardTest, LaterStartInAnotherProcessHandsOverItsWords)
{
    ASingleInstanceGuard first;
    ASSERT_EQ(first.Create(99), 1);

    const std::string self = tarvik::test::SelfPath();
    std::string filter = "--gtest_filter=ASingleInstanceGuardTest.ChildLaterStart";
    char* argv[] = {const_cast<char*>(self.c_str()), filter.data(), nullptr};
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    env.push_back(std::string("TARVIK_TEST_FIRST_HOME=") + static_cast<LPCTSTR>(AfxGetSettingsFolder()));
    std::vector<char*> envp;
    // Pointers are taken only once env is complete: a further push_back could move the strings and
    // leave them dangling.
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    // Returns an error number directly, with 0 for success. The strings behind argv and envp have
    // to live until this call.
    const int spawned = posix_spawn(&child, self.c_str(), &quiet, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    ASSERT_EQ(spawned, 0);

    int status = -1;
    // The order matters: waitpid is asked only after a hand-over. With WNOHANG it gives 0 while
    // the child runs and the child's id once it has ended, which also reaps it and fills status.
    // Events are pumped meanwhile, so the first instance can receive the words.
    const bool ended = AfxPumpTestEventsUntil(
        [&] { return g_handedOver.count > 0 && waitpid(child, &status, WNOHANG) == child; }, INFINITE);
    if (!ended)
    {
        kill(child, SIGKILL);
        // Reaps the killed child, so no zombie process stays behind.
        waitpid(child, nullptr, 0);
        FAIL() << "the later start did not hand over its words and end";
    }
    // A skipped child would exit with 0 too; the hand-over awaited above rules that out.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the later start was not told to end";
    EXPECT_EQ(g_handedOver.words, (std::vector<CString>{"OPEN", "project.ALL"}));
}
