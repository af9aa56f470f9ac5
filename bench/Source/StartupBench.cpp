// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the start: the workbench against what a user would start instead, Debian's DB
// Browser for SQLite and FlameRobin. Each program is started five times, the three in turn, each
// time from a fresh settings folder (HOME and the XDG folders in a new temporary folder) laid out
// as its installation leaves it for a first start: the workbench's as scripts/run makes it,
// FlameRobin's with its empty list of databases (without it FlameRobin shows only a dialog that
// the file is missing). Measured are the time from the start to the first visible top-level window
// (the workbench's is its splash screen), the time to the first one of the normal type, the main
// window (printed for comparison), and the resident memory three seconds after the first window.
// Prints the medians and their ratios against the goals (at most 0.5x of both peers, for the first
// window and for the memory). A peer that is missing is installed through apt first; when that
// fails it is skipped with a message.
// Runs on an X display, by hand:
//   xvfb-run -a -s '-screen 0 1920x1080x24' build/bin/bench_startup [path of the tarvik program]
// Without a path it starts the tarvik beside it (the build tree has the installation's layout).
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
const int kRounds = 5;
const double kGoal = 0.5;
const int kWindowTimeoutMs = 60000;
const int kSettleMs = 3000;

struct Program
{
    std::string name;    // as the report names it
    std::string package; // Debian package of a peer; empty for the workbench
    std::string path;
    std::vector<double> firstSeconds; // to the first visible top-level window
    std::vector<double> seconds;      // to the first one of the normal type, the main window
    std::vector<double> megabytes;
    bool skipped = false;
};

using Clock = std::chrono::steady_clock;

int ElapsedMs(Clock::time_point since)
{
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

std::string Folder(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string OwnFolder()
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return ".";
    buffer[n] = '\0';
    return Folder(buffer);
}

bool IsExecutable(const std::string& path)
{
    return !path.empty() && ::access(path.c_str(), X_OK) == 0;
}

std::string FindInPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::string list = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= list.size())
    {
        const size_t end = std::min(list.find(':', start), list.size());
        const std::string candidate = list.substr(start, end - start) + "/" + name;
        if (IsExecutable(candidate))
            return candidate;
        start = end + 1;
    }
    return std::string();
}

// Runs a command with its arguments (no shell); its exit status, -1 when it could not run.
int RunCommand(const std::vector<std::string>& words, bool quiet)
{
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0)
    {
        if (quiet)
        {
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
        }
        std::vector<char*> argv;
        for (const std::string& word : words)
            argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR)
    {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The peer's program, installed through apt when it is missing; empty when it cannot be had.
std::string FindOrInstallPeer(const std::string& executable, const std::string& package)
{
    std::string path = FindInPath(executable);
    if (!path.empty())
        return path;
    std::printf("bench_startup: %s is missing; installing the package %s\n", executable.c_str(),
                package.c_str());
    std::fflush(stdout);
    std::vector<std::string> install = {"apt-get", "install", "-y", "-qq", "--no-install-recommends",
                                        package};
    if (::geteuid() != 0)
        install.insert(install.begin(), {"sudo", "-n"});
    ::setenv("DEBIAN_FRONTEND", "noninteractive", 1);
    if (RunCommand(install, true) != 0)
    {
        std::vector<std::string> update = {"apt-get", "update", "-qq"};
        if (::geteuid() != 0)
            update.insert(update.begin(), {"sudo", "-n"});
        RunCommand(update, true);
        RunCommand(install, true);
    }
    return FindInPath(executable);
}

bool CopyFile(const std::string& from, const std::string& to, const std::string& placeholder,
              const std::string& value)
{
    std::ifstream in(from, std::ios::binary);
    if (!in)
        return false;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (size_t at = text.find(placeholder); !placeholder.empty() && at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// The workbench's settings folder as scripts/run makes it for a first start: the installation's
// preference.xml (its demo profile names a database that is not made here) and its filters.
bool PrepareTarvikSettings(const std::string& share, const std::string& settings)
{
    if (::mkdir(settings.c_str(), 0700) != 0)
        return false;
    if (!CopyFile(share + "/preference.xml", settings + "/preference.xml", "@TARVIK_DEMO_DATABASE@",
                  settings + "/demo/tarvik-demo.fdb"))
        return false;
    ::chmod((settings + "/preference.xml").c_str(), 0600);
    return RunCommand({"cp", "-r", share + "/filters", settings + "/filters"}, true) == 0;
}

// FlameRobin's folder with its list of registered databases, empty.
bool PrepareFlameRobinSettings(const std::string& home)
{
    const std::string folder = home + "/.flamerobin";
    if (::mkdir(folder.c_str(), 0700) != 0)
        return false;
    std::ofstream out(folder + "/fr_databases.conf", std::ios::binary | std::ios::trunc);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n</root>\n";
    return static_cast<bool>(out);
}

long ResidentKb(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

class Display
{
public:
    Display()
    {
        m_pConnection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_pConnection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_pConnection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_pConnection, m_root, XCB_CW_EVENT_MASK, &mask);
        m_pid = Atom("_NET_WM_PID");
        m_type = Atom("_NET_WM_WINDOW_TYPE");
        m_normal = Atom("_NET_WM_WINDOW_TYPE_NORMAL");
        xcb_flush(m_pConnection);
        m_bValid = true;
    }
    ~Display()
    {
        if (m_pConnection)
            xcb_disconnect(m_pConnection);
    }
    bool IsValid() const { return m_bValid; }

    // A GTK program keeps the GL visuals it probed in the root window's property GDK_VISUALS, so
    // that a later GTK start on the same display skips loading GL (about 55 MB less for
    // FlameRobin). The property is removed before each start: every program meets the display as
    // a first program of a new session does.
    void ForgetCachedVisuals()
    {
        xcb_delete_property(m_pConnection, m_root, Atom("GDK_VISUALS"));
        xcb_flush(m_pConnection);
    }

    // Drops the events that came so far.
    void Drain()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_pConnection))
            std::free(event);
    }

    // Waits until a top-level window of the process is mapped (any type when bNormalOnly is
    // false; *pNormal tells whether it is of the normal type); false after the time-out or when
    // the process ended.
    bool WaitForWindow(pid_t pid, int timeoutMs, bool bNormalOnly, bool* pNormal = nullptr)
    {
        const Clock::time_point start = Clock::now();
        for (;;)
        {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_pConnection))
            {
                const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                const bool found = mapped && map->event == m_root && !map->override_redirect &&
                                   IsWindowOf(map->window, pid, bNormalOnly);
                if (found && pNormal)
                    *pNormal = IsWindowOf(map->window, pid, true);
                std::free(event);
                if (found)
                    return true;
            }
            if (xcb_connection_has_error(m_pConnection) || ::waitpid(pid, nullptr, WNOHANG) == pid)
                return false;
            const int left = timeoutMs - ElapsedMs(start);
            if (left <= 0)
                return false;
            pollfd fd{xcb_get_file_descriptor(m_pConnection), POLLIN, 0};
            ::poll(&fd, 1, std::min(left, 100));
        }
    }

    // Lets the time pass while the events are read.
    void Idle(int ms)
    {
        const Clock::time_point start = Clock::now();
        for (int left = ms; left > 0; left = ms - ElapsedMs(start))
        {
            pollfd fd{xcb_get_file_descriptor(m_pConnection), POLLIN, 0};
            ::poll(&fd, 1, left);
            Drain();
        }
    }

