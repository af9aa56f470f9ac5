// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the test kit's server lookup: the env folder named outright, the folder of the running
// ctest process below the run root, and the errors that say why no folder is found.
#include "TestServerEnv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

namespace
{
// Sets or removes an environment variable for one test and puts the old value back.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// The command name and start time of a process, from /proc/<pid>/stat.
std::string CommandOf(pid_t pid, std::string* startTime = nullptr)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(in, stat);
    const size_t open = stat.find('(');
    const size_t close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos)
        return std::string();
    if (startTime)
    {
        std::istringstream rest(stat.substr(close + 1));
        std::string field;
        for (int i = 0; i < 20 && rest >> field; ++i)
            *startTime = field;
    }
    return stat.substr(open + 1, close - open - 1);
}
} // namespace

TEST(TestServerEnvTest, FolderNamedOutrightWins)
{
    ScopedEnv folder("TARVIK_TEST_SERVERS", "/somewhere/servers");
    ScopedEnv root("TARVIK_TEST_SERVERS_ROOT", "/elsewhere");
    std::string error;
    EXPECT_EQ(tarvik::test::TestServersFolder(error), "/somewhere/servers");
    EXPECT_EQ(error, "");
}

TEST(TestServerEnvTest, EachCtestRunHasAFolderOfItsOwn)
{
    // Symptom: two test runs at once shared one folder of server env files, so the second run's
    // start stopped the first run's servers and its tests failed or did not run.
    ScopedEnv folder("TARVIK_TEST_SERVERS", nullptr);
    ScopedEnv root("TARVIK_TEST_SERVERS_ROOT", "/build/test-servers");
    std::string error;
    const std::string found = tarvik::test::TestServersFolder(error);
    std::string startTime;
    if (CommandOf(getppid(), &startTime) == "ctest")
    {
        EXPECT_EQ(found, "/build/test-servers/run-" + std::to_string(getppid()) + "-" + startTime);
        EXPECT_EQ(error, "");
    }
    else
    {
        // Run by hand: no run to belong to.
        EXPECT_EQ(found, "");
        EXPECT_NE(error.find("no ctest process"), std::string::npos) << error;
    }
}

TEST(TestServerEnvTest, NeitherVariableSaysHowToRun)
{
    ScopedEnv folder("TARVIK_TEST_SERVERS", nullptr);
    ScopedEnv root("TARVIK_TEST_SERVERS_ROOT", nullptr);
    std::string error;
    EXPECT_EQ(tarvik::test::TestServersFolder(error), "");
    EXPECT_NE(error.find("with-test-servers"), std::string::npos) << error;
    const tarvik::test::TestServerEnv env("postgresql");
    EXPECT_FALSE(env.IsValid());
    EXPECT_EQ(env.Error(), error);
}
