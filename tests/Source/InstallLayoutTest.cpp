// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the installation layout: `cmake --install` of this build into a fresh prefix, the
// installed program started from there (its libraries and share/tarvik found from its own path),
// and a settings folder that never records the source tree.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
std::string MakeFolder(const char* name)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tarvik-" + name + "-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data()))
        return std::string();
    return buffer.data();
}

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

struct Outcome
{
    int status = -1; // waitpid status
    std::string output;
};

// Runs the program with its output in a file. environment: NAME=value entries added to (or
// replacing) the test's own; LD_LIBRARY_PATH is always dropped so that only the RUNPATH counts.
// bHoldEnd: the child starts with SIGTERM blocked and is sent SIGTERM at once; the signal waits
// until the program unblocks it, which its message loop does when it is ready to end orderly.
Outcome RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                   const fs::path& log, bool bHoldEnd = false)
{
    std::vector<std::string> env;
    for (char** p = environ; *p; ++p)
    {
        const std::string entry = *p;
        const std::string name = entry.substr(0, entry.find('='));
        bool replaced = name == "LD_LIBRARY_PATH";
        for (const std::string& e : environment)
            replaced = replaced || e.substr(0, e.find('=')) == name;
        if (!replaced)
            env.push_back(entry);
    }
    env.insert(env.end(), environment.begin(), environment.end());
    std::vector<char*> argv, envp;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    sigset_t term, old;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    if (bHoldEnd)
        pthread_sigmask(SIG_BLOCK, &term, &old);
    const pid_t pid = ::fork();
    if (pid == 0)
    {
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    if (bHoldEnd)
    {
        pthread_sigmask(SIG_SETMASK, &old, nullptr);
        if (pid > 0)
            ::kill(pid, SIGTERM);
    }
    Outcome outcome;
    if (pid > 0)
        while (::waitpid(pid, &outcome.status, 0) < 0 && errno == EINTR)
        {
        }
    outcome.output = ReadAll(log);
    return outcome;
}

class InstallLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_work = MakeFolder("install");
        ASSERT_FALSE(m_work.empty());
        m_prefix = m_work / "prefix";
        const Outcome install =
            RunProgram({TARVIK_CMAKE_COMMAND, "--install", TARVIK_BUILD_DIR, "--prefix", m_prefix.string()},
                       {}, m_work / "install.log");
        ASSERT_TRUE(WIFEXITED(install.status) && WEXITSTATUS(install.status) == 0) << install.output;
    }
    void TearDown() override
    {
        std::error_code error;
        if (!m_work.empty())
            fs::remove_all(m_work, error);
    }

    // A settings folder of its own for one start.
    fs::path Home(const char* name)
    {
        const fs::path home = m_work / name;
        fs::create_directories(home);
        return home;
    }

    // Every file under the folder that contains the text.
    static std::vector<std::string> FilesContaining(const fs::path& folder, const std::string& text)
    {
        std::vector<std::string> found;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && ReadAll(entry.path()).find(text) != std::string::npos)
                found.push_back(entry.path().string());
        return found;
    }

    fs::path m_work;
    fs::path m_prefix;
};
} // namespace

TEST_F(InstallLayoutTest, InstallsTheProgramItsLibrariesAndItsData)
{
    for (const char* file :
         {"bin/tarvik", "lib/tarvik/libtarvikcore.so", "lib/tarvik/libtarvikui.so",
          "lib/tarvik/libtarvikconnection.so", "lib/tarvik/libtarvikbasic.so",
          "lib/tarvik/libtarvikprogram.so", "lib/tarvik/libsand.so", "lib/tarvik/libdb2gate.so",
          "lib/tarvik/libnorqgate.so", "lib/tarvik/libsybasegate.so", "share/tarvik/preference.xml",
          "share/tarvik/syntax/SYNTAX.XML", "share/tarvik/syntax/definition.dtd",
          "share/applications/tarvik.desktop"})
        EXPECT_TRUE(fs::is_regular_file(m_prefix / file)) << file;
    EXPECT_TRUE(fs::is_directory(m_prefix / "share/tarvik/Resources/strings"));
    EXPECT_FALSE(fs::exists(m_prefix / "share/tarvik/tarvik.desktop"));
}

TEST_F(InstallLayoutTest, TheInstalledProgramStartsFromItsPrefixAndRecordsNoSourcePath)
{
    const fs::path program = m_prefix / "bin/tarvik";
    const fs::path versionHome = Home("home-version");
    const Outcome version = RunProgram({program.string(), "--version"},
                                       {"TARVIK_HOME=" + versionHome.string()}, m_work / "version.log");
    ASSERT_TRUE(WIFEXITED(version.status) && WEXITSTATUS(version.status) == 0) << version.output;
    EXPECT_EQ(version.output.rfind("TarvikSQL ", 0), 0u) << version.output;

    // A whole start: the main window comes up, and the session end takes it down the orderly way.
    const fs::path home = Home("home-start");
    fs::copy_file(m_prefix / "share/tarvik/preference.xml", home / "preference.xml");
    const Outcome start = RunProgram({program.string()},
                                     {"TARVIK_HOME=" + home.string(), "QT_QPA_PLATFORM=offscreen",
                                      "XDG_CONFIG_HOME=" + (m_work / "config").string()},
                                     m_work / "start.log", true);
    ASSERT_TRUE(WIFEXITED(start.status)) << "status " << start.status << "\n" << start.output;
    EXPECT_EQ(WEXITSTATUS(start.status), 0) << start.output;
    const std::string trace = ReadAll(home / "tarvik.log");
    EXPECT_NE(trace.find("ProcessShellCommand -> examine command line"), std::string::npos) << trace;
    EXPECT_NE(trace.find("Tarvik has ended"), std::string::npos) << trace;

    for (const fs::path& folder : {versionHome, home})
        EXPECT_EQ(FilesContaining(folder, TARVIK_SOURCE_DIR), std::vector<std::string>()) << folder;
}
