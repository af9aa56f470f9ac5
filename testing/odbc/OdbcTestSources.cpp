// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit: the ODBC data sources of a test (see OdbcTestSources.h).
#include "OdbcTestSources.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace tarvik::test
{
namespace
{
void Write(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::trunc);
    out << text;
}
} // namespace

OdbcTestSources::OdbcTestSources(const std::string& folder) : m_folder(folder)
{
    std::filesystem::create_directories(folder);
    Write(folder + "/odbcinst.ini",
          std::string("[") + kPostgreSQL + "]\nDriver = " TARVIK_ODBC_PSQL_DRIVER "\n\n[" + kMariaDB +
              "]\nDriver = " TARVIK_ODBC_MARIADB_DRIVER "\n\n[" + kSQLite +
              "]\nDriver = " TARVIK_ODBC_SQLITE_DRIVER "\n\n[" + kPostgreSQLHolding +
              // The cancel comes from another thread while the held
              // call runs: the driver manager must not serialise them.
              "]\nDriver = " TARVIK_ODBC_HOLD_DRIVER "\nThreading = 0\n");
    Write(folder + "/odbc.ini", "");
    setenv("ODBCSYSINI", folder.c_str(), 1);
    setenv("ODBCINI", (folder + "/odbc.ini").c_str(), 1);
}

void OdbcTestSources::AddPostgreSQL(const std::string& name, const std::string& host, const std::string& port,
                                    const std::string& database, bool bHolding, int nRowsAtATime)
{
    std::string cursor;
    if (nRowsAtATime > 0)
        cursor = "UseDeclareFetch = 1\nFetch = " + std::to_string(nRowsAtATime) + "\n";
    Add("[" + name + "]\nDriver = " + (bHolding ? kPostgreSQLHolding : kPostgreSQL) +
        "\nServername = " + host + "\nPort = " + port + "\nDatabase = " + database + "\n" + cursor);
}

int OdbcTestSources::HeldStatements()
{
    void* driver = dlopen(TARVIK_ODBC_HOLD_DRIVER, RTLD_NOW | RTLD_NOLOAD);
    if (!driver)
        return 0;
    auto count = reinterpret_cast<int (*)()>(dlsym(driver, "odbchold_held_count"));
    const int held = count ? count() : 0;
    dlclose(driver);
    return held;
}

void OdbcTestSources::AddMariaDB(const std::string& name, const std::string& host, const std::string& port,
                                 const std::string& database)
{
    Add("[" + name + "]\nDriver = " + kMariaDB + "\nServer = " + host + "\nPort = " + port +
        "\nDatabase = " + database + "\n");
}

void OdbcTestSources::AddSQLite(const std::string& name, const std::string& file)
{
    Add("[" + name + "]\nDriver = " + kSQLite + "\nDatabase = " + file + "\n");
}

void OdbcTestSources::Add(const std::string& section)
{
    m_sources += section + "\n";
    Write(m_folder + "/odbc.ini", m_sources);
}
} // namespace tarvik::test
