// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit: the ODBC data sources of a test (see OdbcTestSources.h).
#include "OdbcTestSources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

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
    Write(folder + "/odbcinst.ini", std::string("[") + kPostgreSQL +
                                        "]\nDriver = " TARVIK_ODBC_PSQL_DRIVER "\n\n[" + kMariaDB +
                                        "]\nDriver = " TARVIK_ODBC_MARIADB_DRIVER "\n\n[" + kSQLite +
                                        "]\nDriver = " TARVIK_ODBC_SQLITE_DRIVER "\n");
    Write(folder + "/odbc.ini", "");
    setenv("ODBCSYSINI", folder.c_str(), 1);
    setenv("ODBCINI", (folder + "/odbc.ini").c_str(), 1);
}

void OdbcTestSources::AddPostgreSQL(const std::string& name, const std::string& host, const std::string& port,
                                    const std::string& database)
{
    Add("[" + name + "]\nDriver = " + kPostgreSQL + "\nServername = " + host + "\nPort = " + port +
        "\nDatabase = " + database + "\n");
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
