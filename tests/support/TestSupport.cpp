// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support helpers.
#include "support/TestSupport.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace tarvik::test
{
std::string SettingsFolder()
{
    const char* home = std::getenv("TARVIK_HOME");
    return home ? home : "";
}

std::string MakeTempFolder(const std::string& name)
{
    // The folder sits beside the settings folder, not in it: with TARVIK_HOME=/t/home and the name
    // "x" it is /t/tmp/x.
    std::filesystem::path dir = std::filesystem::path(SettingsFolder()).parent_path() / "tmp" / name;
    // A second call with the same name deletes what the first one left there, so two folders
    // needed at once must have different names.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

std::string SelfPath()
{
    char buf[4096];
    // readlink writes no terminating zero, so the string below takes its length from n.
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

int CurrentThreadId()
{
    return static_cast<int>(::gettid());
}

void WaitUntilThreadBlocks(int threadId)
{
    // The third field of /proc/self/task/<id>/stat is the state: 'S' (or 'D') while the thread
    // sleeps in the kernel; running or runnable it is 'R'.
    const std::string path = "/proc/self/task/" + std::to_string(threadId) + "/stat";
    for (;;)
    {
        std::ifstream in(path);
        std::string stat;
        if (!std::getline(in, stat))
            return; // gone
        // The second field is the thread's name in parentheses, which may itself hold blanks or a
        // ')'. The last ')' ends it: in "12 (a) b) S 1" the state is two characters further on.
        const size_t close = stat.rfind(')');
        if (close == std::string::npos || close + 2 >= stat.size())
            return;
        const char state = stat[close + 2];
        if (state == 'S' || state == 'D')
            return;
        // An ended thread will not block any more, so waiting on would loop forever.
        if (state == 'Z' || state == 'X')
            return;
        std::this_thread::yield();
    }
}

bool WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out);
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
// With nullptr setlocale only asks. The answer is copied because a later setlocale may overwrite
// the text it points to.
CommaDecimalLocale::CommaDecimalLocale() : m_previous(std::setlocale(LC_NUMERIC, nullptr))
{
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
    {
        if (std::setlocale(LC_NUMERIC, name))
        {
            m_name = name;
            return;
        }
    }
    // No such locale installed: compile a German one into this test case's own folder.
    const std::string folder = MakeTempFolder("locales");
    const std::string command = "localedef -i de_DE -f UTF-8 " + folder + "/de_DE.UTF-8 >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        return;
    // LOCPATH is where glibc looks for locales. It is needed only while setlocale loads the new
    // one, so it is removed again whether or not that worked.
    setenv("LOCPATH", folder.c_str(), 1);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        m_name = "de_DE.UTF-8 (compiled)";
    unsetenv("LOCPATH");
}

CommaDecimalLocale::~CommaDecimalLocale()
{
    std::setlocale(LC_NUMERIC, m_previous.c_str());
}
} // namespace tarvik::test
