// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the start: the workbench against what a user would start instead, Debian's DB
// Browser for SQLite and FlameRobin. Each program is started five times, the three in turn, each
// time from a fresh settings folder (HOME and the XDG folders in a new temporary folder) laid out
// as its installation leaves it for a first start: the workbench's as scripts/run makes it,
// FlameRobin's with its empty list of databases (without it FlameRobin shows only a dialog that
// the file is missing). Measured are the time from the start to the main window (the first
// top-level window of the normal type that belongs to no other window: the workbench's MDI frame,
// not its splash screen), the time to the first visible window of any kind (printed for
// comparison), and the resident memory three seconds after the main window, for the peers also
// less the resident pages of their GL libraries (libLLVM, Mesa's swrast/dri drivers and libGL*,
// from /proc/PID/smaps). The rounds run twice: on the machine as it is, then at a load of twice
// its cores (busy processes of the benchmark's own top the running processes up to that count; the
// load is printed). Goals, on the medians: the main window at most 0.5x of both peers at either
// load; the resident memory at most 0.5x of both peers, and at most 0.7x of their memory less GL.
// A peer that is missing is installed through apt first; when that fails it is skipped with a
// message.
// Runs on an X display, by hand:
//   xvfb-run -a -s '-screen 0 1920x1080x24' build/bin/bench_startup [path of the tarvik program]
// Without a path it starts the tarvik beside it (the build tree has the installation's layout).
#include "support/BenchVerdict.h"
#include "support/Interleaved.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cctype>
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
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
const int kRounds = 5;
const double kGoal = 0.5;
const double kLessGlGoal = 0.7;
const int kWindowTimeoutMs = 60000;
const int kSettleMs = 3000;

struct Program
{
    std::string name;    // as the report names it
    std::string package; // Debian package of a peer; empty for the workbench
    std::string path;
    std::vector<double> firstSeconds;    // to the first visible top-level window
    std::vector<double> seconds;         // to the main window
    std::vector<double> loadedSeconds;   // to the main window at twice the cores' load
    std::vector<double> megabytes;       // resident 3 s after the main window
    std::vector<double> lessGlMegabytes; // the same less the resident pages of the GL libraries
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

// Whether a mapped file is one of the GL stack: libLLVM, Mesa's drivers (swrast, the dri folder,
// libgallium) and libGL* (libGL, libGLX, libGLdispatch ...).
bool IsGlLibrary(const std::string& path)
{
    const std::string name = path.substr(path.rfind('/') + 1);
    return name.rfind("libLLVM", 0) == 0 || name.rfind("libGL", 0) == 0 || name.rfind("libgallium", 0) == 0 ||
           name.find("swrast") != std::string::npos || path.find("/dri/") != std::string::npos;
}

// The resident kB of the process's mappings of GL libraries (/proc/PID/smaps), -1 when unreadable.
long GlResidentKb(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps");
    if (!in)
        return -1;
    long kb = 0;
    bool bGl = false;
    std::string line;
    while (std::getline(in, line))
    {
        // A mapping's first line: "<from>-<to> <perms> <offset> <dev> <inode> [path]".
        const size_t dash = line.find('-');
        if (dash != std::string::npos && dash > 0 && std::isxdigit(static_cast<unsigned char>(line[0])) &&
            line.find(' ') > dash)
        {
            const size_t slash = line.find('/');
            bGl = slash != std::string::npos && IsGlLibrary(line.substr(slash));
        }
        else if (bGl && line.rfind("Rss:", 0) == 0)
            kb += std::atol(line.c_str() + 4);
    }
    return kb;
}

// The machine's load as /proc/loadavg gives it (the averages of 1, 5 and 15 minutes, the
// runnable and all processes).
std::string LoadText()
{
    std::ifstream in("/proc/loadavg");
    std::string text;
    std::getline(in, text);
    return text;
}

// The processes running now (procs_running of /proc/stat), this one included.
int RunningProcesses()
{
    std::ifstream in("/proc/stat");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("procs_running ", 0) == 0)
            return std::atoi(line.c_str() + 14);
    return 1;
}

