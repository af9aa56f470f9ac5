// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support: reading a test server's env file.
#include "TestServerEnv.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace tarvik::test
{
namespace
{
// The fields of /proc/<pid>/stat after the command name: [0] state, [1] parent, [19] start time.
std::vector<std::string> StatFields(long pid, std::string& command)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(in, stat);
    const size_t open = stat.find('(');
    const size_t close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return {};
    command = stat.substr(open + 1, close - open - 1);
    std::istringstream rest(stat.substr(close + 1));
    std::vector<std::string> fields;
    for (std::string field; rest >> field;)
        fields.push_back(field);
    return fields;
}

// "<pid>-<start time>" of the ctest process that runs this test (the nearest ancestor named
// ctest), as the start scripts name the run's folder (ctest_run_id in common.sh); empty when
// ctest does not run it.
std::string CtestRunId()
{
    for (long pid = getppid(); pid > 1;)
    {
        std::string command;
        const std::vector<std::string> fields = StatFields(pid, command);
        if (fields.size() < 20)
            return std::string();
        if (command == "ctest")
            return std::to_string(pid) + "-" + fields[19];
        pid = std::strtol(fields[1].c_str(), nullptr, 10);
    }
    return std::string();
}
} // namespace

std::string TestServersFolder(std::string& error)
{
    if (const char* folder = std::getenv("TARVIK_TEST_SERVERS"); folder && *folder)
        return folder;
    const char* root = std::getenv("TARVIK_TEST_SERVERS_ROOT");
    if (!root || !*root)
    {
        error = "TARVIK_TEST_SERVERS is not set: run the test through ctest (which starts the test servers) "
                "or through testing/servers/with-test-servers";
        return std::string();
    }
    const std::string run = CtestRunId();
    if (run.empty())
    {
        error = "TARVIK_TEST_SERVERS_ROOT is set, but no ctest process runs this test: run it through ctest "
                "or set TARVIK_TEST_SERVERS (testing/servers/with-test-servers)";
        return std::string();
    }
    return std::string(root) + "/run-" + run;
}

TestServerEnv::TestServerEnv(const std::string& server)
{
    std::string error;
    const std::string folder = TestServersFolder(error);
    if (folder.empty())
    {
        m_error = error;
        return;
    }
    const std::string path = std::string(folder) + "/" + server + ".env";
    std::ifstream in(path);
    if (!in)
    {
        m_error = "no " + path + ": the " + server + " test server did not start (see the testing." + server +
                  ".start test)";
        return;
    }
    std::string line;
    while (std::getline(in, line))
    {
        const size_t eq = line.find('=');
        if (eq != std::string::npos && eq > 0)
            m_values[line.substr(0, eq)] = line.substr(eq + 1);
    }
}

std::string TestServerEnv::Get(const std::string& key) const
{
    const auto it = m_values.find(key);
    return it == m_values.end() ? std::string() : it->second;
}
} // namespace tarvik::test
