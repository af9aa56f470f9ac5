// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support: reading a test server's env file.
#include "TestServerEnv.h"

#include <cstdlib>
#include <fstream>

namespace tarvik::test
{
TestServerEnv::TestServerEnv(const std::string& server)
{
    const char* folder = std::getenv("TARVIK_TEST_SERVERS");
    if (!folder || !*folder)
    {
        m_error = "TARVIK_TEST_SERVERS is not set: run the test through ctest (which starts the " + server +
                  " test server) or through testing/servers/with-test-servers " + server;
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