// Busy processes of the benchmark's own that top the running processes up to twice the cores;
// they go with the object (and with the benchmark, should it die).
class BusyLoad
{
public:
    BusyLoad()
    {
        const long cores = ::sysconf(_SC_NPROCESSORS_ONLN);
        const long wanted = 2 * std::max(1L, cores) - (RunningProcesses() - 1);
        for (long i = 0; i < wanted; ++i)
        {
            const pid_t pid = ::fork();
            if (pid == 0)
            {
                ::prctl(PR_SET_PDEATHSIG, SIGKILL);
                for (volatile unsigned long n = 0;; n = n + 1)
                {
                }
            }
            if (pid > 0)
                m_pids.push_back(pid);
        }
        std::printf("load: %ld cores, %zu busy processes added to the %d running; /proc/loadavg %s\n", cores,
                    m_pids.size(), RunningProcesses() - static_cast<int>(m_pids.size()), LoadText().c_str());
    }
    ~BusyLoad()
    {
        for (const pid_t pid : m_pids)
            ::kill(pid, SIGKILL);
        for (const pid_t pid : m_pids)
            ::waitpid(pid, nullptr, 0);
    }
    BusyLoad(const BusyLoad&) = delete;
    BusyLoad& operator=(const BusyLoad&) = delete;

private:
    std::vector<pid_t> m_pids;
};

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

    // Waits until a top-level window of the process is mapped (any kind when bMainOnly is false,
    // else a main window: of the normal type and transient for no other window; *pMain tells
    // whether the one found is a main window, *pTitle its title); false after the time-out or when
    // the process ended.
    bool WaitForWindow(pid_t pid, int timeoutMs, bool bMainOnly, bool* pMain = nullptr,
                       std::string* pTitle = nullptr)
    {
        const Clock::time_point start = Clock::now();
        for (;;)
        {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_pConnection))
            {
                const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                const bool found = mapped && map->event == m_root && !map->override_redirect &&
                                   IsWindowOf(map->window, pid, bMainOnly);
                if (found && pMain)
                    *pMain = IsWindowOf(map->window, pid, true);
                if (found && pTitle)
                    *pTitle = Title(map->window);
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

    // A window of that process (when it tells its process); when asked for, a main window: of the
    // normal type (or none given) and transient for no other window.
    bool IsWindowOf(xcb_window_t window, pid_t pid, bool bMainOnly)
    {
        const std::vector<uint32_t> owner = Property(window, m_pid, XCB_ATOM_CARDINAL);
        if (!owner.empty() && static_cast<pid_t>(owner[0]) != pid)
            return false;
        if (!bMainOnly)
            return true;
        const std::vector<uint32_t> types = Property(window, m_type, XCB_ATOM_ATOM);
        const std::vector<uint32_t> transientFor =
            Property(window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW);
        return (types.empty() || types[0] == m_normal) && (transientFor.empty() || transientFor[0] == 0);
    }

    // The window's WM_NAME.
    std::string Title(xcb_window_t window)
    {
        std::string title;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_pConnection,
            xcb_get_property(m_pConnection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
            nullptr);
        if (reply && reply->format == 8)
            title.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                         static_cast<size_t>(xcb_get_property_value_length(reply)));
        std::free(reply);
        return title;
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

// One start from a fresh folder (bLoaded: at the busy load, the time alone is kept); false when no
// main window came.
bool MeasureOnce(Display& display, Program& program, const std::string& share, bool bLoaded)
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
        bool bMain = false;
        std::string title;
        ok = pid > 0 && display.WaitForWindow(pid, kWindowTimeoutMs, false, &bMain, &title);
        const double firstSeconds = ElapsedMs(start) / 1000.0;
        // The main window may follow a splash screen or a dialog.
        ok = ok && (bMain || display.WaitForWindow(pid, kWindowTimeoutMs, true, nullptr, &title));
        if (ok)
        {
            const double mainSeconds = ElapsedMs(start) / 1000.0;
            display.Idle(kSettleMs);
            const long kb = ResidentKb(pid), glKb = GlResidentKb(pid);
            ok = kb > 0 && glKb >= 0;
            if (ok)
            {
                if (bLoaded)
                    program.loadedSeconds.push_back(mainSeconds);
                else
                {
                    program.seconds.push_back(mainSeconds);
                    program.firstSeconds.push_back(firstSeconds);
                    program.megabytes.push_back(kb / 1024.0);
                    program.lessGlMegabytes.push_back((kb - glKb) / 1024.0);
                }
                std::printf(
                    "  %-22s main window \"%s\" %.3f s, first window %.3f s, %.1f MB resident 3 s later "
                    "(GL libraries %.1f MB)\n",
                    program.name.c_str(), title.c_str(), mainSeconds, firstSeconds, kb / 1024.0,
                    glKb / 1024.0);
            }
        }
        else
            std::printf("  %-22s no main window within %d s (see its output in a run of its own)\n",
                        program.name.c_str(), kWindowTimeoutMs / 1000);
        if (pid > 0)
            EndProcess(pid);
    }
    std::fflush(stdout);
    RunCommand({"rm", "-rf", home}, true);
    return ok;
}

