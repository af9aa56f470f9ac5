// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit: ODBC data sources of a test's own. Writes odbcinst.ini (the PostgreSQL, MariaDB and
// SQLite ODBC drivers, and the holding driver in front of PostgreSQL's) and odbc.ini into a folder of the
// test and points unixODBC at them through ODBCSYSINI and ODBCINI, so the driver tests never read or change
// the machine's sources.
#pragma once

#include <string>

namespace tarvik::test
{
class OdbcTestSources
{
public:
    // Driver names in odbcinst.ini.
    static constexpr const char* kPostgreSQL = "TarvikPostgreSQL";
    static constexpr const char* kMariaDB = "TarvikMariaDB";
    static constexpr const char* kSQLite = "TarvikSQLite";
    // The PostgreSQL driver behind the holding driver (OdbcHoldDriver.cpp): a statement marked
    // "/*hold*/" waits until SQLCancel breaks it off.
    static constexpr const char* kPostgreSQLHolding = "TarvikPostgreSQLHolding";

    // Writes both files into folder (created when missing) and sets the environment; call before
    // the process makes its first ODBC environment.
    explicit OdbcTestSources(const std::string& folder);

    // Adds a data source; database may be empty (the server's default). bHolding: through the
    // holding driver. nRowsAtATime > 0: the driver reads a result that many rows at a time
    // through a server cursor (UseDeclareFetch), so that an error of a later row comes at the
    // fetch that reaches it; 0: the whole result at the execute.
    void AddPostgreSQL(const std::string& name, const std::string& host, const std::string& port,
                       const std::string& database, bool bHolding = false, int nRowsAtATime = 0);
    void AddMariaDB(const std::string& name, const std::string& host, const std::string& port,
                    const std::string& database);
    // A SQLite database file; the name "DEFAULT" makes it the source an empty name reaches.
    void AddSQLite(const std::string& name, const std::string& file);

    const std::string& Folder() const { return m_folder; }
    // The statements the holding driver has held in this process so far (0 before it is loaded).
    static int HeldStatements();

private:
    void Add(const std::string& section);

    std::string m_folder;
    std::string m_sources; // odbc.ini as written so far
};
} // namespace tarvik::test