private:
    xcb_atom_t Atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_pConnection, xcb_intern_atom(m_pConnection, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    std::vector<uint32_t> Property(xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
    {
        std::vector<uint32_t> values;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_pConnection, xcb_get_property(m_pConnection, 0, window, property, type, 0, 64), nullptr);
        if (reply && reply->format == 32)
        {
            const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
            values.assign(data, data + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
        return values;
    }

    // A window of that process (when it tells its process), of the normal type (or none given)
    // when asked for.
    bool IsWindowOf(xcb_window_t window, pid_t pid, bool bNormalOnly)
    {
        const std::vector<uint32_t> owner = Property(window, m_pid, XCB_ATOM_CARDINAL);
        if (!owner.empty() && static_cast<pid_t>(owner[0]) != pid)
            return false;
        if (!bNormalOnly)
            return true;
        const std::vector<uint32_t> types = Property(window, m_type, XCB_ATOM_ATOM);
        return types.empty() || types[0] == m_normal;
    }

    xcb_connection_t* m_pConnection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pid = XCB_ATOM_NONE;
    xcb_atom_t m_type = XCB_ATOM_NONE;
    xcb_atom_t m_normal = XCB_ATOM_NONE;
    bool m_bValid = false;
};

void EndProcess(pid_t pid)
{
    // The program was made the leader of a group of its own: helpers it started go with it.
    ::kill(-pid, SIGTERM);
    const Clock::time_point start = Clock::now();
    while (::waitpid(pid, nullptr, WNOHANG) != pid)
    {
        if (ElapsedMs(start) > 10000)
        {
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            break;
        }
        ::usleep(20000);
    }
    ::kill(-pid, SIGKILL);
}

// One start from a fresh folder; false when no window came.
bool MeasureOnce(Display& display, Program& program, const std::string& share)
{
    char folder[] = "/tmp/tarvik-bench-startup-XXXXXX";
    if (::mkdtemp(folder) == nullptr)
        return false;
    const std::string home = folder;
    const std::string settings = home + "/tarvik";
    bool ok = program.package.empty()           ? PrepareTarvikSettings(share, settings)
              : program.package == "flamerobin" ? PrepareFlameRobinSettings(home)
                                                : true;
    if (ok)
    {
        display.ForgetCachedVisuals();
        display.Drain();
        const Clock::time_point start = Clock::now();
        const pid_t pid = ::fork();
        if (pid == 0)
        {
            ::setpgid(0, 0);
            ::setenv("HOME", home.c_str(), 1);
            ::setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
            ::setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
            ::setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
            ::setenv("TARVIK_HOME", settings.c_str(), 1);
            if (::chdir(home.c_str()) != 0)
                ::_exit(127);
            const int log = ::open((home + "/output.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(log, 1);
            ::dup2(log, 2);
            ::execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        bool normal = false;
        ok = pid > 0 && display.WaitForWindow(pid, kWindowTimeoutMs, false, &normal);
        if (ok)
        {
            const double seconds = ElapsedMs(start) / 1000.0;
            // The main window may follow a splash screen or a dialog within the settling time.
            const Clock::time_point settle = Clock::now();
            double mainSeconds = -1;
            if (normal || display.WaitForWindow(pid, kSettleMs, true))
                mainSeconds = ElapsedMs(start) / 1000.0;
            display.Idle(kSettleMs - ElapsedMs(settle));
            const long kb = ResidentKb(pid);
            ok = kb > 0;
            if (ok)
            {
                program.firstSeconds.push_back(seconds);
                program.megabytes.push_back(kb / 1024.0);
                if (mainSeconds >= 0)
                    program.seconds.push_back(mainSeconds);
                char main[32] = "none";
                if (mainSeconds >= 0)
                    std::snprintf(main, sizeof main, "%.3f s", mainSeconds);
                std::printf("  %-22s main window %s, first window %.3f s, %.1f MB resident 3 s later\n",
                            program.name.c_str(), main, seconds, kb / 1024.0);
            }
        }
        else
            std::printf("  %-22s no window within %d s (see its output in a run of its own)\n",
                        program.name.c_str(), kWindowTimeoutMs / 1000);
        if (pid > 0)
            EndProcess(pid);
    }
    std::fflush(stdout);
    RunCommand({"rm", "-rf", home}, true);
    return ok;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One figure of the workbench against each peer; true when every ratio meets the goal. Without
// bGoal the line shows the ratios alone.
bool Report(const char* what, const char* unit, const std::vector<Program>& programs,
            std::vector<double> Program::*figures, bool bGoal)
{
    const double ours = Median(programs[0].*figures);
    std::printf("%s (median of %d): %s %.3g %s", what, kRounds, programs[0].name.c_str(), ours, unit);
    bool met = true;
    int peers = 0;
    for (size_t i = 1; i < programs.size(); ++i)
    {
        if ((programs[i].*figures).empty())
            continue;
        const double theirs = Median(programs[i].*figures);
        const double ratio = ours / theirs;
        std::printf("; %s %.3g %s, ratio %.2fx", programs[i].name.c_str(), theirs, unit, ratio);
        met = met && ratio <= kGoal;
        ++peers;
    }
    met = met && peers == static_cast<int>(programs.size()) - 1 && !(programs[0].*figures).empty();
    if (bGoal)
        std::printf("  (goal <= %.1fx both: %s)", kGoal,
                    peers == 0 ? "no peer ran"
                    : met      ? "met"
                               : "NOT MET");
    std::printf("\n");
    return met;
}
} // namespace

int main(int argc, char** argv)
{
    if (std::getenv("DISPLAY") == nullptr)
    {
        std::fprintf(stderr,
                     "bench_startup: no X display; run it as\n"
                     "  xvfb-run -a -s '-screen 0 1920x1080x24' %s [tarvik program]\n",
                     argv[0]);
        return 2;
    }
    std::vector<Program> programs(3);
    programs[0].name = "TarvikSQL";
    programs[0].path = argc > 1 ? argv[1] : OwnFolder() + "/tarvik";
    programs[1].name = "DB Browser for SQLite";
    programs[1].package = "sqlitebrowser";
    programs[2].name = "FlameRobin";
    programs[2].package = "flamerobin";
    if (!IsExecutable(programs[0].path))
    {
        std::fprintf(stderr, "bench_startup: %s is not a program\n", programs[0].path.c_str());
        return 2;
    }
    // The installation's data folder: <bin>/../share/tarvik.
    const std::string share = Folder(Folder(programs[0].path)) + "/share/tarvik";
    for (size_t i = 1; i < programs.size(); ++i)
    {
        programs[i].path = FindOrInstallPeer(programs[i].package, programs[i].package);
        if (programs[i].path.empty())
        {
            programs[i].skipped = true;
            std::printf(
                "bench_startup: %s (package %s) is not installed and could not be installed: skipped\n",
                programs[i].name.c_str(), programs[i].package.c_str());
        }
    }
    Display display;
    if (!display.IsValid())
    {
        std::fprintf(stderr, "bench_startup: cannot open the X display %s\n", std::getenv("DISPLAY"));
        return 2;
    }
    bool failed = false;
    for (int round = 1; round <= kRounds; ++round)
    {
        std::printf("round %d\n", round);
        for (Program& program : programs)
            if (!program.skipped && !MeasureOnce(display, program, share))
                failed = true;
    }
    const bool timeMet =
        Report("start to the first visible top-level window", "s", programs, &Program::firstSeconds, true);
    Report("start to the main window, for comparison", "s", programs, &Program::seconds, false);
    const bool memoryMet =
        Report("resident memory 3 s after the first window", "MB", programs, &Program::megabytes, true);
    return failed || !timeMet || !memoryMet ? 1 : 0;
}