// One figure of the workbench against each peer (ours against theirs, or against theirsFigures of
// the peers when given), checked in the verdict against dGoal; every peer must have run.
void Check(tarvik::bench::BenchVerdict& verdict, const std::string& what, const char* unit,
           const std::vector<Program>& programs, std::vector<double> Program::*figures, double dGoal,
           std::vector<double> Program::*theirsFigures = nullptr)
{
    if (!theirsFigures)
        theirsFigures = figures;
    const double ours = tarvik::bench::Median(programs[0].*figures);
    std::string text;
    bool met = !(programs[0].*figures).empty();
    char item[160];
    std::snprintf(item, sizeof item, "%s: %s %.3g %s", what.c_str(), programs[0].name.c_str(), ours, unit);
    text = item;
    for (size_t i = 1; i < programs.size(); ++i)
    {
        const double theirs = tarvik::bench::Median(programs[i].*theirsFigures);
        const double ratio = theirs > 0 ? ours / theirs : 0;
        std::snprintf(item, sizeof item, ", %s %.3g %s (%.2fx)", programs[i].name.c_str(), theirs, unit,
                      ratio);
        text += (programs[i].*theirsFigures).empty() ? ", " + programs[i].name + " did not run" : item;
        met = met && !(programs[i].*theirsFigures).empty() && ratio <= dGoal;
    }
    char goal[200];
    std::snprintf(goal, sizeof goal, "%s at most %gx of both peers", what.c_str(), dGoal);
    verdict.Goal(goal, met, "%s", text.c_str());
}
} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_startup");
    if (std::getenv("DISPLAY") == nullptr)
    {
        std::fprintf(stderr,
                     "bench_startup: no X display; run it as\n"
                     "  xvfb-run -a -s '-screen 0 1920x1080x24' %s [tarvik program]\n",
                     argv[0]);
        return verdict.Close();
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
        return verdict.Close();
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
        return verdict.Close();
    }
    std::printf("load at the start: /proc/loadavg %s\n", LoadText().c_str());
    bool failed = false;
    for (int round = 1; round <= kRounds; ++round)
    {
        std::printf("round %d\n", round);
        for (Program& program : programs)
            if (!program.skipped && !MeasureOnce(display, program, share, false))
                failed = true;
    }
    {
        const BusyLoad load;
        for (int round = 1; round <= kRounds; ++round)
        {
            std::printf("round %d at twice the cores' load\n", round);
            for (Program& program : programs)
                if (!program.skipped && !MeasureOnce(display, program, share, true))
                    failed = true;
        }
        std::printf("load at the end of the loaded rounds: /proc/loadavg %s\n", LoadText().c_str());
    }
    if (failed)
        verdict.Failed("every start shows its main window", "a program showed no main window (see above)");
    const std::string medians = " (medians of " + std::to_string(kRounds) + ")";
    Check(verdict, "start to the main window" + medians, "s", programs, &Program::seconds, kGoal);
    Check(verdict, "start to the main window at twice the cores' load" + medians, "s", programs,
          &Program::loadedSeconds, kGoal);
    Check(verdict, "resident memory 3 s after the main window" + medians, "MB", programs, &Program::megabytes,
          kGoal);
    Check(verdict, "resident memory against the peers' less their GL libraries" + medians, "MB", programs,
          &Program::megabytes, kLessGlGoal, &Program::lessGlMegabytes);
    std::printf("start to the first visible window, for comparison: %s %.3f s, %s %.3f s, %s %.3f s\n",
                programs[0].name.c_str(), tarvik::bench::Median(programs[0].firstSeconds),
                programs[1].name.c_str(), tarvik::bench::Median(programs[1].firstSeconds),
                programs[2].name.c_str(), tarvik::bench::Median(programs[2].firstSeconds));
    return verdict.Close();
}
