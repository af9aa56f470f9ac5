// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support: the test program's own Xvfb and the pointer and keys moved through xdotool (see
// XDisplay.h).
#include "support/XDisplay.h"

#include "ui/SystemMetrics.h"
#include "ui/UiTestHooks.h"
#include "ui/WindowFunctions.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tarvik::test
{
namespace
{
// A screen size no other platform of the tests has: a window made on it shows that the toolkit
// runs on this server.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1000;
// Only a pointer move that never shows takes this long; MovePointer returns as soon as the
// position is right.
constexpr DWORD kSeenTimeoutMs = 30000;

pid_t g_server = 0;
std::string g_display;

// Registered with atexit by UseOwnXServer. The waitpid collects the ended server so that no zombie
// stays, and clearing g_server makes a further call do nothing.
void endServer()
{
    if (g_server > 0)
    {
        ::kill(g_server, SIGTERM);
        ::waitpid(g_server, nullptr, 0);
        g_server = 0;
    }
}

// Runs a program with its arguments (no shell) and waits for it; TRUE when it exited with 0.
// What it prints goes to output when given.
bool runTool(const std::vector<std::string>& args, std::string* output = nullptr)
{
    // The pointers lead into the strings of args, which outlive the spawn call. The list must end
    // with a null pointer.
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    int fds[2] = {-1, -1};
    // O_CLOEXEC keeps both ends out of the tool. Only the copy that adddup2 makes on descriptor 1
    // stays open there, so the output ends when the tool does.
    if (output && ::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    if (output)
        ::posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    pid_t pid = 0;
    const int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    // This process must close its own write end before it reads, or read would never report the
    // end of the output. The output is read before the wait below, since a tool stuck on a full
    // pipe would never exit.
    if (output)
    {
        ::close(fds[1]);
        char buffer[256];
        ssize_t n = 0;
        while (spawned == 0 && (n = ::read(fds[0], buffer, sizeof buffer)) != 0)
        {
            if (n > 0)
                output->append(buffer, static_cast<size_t>(n));
            else if (errno != EINTR)
                break;
        }
        ::close(fds[0]);
    }
    if (spawned != 0)
        return false;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR)
    {
    }
    // A tool ended by a signal counts as failed, as does any exit code but 0.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string firstLine(const std::string& text)
{
    // Without a line feed find returns npos, and substr then gives the whole text.
    return text.substr(0, text.find('\n'));
}
} // namespace

bool UseOwnXServer(std::string& error)
{
    // Later calls keep the server that is already running.
    if (g_server > 0)
        return true;
    // The write end reaches Xvfb as it is; only the read end stays here.
    int fds[2];
    if (::pipe(fds) != 0)
    {
        error = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    // Width, height and colour depth, here "1280x1000x24".
    const std::string screen = std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
    // -terminate: the server ends when its last client, this program, goes, however it ends.
    const std::vector<std::string> args = {"Xvfb",      "-displayfd", std::to_string(fds[1]),
                                           "-screen",   "0",          screen,
                                           "-nolisten", "tcp",        "-terminate"};
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = ::posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0)
    {
        ::close(fds[0]);
        error = "Xvfb could not be started (package xvfb; scripts/install-deps installs it)";
        return false;
    }
    // Xvfb writes the display number it took once it accepts clients.
    std::string number;
    char c = 0;
    ssize_t n = 0;
    // Reads up to the line feed: "99\n" gives "99" and the display ":99". If Xvfb ends without
    // writing, read returns 0, because the write end was closed here above, and number stays
    // empty.
    while ((n = ::read(fds[0], &c, 1)) == 1 && c != '\n')
        number += c;
    ::close(fds[0]);
    if (number.empty())
    {
        ::waitpid(pid, nullptr, 0);
        error = "Xvfb did not start (package xvfb; scripts/install-deps installs it)";
        return false;
    }
    // Set before the toolkit starts, so that the server is also ended at exit when one of the
    // steps below fails.
    g_server = pid;
    std::atexit(endServer);
    // The environment has to be complete before AfxInitUiForTests, since the toolkit chooses its
    // platform and display when it starts.
    g_display = ":" + number;
    ::setenv("DISPLAY", g_display.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    // No desktop session's settings reach the toolkit.
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("XAUTHORITY");
    if (!AfxInitUiForTests())
    {
        error = "the user interface could not start";
        return false;
    }
    // A toolkit that was already running elsewhere ignores the new environment; the unusual screen
    // size gives that away.
    if (::GetSystemMetrics(SM_CXSCREEN) != kScreenWidth || ::GetSystemMetrics(SM_CYSCREEN) != kScreenHeight)
    {
        error = "the toolkit runs on another platform: UseOwnXServer must come before the first window";
        return false;
    }
    return true;
}

bool MovePointer(int x, int y)
{
    if (g_server <= 0 || !runTool({"xdotool", "mousemove", std::to_string(x), std::to_string(y)}))
        return false;
    // xdotool returning does not mean that this program has handled the move. Its events are
    // pumped until GetCursorPos gives exactly the point asked for; on a timeout the result is
    // false.
    return AfxPumpTestEventsUntil(
               [x, y]
               {
                   POINT pt = {};
                   return ::GetCursorPos(&pt) && pt.x == x && pt.y == y;
               },
               kSeenTimeoutMs) != FALSE;
}

bool ClickPointer(int button)
{
    // Unlike MovePointer this does not pump events: a test has to let the program handle the click
    // before it checks the effect.
    return g_server > 0 && runTool({"xdotool", "click", std::to_string(button)});
}

bool PressXKey(const char* keys)
{
    return g_server > 0 && keys && runTool({"xdotool", "key", keys});
}

std::string XWindowTitleAt(int x, int y)
{
    std::string location;
    // Asking moves the pointer for real, so the window at that point also gets its enter and hover
    // events.
    if (!MovePointer(x, y) || !runTool({"xdotool", "getmouselocation", "--shell"}, &location))
        return std::string();
    // The --shell output has one NAME=value a line. The 7 added below skips "WINDOW=", and
    // firstLine cuts the id off at the end of its line.
    const size_t at = location.find("WINDOW=");
    if (at == std::string::npos)
        return std::string();
    std::string title;
    // The result is not checked: when the window has no name to give, title stays empty, which is
    // the answer for "none".
    runTool({"xdotool", "getwindowname", firstLine(location.substr(at + 7))}, &title);
    return firstLine(title);
}

bool XWindowCentre(const std::string& title, int& x, int& y)
{
    std::string geometry;
    // xdotool takes the name as a regular expression. The anchors make it match the whole title,
    // so "Log" does not find "Login". The geometry command then works on the window that the
    // search found.
    if (g_server <= 0 || !runTool({"xdotool", "search", "--onlyvisible", "--limit", "1", "--name",
                                   "^" + title + "$", "getwindowgeometry", "--shell"},
                                  &geometry))
        return false;
    // Finds a value by its whole name at the start of a line, or gives -1. The 2 skips the line
    // feed and the '=': in "\nWIDTH=300" the number starts 1 + 5 + 1 = 7 characters after the
    // match.
    const auto value = [&](const char* name) -> int
    {
        const size_t at = geometry.find(std::string("\n") + name + "=");
        return at == std::string::npos ? -1 : std::atoi(geometry.c_str() + at + std::strlen(name) + 2);
    };
    // Gives the first line a line feed in front too, so that value finds it like the others.
    geometry.insert(0, "\n");
    const int left = value("X");
    const int top = value("Y");
    const int width = value("WIDTH");
    const int height = value("HEIGHT");
    // A missing value is -1 and fails here as well; x and y are then left as they were.
    if (left < 0 || top < 0 || width <= 0 || height <= 0)
        return false;
    // Whole-number division: a left edge of 100 and a width of 301 give 250.
    x = left + width / 2;
    y = top + height / 2;
    return true;
}

std::string XFocusWindowTitle()
{
    std::string title;
    // The two commands run as a chain: getwindowname names the window that getwindowfocus found.
    if (g_server <= 0 || !runTool({"xdotool", "getwindowfocus", "getwindowname"}, &title))
        return std::string();
    return firstLine(title);
}
} // namespace tarvik::test
