// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in OCI: OciDatabase, the SQLite database the stand-in runs queries on. It holds
// the Oracle data dictionary in the attached schema "sys" (OciDictionary: the views the Oracle
// classes query, as tables a test fills), the functions NVL, DECODE, TO_CHAR, ASCII and ROUND
// (without digits: a whole number) and Oracle's division, runs a query's Oracle text as OciTranslator turns
// it into SQLite's, and hands numbers out as Oracle writes them. Queries without ORDER BY give their rows in
// reverse order of insertion (SQLite's reverse_unordered_selects), so a missing ORDER BY shows in a test.
#pragma once

#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class OciDatabase
{
public:
    OciDatabase();
    ~OciDatabase();

    // Drops everything and makes the empty dictionary again.
    void Reset();
    sqlite3* Handle() const { return m_pDb; }
    // The user USER gives while a statement of that session runs.
    void SetSessionUser(const std::string& user) { m_sessionUser = user; }

    // Runs statements as SQLite takes them (test set-up); false with SQLite's text.
    bool Exec(const std::string& sql, std::string& error);
    // The rows of a query as SQLite takes it: values joined by '|', rows ended by '\n', NULL as
    // "\N"; false with SQLite's text.
    bool Query(const std::string& sql, std::string& rows, std::string& error);

    // True for a statement that runs here (SELECT or WITH, also behind opening parentheses).
    static bool IsQuery(const std::string& statement);
    // The SQLite text of an Oracle query, and the number of placeholders it names.
    static std::string Translate(const std::string& statement, int& placeholders);
    // A number as Oracle writes it: a whole number without decimals ("2", not "2.0"), a fraction
    // without the zero before the point (".5").
    static std::string NumberText(double value);
    // The text of a result column's value as the client receives it (numbers by NumberText).
    static std::string ColumnText(sqlite3_stmt* pStmt, int column);
    // The Oracle error number and text for a SQLite failure.
    static void OracleError(const std::string& sqliteText, int& code, std::string& text);
    // The Oracle type code of a result column by its declared type.
    static unsigned short TypeCode(const char* declaredType);

private:
    void Open();
    void Close();

    sqlite3* m_pDb = nullptr;
    std::string m_sessionUser;
};
