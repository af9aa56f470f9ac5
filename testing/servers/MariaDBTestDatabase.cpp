// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support: the per-test MariaDB database, its accounts and the reader of the general log.
#include "MariaDBTestDatabase.h"

#include "TestServerEnv.h"

#include <mariadb/mysql.h>

#include <atomic>
#include <cstdlib>
#include <unistd.h>

namespace tarvik::test
{
namespace
{
std::atomic<int> g_sequence{0};

std::string Literal(st_mysql* pConn, const std::string& value)
{
    std::string out(value.size() * 2 + 1, '\0');
    out.resize(mysql_real_escape_string(pConn, out.data(), value.data(), value.size()));
    return "'" + out + "'";
}
} // namespace

MariaDBTestDatabase::MariaDBTestDatabase()
{
    const TestServerEnv env("mariadb");
    if (!env.IsValid())
    {
        m_error = env.Error();
        return;
    }
    m_host = env.Get("TARVIK_MARIADB_HOST");
    m_port = env.Get("TARVIK_MARIADB_PORT");
    m_user = env.Get("TARVIK_MARIADB_USER");
    m_password = env.Get("TARVIK_MARIADB_PASSWORD");
    m_name = "tm_" + std::to_string(getpid()) + "_" + std::to_string(++g_sequence);
    m_pConn = Connect(nullptr);
    if (m_pConn == nullptr)
        return;
    // The general log goes to its table for every session of the server; switching it on again
    // (another test of the run) changes nothing.
    if (!Run(m_pConn, "SET GLOBAL log_output = 'TABLE'") || !Run(m_pConn, "SET GLOBAL general_log = 1") ||
        !Run(m_pConn, "CREATE DATABASE `" + m_name + "`") || mysql_select_db(m_pConn, m_name.c_str()) != 0)
    {
        if (m_error.empty())
            m_error = mysql_error(m_pConn);
    }
}

MariaDBTestDatabase::~MariaDBTestDatabase()
{
    if (m_pConn == nullptr)
        return;
    for (const std::string& account : m_accounts)
        mysql_query(m_pConn, ("DROP USER IF EXISTS " + account).c_str());
    for (const std::string& database : m_databases)
        mysql_query(m_pConn, ("DROP DATABASE IF EXISTS `" + database + "`").c_str());
    mysql_query(m_pConn, ("DROP DATABASE IF EXISTS `" + m_name + "`").c_str());
    mysql_close(m_pConn);
}

st_mysql* MariaDBTestDatabase::Connect(const char* pszDatabase)
{
    st_mysql* pConn = mysql_init(nullptr);
    if (pConn == nullptr ||
        mysql_real_connect(pConn, m_host.c_str(), m_user.c_str(), m_password.c_str(), pszDatabase,
                           static_cast<unsigned int>(std::atoi(m_port.c_str())), nullptr, 0) == nullptr)
    {
        m_error =
            "cannot connect to the MariaDB test server: " + std::string(pConn ? mysql_error(pConn) : "");
        if (pConn)
            mysql_close(pConn);
        return nullptr;
    }
    return pConn;
}

bool MariaDBTestDatabase::Run(st_mysql* pConn, const std::string& sql)
{
    if (mysql_query(pConn, sql.c_str()) != 0)
    {
        m_error = sql + ": " + mysql_error(pConn);
        return false;
    }
    if (MYSQL_RES* pResult = mysql_store_result(pConn))
        mysql_free_result(pResult);
    return true;
}

bool MariaDBTestDatabase::Exec(const std::string& sql)
{
    return m_pConn && Run(m_pConn, sql);
}

std::vector<std::string> MariaDBTestDatabase::QueryColumn(const std::string& sql)
{
    std::vector<std::string> values;
    if (m_pConn == nullptr || mysql_query(m_pConn, sql.c_str()) != 0)
    {
        m_error = sql + ": " + (m_pConn ? mysql_error(m_pConn) : "no connection");
        return values;
    }
    MYSQL_RES* pResult = mysql_store_result(m_pConn);
    if (pResult == nullptr)
        return values;
    while (MYSQL_ROW row = mysql_fetch_row(pResult))
    {
        const unsigned long* pLengths = mysql_fetch_lengths(pResult);
        values.emplace_back(row[0] ? std::string(row[0], pLengths[0]) : std::string());
    }
    mysql_free_result(pResult);
    return values;
}

std::string MariaDBTestDatabase::Query(const std::string& sql)
{
    const std::vector<std::string> values = QueryColumn(sql);
    return values.empty() ? std::string() : values.front();
}

bool MariaDBTestDatabase::HoldServerLock(const std::string& name)
{
    return m_pConn && Query("SELECT GET_LOCK(" + Literal(m_pConn, name) + ", 600)") == "1";
}

bool MariaDBTestDatabase::CreateAccount(const std::string& user, const std::string& host)
{
    if (m_pConn == nullptr)
        return false;
    const std::string account = Literal(m_pConn, user) + "@" + Literal(m_pConn, host);
    m_accounts.push_back(account);
    return Exec("CREATE USER " + account);
}

bool MariaDBTestDatabase::CreateDatabase(const std::string& name)
{
    m_databases.push_back(name);
    return Exec("CREATE DATABASE `" + name + "`");
}

std::vector<std::string> MariaDBTestDatabase::LoggedStatements(unsigned long nConnectionId) const
{
    return LoggedStatementsSince(nConnectionId, 0);
}

std::vector<std::string> MariaDBTestDatabase::LoggedStatementsSince(unsigned long nConnectionId,
                                                                    size_t skip) const
{
    auto* self = const_cast<MariaDBTestDatabase*>(this);
    std::vector<std::string> statements =
        self->QueryColumn("SELECT CONVERT(argument USING utf8mb4) FROM mysql.general_log WHERE thread_id = " +
                          std::to_string(nConnectionId) + " AND command_type IN ('Query', 'Init DB')");
    if (skip >= statements.size())
        return {};
    return {statements.begin() + static_cast<std::ptrdiff_t>(skip), statements.end()};
}
} // namespace tarvik::test
