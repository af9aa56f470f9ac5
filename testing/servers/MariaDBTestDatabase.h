// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support: a database of its own for one test case on the run's MariaDB test server, created
// when the object is made and dropped when it goes, with the accounts the test made through it.
// Works over the MariaDB client library directly, apart from the code under test, and reads back
// the statements the server received from a given session (the general log, written to the table
// mysql.general_log, which the first object of a run switches on).
#pragma once

#include <string>
#include <vector>

struct st_mysql;

namespace tarvik::test
{
class MariaDBTestDatabase
{
public:
    // Creates the database; on failure Error() says why and the object is not usable.
    MariaDBTestDatabase();
    ~MariaDBTestDatabase();

    bool IsValid() const { return m_error.empty(); }
    const std::string& Error() const { return m_error; }

    const std::string& Host() const { return m_host; }
    const std::string& Port() const { return m_port; }
    const std::string& User() const { return m_user; }
    const std::string& Password() const { return m_password; }
    const std::string& Name() const { return m_name; }
    // A name unique to this object for things of the server's own (another database, a user).
    std::string Unique(const std::string& stem) const { return m_name + "_" + stem; }

    // Runs SQL (one statement) over a connection of its own, in the test database; false (and
    // Error()) on failure.
    bool Exec(const std::string& sql);
    // The first column of the first row of a query, "" when none.
    std::string Query(const std::string& sql);
    // Every value of the first column of a query, in row order.
    std::vector<std::string> QueryColumn(const std::string& sql);
    // Creates the account 'user'@'host' (dropped with the object).
    bool CreateAccount(const std::string& user, const std::string& host);
    // A database of the server's own beside the test one (dropped with the object).
    bool CreateDatabase(const std::string& name);
    // Takes the server's named lock (GET_LOCK) on the object's session, held until the object
    // goes: tests of one run that change the same thing of the whole server (the anonymous
    // accounts) take their turns. Waits while another test holds it; false when it was not got.
    bool HoldServerLock(const std::string& name);

    // The statements ("Query" and "Init DB" entries, the database name for the second) the server
    // received from the session with that connection id, in order.
    std::vector<std::string> LoggedStatements(unsigned long nConnectionId) const;
    // The same after the first `skip` ones.
    std::vector<std::string> LoggedStatementsSince(unsigned long nConnectionId, size_t skip) const;

    MariaDBTestDatabase(const MariaDBTestDatabase&) = delete;
    MariaDBTestDatabase& operator=(const MariaDBTestDatabase&) = delete;

private:
    st_mysql* Connect(const char* pszDatabase);
    bool Run(st_mysql* pConn, const std::string& sql);

    std::string m_host, m_port, m_user, m_password, m_name;
    std::string m_error;
    st_mysql* m_pConn = nullptr;
    std::vector<std::string> m_accounts, m_databases;
};
} // namespace tarvik::test
