// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support: the per-test PostgreSQL database and the reader of the server's statement log.
#include "PostgreSQLTestDatabase.h"

#include "TestServerEnv.h"

#include <libpq-fe.h>

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace tarvik::test
{
namespace
{
// Gives a test its own PostgreSQL role and database over libpq, and picks that database's
// statements out of the server's log file. The constructor reads the server's details, creates
// role and database over a short connection to "postgres", then opens the connection that Exec and
// Query share. Failures travel through m_error, which a later success does not clear, so one
// failed statement leaves IsValid() false from then on.
std::atomic<int> g_sequence{0};

bool RunAdmin(PGconn* conn, const std::string& sql, std::string& error)
{
    PGresult* result = PQexec(conn, sql.c_str());
    // When PQexec returns null, libpq reports it as PGRES_FATAL_ERROR, and PQclear accepts null
    // too, so no separate check is needed.
    const ExecStatusType status = PQresultStatus(result);
    const bool ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    if (!ok)
        error = sql + ": " + PQerrorMessage(conn);
    PQclear(result);
    return ok;
}
} // namespace

PostgreSQLTestDatabase::PostgreSQLTestDatabase(const std::string& encoding)
{
    const TestServerEnv env("postgresql");
    if (!env.IsValid())
    {
        m_error = env.Error();
        return;
    }
    m_host = env.Get("TARVIK_PG_HOST");
    m_port = env.Get("TARVIK_PG_PORT");
    m_user = env.Get("TARVIK_PG_USER");
    m_log = env.Get("TARVIK_PG_LOG");
    // The process id keeps parallel test processes apart and the counter the objects within one:
    // the second object of process 4711 gets tarvik_4711_2. Lower case matters, as the name goes
    // unquoted into SQL but literally into Connect.
    m_name = "tarvik_" + std::to_string(getpid()) + "_" + std::to_string(++g_sequence);
    m_owner = m_name + "_owner";

    PGconn* admin = Connect("postgres");
    if (!admin)
        return;
    RunAdmin(admin, "CREATE ROLE " + m_owner + " LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE", m_error);
    // The server accepts an encoding that differs from template1's only when it copies template0.
    std::string create =
        "CREATE DATABASE " + m_name + " OWNER " + m_owner + " TEMPLATE template0 ENCODING '" + encoding + "'";
    // The C locale goes with any encoding, while another locale could be refused as not matching
    // this one.
    if (encoding != "UTF8")
        create += " LC_COLLATE 'C' LC_CTYPE 'C'";
    if (m_error.empty())
        RunAdmin(admin, create, m_error);
    PQfinish(admin);
    if (m_error.empty())
        m_pConn = Connect(m_name);
}

PostgreSQLTestDatabase::~PostgreSQLTestDatabase()
{
    // The object's own session ends first, then a fresh one to "postgres" does the dropping,
    // because a session cannot drop the database it is connected to.
    if (m_pConn)
        PQfinish(m_pConn);
    if (m_name.empty() || m_host.empty())
        return;
    if (PGconn* admin = Connect("postgres"))
    {
        std::string ignored;
        // The database goes before the role, since a role that still owns a database cannot be
        // dropped. FORCE ends sessions that are still open on it.
        RunAdmin(admin, "DROP DATABASE IF EXISTS " + m_name + " WITH (FORCE)", ignored);
        RunAdmin(admin, "DROP ROLE IF EXISTS " + m_owner, ignored);
        PQfinish(admin);
    }
}

pg_conn* PostgreSQLTestDatabase::Connect(const std::string& database, const std::string& user)
{
    PGconn* conn = PQsetdbLogin(m_host.c_str(), m_port.c_str(), nullptr, nullptr, database.c_str(),
                                user.empty() ? m_user.c_str() : user.c_str(), nullptr);
    if (PQstatus(conn) != CONNECTION_OK)
    {
        // The message belongs to the connection, so it is copied before PQfinish, which a failed
        // connection needs as well.
        m_error = "cannot connect to the PostgreSQL test server: " + std::string(PQerrorMessage(conn));
        PQfinish(conn);
        return nullptr;
    }
    return conn;
}

bool PostgreSQLTestDatabase::Exec(const std::string& sql)
{
    return m_pConn && RunAdmin(m_pConn, sql, m_error);
}

bool PostgreSQLTestDatabase::ExecAsOwner(const std::string& sql)
{
    if (!m_pConn)
        return false;
    PGconn* conn = Connect(m_name, m_owner);
    if (!conn)
        return false;
    const bool ok = RunAdmin(conn, sql, m_error);
    PQfinish(conn);
    return ok;
}

std::string PostgreSQLTestDatabase::Query(const std::string& sql)
{
    if (!m_pConn)
        return std::string();
    PGresult* result = PQexec(m_pConn, sql.c_str());
    std::string value;
    // An SQL NULL also reads as "", so a caller cannot tell it from an empty text or from no row.
    if (PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) > 0 && PQnfields(result) > 0)
        value = PQgetvalue(result, 0, 0);
    else if (PQresultStatus(result) != PGRES_TUPLES_OK)
        m_error = sql + ": " + PQerrorMessage(m_pConn);
    PQclear(result);
    return value;
}

std::vector<std::string> PostgreSQLTestDatabase::LoggedStatements() const
{
    // Lines look like "2026-01-01 10:00:00.000 UTC [1234] <database>: LOG:  statement: <text>";
    // the further lines of a statement follow as they were sent.
    std::vector<std::string> statements;
    std::ifstream in(m_log);
    // The colon right after the name keeps tarvik_4711_2 from matching the lines of
    // tarvik_4711_21.
    const std::string marker = "] " + m_name + ": LOG:  statement: ";
    std::string line;
    // True while the last marked line may still continue: a line that starts with a tab is added
    // to it without the tab, and any other unmarked line ends it.
    bool inStatement = false;
    while (std::getline(in, line))
    {
        const size_t at = line.find(marker);
        if (at != std::string::npos)
        {
            statements.push_back(line.substr(at + marker.size()));
            inStatement = true;
        }
        else if (inStatement && !line.empty() && line[0] == '\t')
            statements.back() += "\n" + line.substr(1);
        else
            inStatement = false;
    }
    return statements;
}

std::vector<std::string> PostgreSQLTestDatabase::LoggedStatementsSince(size_t skip) const
{
    std::vector<std::string> all = LoggedStatements();
    if (skip >= all.size())
        return {};
    return std::vector<std::string>(all.begin() + static_cast<long>(skip), all.end());
}
} // namespace tarvik::test
