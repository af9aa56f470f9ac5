// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support: the connection details of a test server that the testing/servers start scripts
// wrote as <folder>/<server>.env (KEY=VALUE lines). The folder is $TARVIK_TEST_SERVERS when set
// (with-test-servers); under ctest it is the running ctest process's own folder below
// $TARVIK_TEST_SERVERS_ROOT, where that run's server fixtures wrote the files.
#pragma once

#include <map>
#include <string>

namespace tarvik::test
{
// The folder of the env files of the servers this test may use (see above); empty, with error
// set, when neither variable leads to one.
std::string TestServersFolder(std::string& error);

class TestServerEnv
{
public:
    // Reads <TestServersFolder()>/<server>.env ("postgresql", "mariadb", "firebird", "ftp",
    // "vsftpd"). On failure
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
