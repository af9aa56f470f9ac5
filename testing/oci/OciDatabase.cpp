// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in OCI: the SQLite database with its Oracle-shaped dictionary and the Oracle
// functions (see OciDatabase.h).
#include "OciDatabase.h"

#include "OciDictionary.h"
#include "OciTranslator.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace
{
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

// A date or time format of TO_CHAR applied to a value SQLite holds as "YYYY-MM-DD[ HH:MI:SS]":
// YYYY, YY, MM, DD, HH24, HH (12-hour), MI and SS, compared without regard to case; any other
// character stands as it is. False when the value is no such date.
bool FormatDate(const std::string& value, const std::string& format, std::string& out)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const int nRead =
        std::sscanf(value.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second);
    if (nRead != 3 && nRead != 6)
        return false;
    auto two = [](int n)
    {
        char text[8];
        std::snprintf(text, sizeof text, "%02d", n % 100);
        return std::string(text);
    };
    const std::string upper = Upper(format);
    out.clear();
    for (size_t i = 0; i < upper.size();)
    {
        auto at = [&](const char* element) { return upper.compare(i, std::strlen(element), element) == 0; };
        if (at("YYYY"))
            out += std::to_string(year), i += 4;
        else if (at("HH24"))
            out += two(hour), i += 4;
        else if (at("YY"))
            out += two(year), i += 2;
        else if (at("MM"))
            out += two(month), i += 2;
        else if (at("DD"))
            out += two(day), i += 2;
        else if (at("HH"))
            out += two(hour % 12 == 0 ? 12 : hour % 12), i += 2;
        else if (at("MI"))
            out += two(minute), i += 2;
        else if (at("SS"))
            out += two(second), i += 2;
        else
            out += format[i++];
    }
    return true;
}

// TO_CHAR(value [, format]): the value's text as Oracle writes it; a date with a format in that
// format (FormatDate). A number's format is not applied.
void ToChar(sqlite3_context* context, int count, sqlite3_value** values)
{
    if (sqlite3_value_type(values[0]) == SQLITE_NULL)
    {
        sqlite3_result_null(context);
        return;
    }
    std::string text = sqlite3_value_type(values[0]) == SQLITE_FLOAT
                           ? OciDatabase::NumberText(sqlite3_value_double(values[0]))
                           : reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
    std::string formatted;
    if (count == 2 && sqlite3_value_type(values[1]) == SQLITE_TEXT &&
        FormatDate(text, reinterpret_cast<const char*>(sqlite3_value_text(values[1])), formatted))
        text = formatted;
    sqlite3_result_text(context, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// BITAND(a, b): the bits both whole numbers have.
void BitAnd(sqlite3_context* context, int, sqlite3_value** values)
{
    if (IsOracleNull(values[0]) || IsOracleNull(values[1]))
    {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_int64(context, sqlite3_value_int64(values[0]) & sqlite3_value_int64(values[1]));
}

// ora_div(a, b), the translation of "a / b": Oracle divides numbers as numbers, so 7 / 2 is 3.5
// (SQLite would give 3), and refuses to divide by zero.
void Divide(sqlite3_context* context, int, sqlite3_value** values)
{
    if (IsOracleNull(values[0]) || IsOracleNull(values[1]))
    {
        sqlite3_result_null(context);
        return;
    }
    const int ta = sqlite3_value_numeric_type(values[0]), tb = sqlite3_value_numeric_type(values[1]);
    if ((ta != SQLITE_INTEGER && ta != SQLITE_FLOAT) || (tb != SQLITE_INTEGER && tb != SQLITE_FLOAT))
    {
        sqlite3_result_error(context, "invalid number", -1);
        return;
    }
    if (sqlite3_value_double(values[1]) == 0)
    {
        sqlite3_result_error(context, "divisor is equal to zero", -1);
        return;
    }
    if (ta == SQLITE_INTEGER && tb == SQLITE_INTEGER)
    {
        const sqlite3_int64 a = sqlite3_value_int64(values[0]), b = sqlite3_value_int64(values[1]);
        if (b != -1 && a % b == 0)
        {
            sqlite3_result_int64(context, a / b);
            return;
        }
    }
    sqlite3_result_double(context, sqlite3_value_double(values[0]) / sqlite3_value_double(values[1]));
}

// ROUND(n) without digits: Oracle rounds half away from zero to a whole number, which stays
// exact however large (SQLite's own ROUND gives a floating value and loses digits).
void RoundWhole(sqlite3_context* context, int, sqlite3_value** values)
{
    if (IsOracleNull(values[0]))
    {
        sqlite3_result_null(context);
        return;
    }
    const int type = sqlite3_value_numeric_type(values[0]);
    if (type == SQLITE_INTEGER)
    {
        sqlite3_result_int64(context, sqlite3_value_int64(values[0]));
        return;
    }
    if (type != SQLITE_FLOAT)
    {
        sqlite3_result_error(context, "invalid number", -1);
        return;
    }
    const double rounded = std::round(sqlite3_value_double(values[0]));
    if (std::fabs(rounded) < 9.2e18)
        sqlite3_result_int64(context, static_cast<sqlite3_int64>(rounded));
    else
        sqlite3_result_double(context, rounded);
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
    sqlite3_create_function(m_pDb, "ora_div", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, Divide, nullptr,
                            nullptr);
    sqlite3_create_function(m_pDb, "round", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, RoundWhole,
                            nullptr, nullptr);
    sqlite3_create_function(m_pDb, "bitand", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, BitAnd, nullptr,
                            nullptr);
    sqlite3_create_function(m_pDb, "ascii", 1, SQLITE_UTF8, nullptr, Ascii, nullptr, nullptr);
    sqlite3_create_function(m_pDb, "ora_user", 0, SQLITE_UTF8, &m_sessionUser, SessionUser, nullptr, nullptr);
    OciDictionary::Create(m_pDb);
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
    return OciTranslator::Translate(statement, placeholders);
}

std::string OciDatabase::NumberText(double value)
{
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e18)
        return std::to_string(static_cast<long long>(value));
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    std::string result(text);
    // Oracle writes no zero before the decimal point.
    if (result.rfind("0.", 0) == 0)
        result.erase(0, 1);
    else if (result.rfind("-0.", 0) == 0)
        result.erase(1, 1);
    return result;
}

std::string OciDatabase::ColumnText(sqlite3_stmt* pStmt, int column)
{
    if (sqlite3_column_type(pStmt, column) == SQLITE_FLOAT)
        return NumberText(sqlite3_column_double(pStmt, column));
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(pStmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(pStmt, column))) : std::string();
}

void OciDatabase::OracleError(const std::string& sqliteText, int& code, std::string& text)
{
    if (sqliteText.find("no such table") != std::string::npos)
        code = 942, text = "table or view does not exist";
    else if (sqliteText.find("no such column") != std::string::npos)
        code = 904, text = "invalid identifier (" + sqliteText + ")";
    else if (sqliteText.find("divisor is equal to zero") != std::string::npos)
        code = 1476, text = "divisor is equal to zero";
    else if (sqliteText.find("invalid number") != std::string::npos)
        code = 1722, text = "invalid number";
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
