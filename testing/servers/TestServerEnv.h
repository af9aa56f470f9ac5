// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support: the connection details of a test server that the testing/servers start scripts
// wrote as <folder>/<server>.env (KEY=VALUE lines), the folder named by $TARVIK_TEST_SERVERS.
// Under ctest the server fixtures start the servers and set the variable.
#pragma once

#include <map>
#include <string>

namespace tarvik::test
{
class TestServerEnv
{
public:
    // Reads <$TARVIK_TEST_SERVERS>/<server>.env ("postgresql", "mariadb", "firebird"). On failure
    // Error() says why (the fixture did not run, or the server did not start).
    explicit TestServerEnv(const std::string& server);

    bool IsValid() const { return m_error.empty(); }
    const std::string& Error() const { return m_error; }
    // The value of a key; empty when missing.
    std::string Get(const std::string& key) const;

private:
    std::map<std::string, std::string> m_values;
    std::string m_error;
};
} // namespace tarvik::test
