// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in OCI: the SQLite database with its Oracle-shaped dictionary, the Oracle
// functions and the translation of query texts (see OciDatabase.h).
#include "OciDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>

namespace
{
// The dictionary: each view as a table of the schema "sys" that tests fill.
const char* const kDictionary[] = {
    "CREATE TABLE sys.dual(dummy VARCHAR2(1))",
    "INSERT INTO sys.dual VALUES('X')",
    "CREATE TABLE sys.all_users(username VARCHAR2(30), user_id NUMBER, created DATE)",
    "CREATE TABLE sys.all_objects(owner VARCHAR2(30), object_name VARCHAR2(128), subobject_name VARCHAR2(30),"
    " object_id NUMBER, object_type VARCHAR2(19), created DATE, last_ddl_time DATE, status VARCHAR2(7),"
    " temporary VARCHAR2(1), generated VARCHAR2(1))",
    "CREATE TABLE sys.all_tables(owner VARCHAR2(30), table_name VARCHAR2(30), tablespace_name VARCHAR2(30),"
    " num_rows NUMBER, temporary VARCHAR2(1), partitioned VARCHAR2(3), iot_type VARCHAR2(12))",
    "CREATE TABLE sys.all_tab_columns(owner VARCHAR2(30), table_name VARCHAR2(30), column_name VARCHAR2(30),"
    " data_type VARCHAR2(106), data_length NUMBER, data_precision NUMBER, data_scale NUMBER,"
    " nullable VARCHAR2(1), column_id NUMBER, data_default LONG)",
    "CREATE TABLE sys.all_errors(owner VARCHAR2(30), name VARCHAR2(30), type VARCHAR2(12), sequence NUMBER,"
    " line NUMBER, position NUMBER, text VARCHAR2(4000))",
    "CREATE TABLE sys.all_source(owner VARCHAR2(30), name VARCHAR2(30), type VARCHAR2(12), line NUMBER,"
    " text VARCHAR2(4000))",
    "CREATE TABLE sys.all_views(owner VARCHAR2(30), view_name VARCHAR2(30), text_length NUMBER, text LONG)",
    "CREATE TABLE sys.all_tab_privs(grantor VARCHAR2(30), grantee VARCHAR2(30), table_schema VARCHAR2(30),"
    " table_name VARCHAR2(30), privilege VARCHAR2(40), grantable VARCHAR2(3), hierarchy VARCHAR2(3))",
    "CREATE TABLE sys.all_indexes(owner VARCHAR2(30), index_name VARCHAR2(30), table_owner VARCHAR2(30),"
    " table_name VARCHAR2(30), uniqueness VARCHAR2(9), tablespace_name VARCHAR2(30), index_type "
    "VARCHAR2(27))",
    "CREATE TABLE sys.all_ind_columns(index_owner VARCHAR2(30), index_name VARCHAR2(30),"
    " table_owner VARCHAR2(30), table_name VARCHAR2(30), column_name VARCHAR2(4000), column_position NUMBER,"
    " descend VARCHAR2(4))",
    "CREATE TABLE sys.all_constraints(owner VARCHAR2(30), constraint_name VARCHAR2(30),"
    " constraint_type VARCHAR2(1), table_name VARCHAR2(30), r_owner VARCHAR2(30),"
    " r_constraint_name VARCHAR2(30), status VARCHAR2(8), search_condition LONG)",
    "CREATE TABLE sys.all_cons_columns(owner VARCHAR2(30), constraint_name VARCHAR2(30),"
    " table_name VARCHAR2(30), column_name VARCHAR2(4000), position NUMBER)",
    "CREATE TABLE sys.all_triggers(owner VARCHAR2(30), trigger_name VARCHAR2(30), trigger_type VARCHAR2(16),"
    " triggering_event VARCHAR2(227), table_owner VARCHAR2(30), table_name VARCHAR2(30), status VARCHAR2(8),"
    " trigger_body LONG)",
    "CREATE TABLE sys.all_sequences(sequence_owner VARCHAR2(30), sequence_name VARCHAR2(30), min_value "
    "NUMBER,"
    " max_value NUMBER, increment_by NUMBER, cycle_flag VARCHAR2(1), order_flag VARCHAR2(1), cache_size "
    "NUMBER,"
    " last_number NUMBER)",
    "CREATE TABLE sys.all_synonyms(owner VARCHAR2(30), synonym_name VARCHAR2(30), table_owner VARCHAR2(30),"
    " table_name VARCHAR2(30), db_link VARCHAR2(128))",
    "CREATE TABLE sys.all_db_links(owner VARCHAR2(30), db_link VARCHAR2(128), username VARCHAR2(30),"
    " host VARCHAR2(2000), created DATE)",
    "CREATE TABLE sys.all_arguments(owner VARCHAR2(30), object_name VARCHAR2(30), package_name VARCHAR2(30),"
    " argument_name VARCHAR2(30), position NUMBER, data_type VARCHAR2(30), in_out VARCHAR2(9))",
    "CREATE TABLE sys.dba_users(username VARCHAR2(30), user_id NUMBER, account_status VARCHAR2(32),"
    " default_tablespace VARCHAR2(30), temporary_tablespace VARCHAR2(30), profile VARCHAR2(30), created "
    "DATE)",
    "CREATE TABLE sys.dba_tablespaces(tablespace_name VARCHAR2(30), block_size NUMBER, initial_extent NUMBER,"
    " next_extent NUMBER, min_extents NUMBER, max_extents NUMBER, pct_increase NUMBER, status VARCHAR2(9),"
    " contents VARCHAR2(9), logging VARCHAR2(9), extent_management VARCHAR2(10))",
    "CREATE TABLE sys.dba_data_files(file_name VARCHAR2(513), file_id NUMBER, tablespace_name VARCHAR2(30),"
    " bytes NUMBER, status VARCHAR2(9), autoextensible VARCHAR2(3), maxbytes NUMBER, increment_by NUMBER)",
    "CREATE TABLE sys.dba_free_space(tablespace_name VARCHAR2(30), file_id NUMBER, block_id NUMBER,"
    " bytes NUMBER, blocks NUMBER)",
    "CREATE TABLE sys.dba_profiles(profile VARCHAR2(30), resource_name VARCHAR2(32),"
    " resource_type VARCHAR2(8), limit VARCHAR2(40))",
    "CREATE TABLE sys.dba_roles(role VARCHAR2(30), password_required VARCHAR2(8))",
    "CREATE TABLE sys.dba_role_privs(grantee VARCHAR2(30), granted_role VARCHAR2(30),"
    " admin_option VARCHAR2(3), default_role VARCHAR2(3))",
    "CREATE TABLE sys.dba_sys_privs(grantee VARCHAR2(30), privilege VARCHAR2(40), admin_option VARCHAR2(3))",
    "CREATE TABLE sys.dba_rollback_segs(segment_name VARCHAR2(30), owner VARCHAR2(6),"
    " tablespace_name VARCHAR2(30), segment_id NUMBER, status VARCHAR2(16))",
    "CREATE TABLE sys.user_tablespaces(tablespace_name VARCHAR2(30), status VARCHAR2(9), contents "
    "VARCHAR2(9))",
    "CREATE TABLE sys.v_$session(sid NUMBER, \"serial#\" NUMBER, username VARCHAR2(30), status VARCHAR2(8),"
    " osuser VARCHAR2(30), machine VARCHAR2(64), program VARCHAR2(48), schemaname VARCHAR2(30))",
    "CREATE TABLE sys.v_$parameter(num NUMBER, name VARCHAR2(80), type NUMBER, value VARCHAR2(512),"
    " isdefault VARCHAR2(9), isses_modifiable VARCHAR2(5), issys_modifiable VARCHAR2(9),"
    " description VARCHAR2(64))",
    "CREATE TABLE sys.v_$instance(instance_name VARCHAR2(16), host_name VARCHAR2(64), version VARCHAR2(17),"
    " status VARCHAR2(12))",
    "CREATE TABLE sys.v_$version(banner VARCHAR2(64))",
    "CREATE TABLE sys.v_$database(name VARCHAR2(9), log_mode VARCHAR2(12))",
    "CREATE TABLE sys.v_$lock(sid NUMBER, type VARCHAR2(2), id1 NUMBER, id2 NUMBER, lmode NUMBER,"
    " request NUMBER, block NUMBER)",
};

bool IsWordStart(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool IsWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#';
}

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Oracle reads the empty text as NULL.
bool IsOracleNull(sqlite3_value* value)
{
    return sqlite3_value_type(value) == SQLITE_NULL ||
           (sqlite3_value_type(value) == SQLITE_TEXT && sqlite3_value_bytes(value) == 0);
}

void Nvl(sqlite3_context* context, int, sqlite3_value** values)
{
    sqlite3_result_value(context, IsOracleNull(values[0]) ? values[1] : values[0]);
}

bool SameValue(sqlite3_value* a, sqlite3_value* b)
{
    const bool aNull = IsOracleNull(a), bNull = IsOracleNull(b);
    if (aNull || bNull)
        return aNull && bNull;
    const int ta = sqlite3_value_type(a), tb = sqlite3_value_type(b);
    if ((ta == SQLITE_INTEGER || ta == SQLITE_FLOAT) && (tb == SQLITE_INTEGER || tb == SQLITE_FLOAT))
        return sqlite3_value_double(a) == sqlite3_value_double(b);
    const char* sa = reinterpret_cast<const char*>(sqlite3_value_text(a));
    const char* sb = reinterpret_cast<const char*>(sqlite3_value_text(b));
    return std::strcmp(sa ? sa : "", sb ? sb : "") == 0;
}

// DECODE(expr, search1, result1, ... [, default])
void Decode(sqlite3_context* context, int count, sqlite3_value** values)
{
    if (count < 3)
    {
        sqlite3_result_error(context, "not enough arguments for function", -1);
        return;
    }
    int i = 1;
    for (; i + 1 < count; i += 2)
        if (SameValue(values[0], values[i]))
        {
            sqlite3_result_value(context, values[i + 1]);
            return;
        }
    if (i < count)
        sqlite3_result_value(context, values[i]);
    else
        sqlite3_result_null(context);
}

void ToChar(sqlite3_context* context, int, sqlite3_value** values)
{
    if (sqlite3_value_type(values[0]) == SQLITE_NULL)
    {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_text(context, reinterpret_cast<const char*>(sqlite3_value_text(values[0])), -1,
                        SQLITE_TRANSIENT);
}

void Ascii(sqlite3_context* context, int, sqlite3_value** values)
{
    if (IsOracleNull(values[0]))
    {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_int(context, *sqlite3_value_text(values[0]));
}

void SessionUser(sqlite3_context* context, int, sqlite3_value**)
{
    const auto* user = static_cast<const std::string*>(sqlite3_user_data(context));
    sqlite3_result_text(context, user->c_str(), static_cast<int>(user->size()), SQLITE_TRANSIENT);
}

size_t SkipBlanks(const std::string& text, size_t i)
{
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    return i;
}
} // namespace

OciDatabase::OciDatabase()
{
    Open();
}

OciDatabase::~OciDatabase()
{
    Close();
}

void OciDatabase::Open()
{
    sqlite3_open(":memory:", &m_pDb);
    sqlite3_exec(m_pDb, "ATTACH DATABASE ':memory:' AS sys; PRAGMA reverse_unordered_selects = ON;", nullptr,
                 nullptr, nullptr);
    sqlite3_create_function(m_pDb, "nvl", 2, SQLITE_UTF8, nullptr, Nvl, nullptr, nullptr);
    sqlite3_create_function(m_pDb, "decode", -1, SQLITE_UTF8, nullptr, Decode, nullptr, nullptr);
    sqlite3_create_function(m_pDb, "to_char", 1, SQLITE_UTF8, nullptr, ToChar, nullptr, nullptr);
    sqlite3_create_function(m_pDb, "to_char", 2, SQLITE_UTF8, nullptr, ToChar, nullptr, nullptr);
    sqlite3_create_function(m_pDb, "ascii", 1, SQLITE_UTF8, nullptr, Ascii, nullptr, nullptr);
    sqlite3_create_function(m_pDb, "ora_user", 0, SQLITE_UTF8, &m_sessionUser, SessionUser, nullptr, nullptr);
    for (const char* statement : kDictionary)
        sqlite3_exec(m_pDb, statement, nullptr, nullptr, nullptr);
}

void OciDatabase::Close()
{
    if (m_pDb)
        sqlite3_close_v2(m_pDb);
    m_pDb = nullptr;
}

void OciDatabase::Reset()
{
    Close();
    Open();
}

bool OciDatabase::Exec(const std::string& sql, std::string& error)
{
    char* message = nullptr;
    if (sqlite3_exec(m_pDb, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    error = message ? message : "failed";
    sqlite3_free(message);
    return false;
}

bool OciDatabase::Query(const std::string& sql, std::string& rows, std::string& error)
{
    sqlite3_stmt* pStmt = nullptr;
    if (sqlite3_prepare_v2(m_pDb, sql.c_str(), -1, &pStmt, nullptr) != SQLITE_OK)
    {
        error = sqlite3_errmsg(m_pDb);
        return false;
    }
    rows.clear();
    int rc;
    while ((rc = sqlite3_step(pStmt)) == SQLITE_ROW)
    {
        for (int i = 0; i < sqlite3_column_count(pStmt); ++i)
        {
            if (i > 0)
                rows += '|';
            const unsigned char* text = sqlite3_column_text(pStmt, i);
            rows += text ? reinterpret_cast<const char*>(text) : "\\N";
        }
        rows += '\n';
    }
    if (rc != SQLITE_DONE)
        error = sqlite3_errmsg(m_pDb);
    sqlite3_finalize(pStmt);
    return rc == SQLITE_DONE;
}

bool OciDatabase::IsQuery(const std::string& statement)
{
    size_t i = 0;
    while (i < statement.size() &&
           (std::isspace(static_cast<unsigned char>(statement[i])) || statement[i] == '('))
        ++i;
    const std::string word = Upper(statement.substr(i, 6));
    return word == "SELECT" || word.substr(0, 4) == "WITH";
}

std::string OciDatabase::Translate(const std::string& statement, int& placeholders)
{
    std::string out;
    std::map<std::string, int> names;
    int limit = -1;
    size_t i = 0;
    const size_t n = statement.size();
    while (i < n)
    {
        const char c = statement[i];
        if (c == '\'' || c == '"')
        {
            // A literal or a quoted name, copied whole ('' and "" stay doubled).
            size_t j = i + 1;
            while (j < n && !(statement[j] == c && (j + 1 >= n || statement[j + 1] != c)))
                j += statement[j] == c ? 2 : 1;
            out.append(statement, i, j + 1 - i);
            i = j + 1;
            continue;
        }
        if (c == '-' && i + 1 < n && statement[i + 1] == '-')
        {
            const size_t end = statement.find('\n', i);
            out.append(statement, i, end == std::string::npos ? n - i : end - i);
            i = end == std::string::npos ? n : end;
            continue;
        }
        if (c == ':' && i + 1 < n && IsWordChar(statement[i + 1]))
        {
            size_t j = i + 1;
            while (j < n && IsWordChar(statement[j]))
                ++j;
            const std::string name = Upper(statement.substr(i + 1, j - i - 1));
            auto found = names.find(name);
            const int number = found != names.end() ? found->second : static_cast<int>(names.size()) + 1;
            names.emplace(name, number);
            out += "?" + std::to_string(number);
            i = j;
            continue;
        }
        if (IsWordStart(c) && (i == 0 || !IsWordChar(statement[i - 1])))
        {
            size_t j = i;
            while (j < n && IsWordChar(statement[j]))
                ++j;
            const std::string word = statement.substr(i, j - i);
            const std::string upper = Upper(word);
            const size_t next = SkipBlanks(statement, j);
            const bool bQualified =
                (i > 0 && statement[i - 1] == '.') || (next < n && statement[next] == '.');
            if (upper == "USER" && !bQualified && !(next < n && statement[next] == '('))
                out += "ora_user()";
            else if (upper == "SYSDATE" && !bQualified)
                out += "datetime('now')";
            else if (upper == "ROWNUM" && !bQualified)
            {
                // ROWNUM < n, ROWNUM <= n, ROWNUM = n: the condition holds, the rows are limited.
                size_t k = next;
                std::string op;
                while (k < n && (statement[k] == '<' || statement[k] == '=' || statement[k] == '>'))
                    op += statement[k++];
                k = SkipBlanks(statement, k);
                size_t d = k;
                while (d < n && std::isdigit(static_cast<unsigned char>(statement[d])))
                    ++d;
                const int value = d > k ? std::atoi(statement.substr(k, d - k).c_str()) : -1;
                if (value >= 0 && (op == "<" || op == "<=" || op == "="))
                {
                    limit = op == "<" ? value - 1 : op == "<=" ? value : 1;
                    out += "1=1";
                    i = d;
                    continue;
                }
                out += word;
            }
            else if (word.find('#') != std::string::npos)
                out += "\"" + word + "\"";
            else
                out += word;
            i = j;
            continue;
        }
        out += c;
        ++i;
    }
    if (limit >= 0)
    {
        while (!out.empty() && (std::isspace(static_cast<unsigned char>(out.back())) || out.back() == ';'))
            out.pop_back();
        out += " LIMIT " + std::to_string(limit);
    }
    placeholders = static_cast<int>(names.size());
    return out;
}

void OciDatabase::OracleError(const std::string& sqliteText, int& code, std::string& text)
{
    if (sqliteText.find("no such table") != std::string::npos)
        code = 942, text = "table or view does not exist";
    else if (sqliteText.find("no such column") != std::string::npos)
        code = 904, text = "invalid identifier (" + sqliteText + ")";
    else if (sqliteText.find("syntax error") != std::string::npos ||
             sqliteText.find("incomplete") != std::string::npos)
        code = 900, text = "invalid SQL statement (" + sqliteText + ")";
    else
        code = 20000, text = sqliteText;
}

unsigned short OciDatabase::TypeCode(const char* declaredType)
{
    const std::string type = Upper(declaredType ? declaredType : "");
    if (type.find("BLOB") != std::string::npos)
        return 113;
    if (type.find("LONG") != std::string::npos)
        return 8;
    if (type.find("NUMBER") != std::string::npos || type.find("INT") != std::string::npos ||
        type.find("FLOAT") != std::string::npos)
        return 2;
    if (type.find("DATE") != std::string::npos)
        return 12;
    return 1;
}
