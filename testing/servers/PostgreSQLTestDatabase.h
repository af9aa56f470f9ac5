// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support: a database of its own for one test case on the run's PostgreSQL test server,
// owned by a role of its own without superuser rights (Owner()), both created when the object is
// made and dropped when it goes. Works over libpq directly, apart
// from the code under test, and reads back what the server logged for this database.
#pragma once

#include <string>
#include <vector>

struct pg_conn;

namespace tarvik::test
{
class PostgreSQLTestDatabase
{
public:
    // Creates the database in the given encoding (a single-byte one gets the C locale); on
    // failure Error() says why and the object is not usable.
    explicit PostgreSQLTestDatabase(const std::string& encoding = "UTF8");
    ~PostgreSQLTestDatabase();

    bool IsValid() const { return m_error.empty(); }
    const std::string& Error() const { return m_error; }

    const std::string& Host() const { return m_host; }
    const std::string& Port() const { return m_port; }
    const std::string& User() const { return m_user; }
    const std::string& Name() const { return m_name; }
    // The role that owns the database: it logs in, is no superuser and owns nothing else.
    const std::string& Owner() const { return m_owner; }

    // Runs SQL on the test database over a connection of its own; false (and Error()) on failure.
    bool Exec(const std::string& sql);
    // The first column of the first row of a query, "" when none; over the same connection.
    std::string Query(const std::string& sql);
    // Runs SQL on the test database as the owner role, over a connection of that role made for it.
    bool ExecAsOwner(const std::string& sql);

    // Every statement the server logged for this database so far, in order, as sent (statements
    // of several lines joined with '\n'). The server logs a statement before it runs it.
    std::vector<std::string> LoggedStatements() const;
    // The statements logged after the first `skip` ones.
    std::vector<std::string> LoggedStatementsSince(size_t skip) const;

    PostgreSQLTestDatabase(const PostgreSQLTestDatabase&) = delete;
    PostgreSQLTestDatabase& operator=(const PostgreSQLTestDatabase&) = delete;

private:
    pg_conn* Connect(const std::string& database, const std::string& user = std::string());

    std::string m_host, m_port, m_user, m_name, m_owner, m_log;
    std::string m_error;
    pg_conn* m_pConn = nullptr;
};
} // namespace tarvik::test
