// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in DB-Library: reading a script (layout in DbLibScript.h).
#include "DbLibScript.h"

#include "DbLibTypes.h"

#include <charconv>
#include <sstream>

namespace
{
// Splits off the first blank-separated word of rest; rest keeps what follows, without its blanks.
std::string NextWord(std::string& rest)
{
    // "a  b c" gives "a" and leaves "b c". Only blanks part words here; a tab stays inside its
    // word.
    const size_t start = rest.find_first_not_of(' ');
    if (start == std::string::npos)
    {
        rest.clear();
        return std::string();
    }
    size_t end = rest.find(' ', start);
    std::string word = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
    end = end == std::string::npos ? rest.size() : rest.find_first_not_of(' ', end);
    rest = end == std::string::npos ? std::string() : rest.substr(end);
    return word;
}

bool ToInt(const std::string& text, int& value)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text has to be the number: "12x" stops before the end and is refused, and so is an
    // empty text. value may have been written by then, so callers use it only after true.
    return !text.empty() && ec == std::errc() && ptr == end;
}

// Splits a row's values at unescaped '|'; a value written \N is NULL; \| and \\ escape.
std::vector<DbLibValue> SplitValues(const std::string& text)
{
    // Starts with one field, so an empty text is one empty value, not none, and "a||b" is three
    // values.
    std::vector<std::string> raw(1);
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\\' && i + 1 < text.size())
        {
            // The first pass keeps each escape whole. That way \| does not split, and the second
            // pass can still tell \N, which is NULL, from \\N, which is a backslash and an N.
            raw.back() += text.substr(i, 2);
            ++i;
        }
        else if (text[i] == '|')
            raw.emplace_back();
        else
            raw.back() += text[i];
    }
    std::vector<DbLibValue> values;
    for (const std::string& field : raw)
    {
        DbLibValue value;
        // Only a field that is exactly \N is NULL; in a longer field the escape just yields its
        // second character, so x\N is "xN".
        value.bNull = field == "\\N";
        for (size_t i = 0; !value.bNull && i < field.size(); ++i)
        {
            // A single backslash at the end of a field has nothing to escape and is kept.
            if (field[i] != '\\' || i + 1 >= field.size())
            {
                value.bytes += field[i];
                continue;
            }
            const char escaped = field[++i];
            value.bytes += escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : escaped;
        }
        values.push_back(value);
    }
    return values;
}
} // namespace

std::string DbLibScript::Trim(const std::string& text)
{
    const char* blanks = " \t\r\n";
    const size_t start = text.find_first_not_of(blanks);
    if (start == std::string::npos)
        return std::string();
    return text.substr(start, text.find_last_not_of(blanks) - start + 1);
}

bool DbLibScript::Parse(const std::string& text, int& badLine, std::string& reason)
{
    // Read into a fresh script, so a bad line leaves the one loaded before unchanged. The line
    // number counts from 1 and includes blank and comment lines.
    DbLibScript parsed;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line))
    {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == '#')
            continue;
        if (!parsed.ParseLine(trimmed, reason))
        {
            badLine = number;
            return false;
        }
    }
    // The batches by their text, each list in script order, so that an answer is found at once
    // however long the script is.
    for (size_t i = 0; i < parsed.m_batches.size(); ++i)
        parsed.m_byText[parsed.m_batches[i].text].push_back(i);
    *this = std::move(parsed);
    badLine = 0;
    return true;
}

bool DbLibScript::ParseLine(const std::string& line, std::string& reason)
{
    std::string rest = line;
    const std::string keyword = NextWord(rest);
    // A directive whose arguments do not fit its test here falls through to the later ones. It is
    // reported as outside a batch or as unknown, not by a message of its own.
    if (keyword == "init" && rest == "fail")
    {
        m_bInitFails = true;
        return true;
    }
    if (keyword == "server" && !rest.empty())
    {
        m_servers.insert(rest);
        return true;
    }
    if (keyword == "login")
    {
        const std::string user = NextWord(rest);
        m_logins[user] = rest;
        // What follows the user is the password, blanks included, and it may be empty. The comma
        // expression sets the reason and yields false in one step.
        return !user.empty() || (reason = "login needs a user", false);
    }
    if (keyword == "database" && !rest.empty())
    {
        // Holds for the batches that follow, until the next "database" line; "*" goes back to
        // batches that answer in any database.
        m_database = rest == "*" ? std::string() : rest;
        return true;
    }
    if (keyword == "batch")
    {
        m_batches.push_back(DbLibBatch{Trim(rest), {}, false, {}, false, m_database});
        return true;
    }
    // Everything below belongs to the batch opened last, and m_batches.back() needs one to exist.
    if (m_batches.empty())
    {
        reason = "\"" + keyword + "\" outside a batch (or unknown)";
        return false;
    }
    DbLibBatch& batch = m_batches.back();
    if (keyword == "message" || keyword == "error")
    {
        DbLibNotice notice;
        notice.bError = keyword == "error";
        // || works from left to right, so the first word is the number and the second the
        // severity, and rest is left with the text.
        if (!ToInt(NextWord(rest), notice.number) || !ToInt(NextWord(rest), notice.severity))
        {
            reason = keyword + " needs a number and a severity";
            return false;
        }
        // Only a message takes these options, in either order and ahead of its text. In an error,
        // "line=3" is simply part of the text.
        while (!notice.bError && (rest.rfind("procedure=", 0) == 0 || rest.rfind("line=", 0) == 0))
        {
            const std::string option = NextWord(rest);
            if (option.rfind("procedure=", 0) == 0)
                notice.procedure = option.substr(10);
            else if (!ToInt(option.substr(5), notice.line))
            {
                reason = "bad line number";
                return false;
            }
        }
        notice.text = rest;
        batch.notices.push_back(notice);
        return true;
    }
    if (keyword == "fail")
    {
        batch.bFail = true;
        return true;
    }
    if (keyword == "wait" && rest.empty())
    {
        batch.bWait = true;
        return true;
    }
    if (keyword == "result" && (rest.empty() || rest == "fail"))
    {
        // Opens a new result, to which the lines after it add. The first result of a batch needs
        // no such line, as CurrentResult makes one when asked.
        batch.results.emplace_back().bFail = rest == "fail";
        return true;
    }
    if (keyword == "column")
    {
        DbLibColumn column;
        if (!ParseColumn(rest, column, reason))
            return false;
        CurrentResult().columns.push_back(column);
        return true;
    }
    if (keyword == "row")
    {
        DbLibRow row;
        // Values are checked and encoded against the columns read so far, so a result's "column"
        // lines come before its rows.
        if (!ParseValues(rest, CurrentResult().columns, row.values, reason))
            return false;
        CurrentResult().rows.push_back(std::move(row));
        return true;
    }
    if (keyword == "rowerror")
    {
        DbLibRow row;
        row.bError = true;
        if (CurrentResult().columns.empty() || !ToInt(NextWord(rest), row.errorNumber) ||
            !ToInt(NextWord(rest), row.errorSeverity))
        {
            reason = "rowerror needs the result's columns, a number and a severity";
            return false;
        }
        row.errorText = rest;
        CurrentResult().rows.push_back(std::move(row));
        return true;
    }
    if (keyword == "compute" || keyword == "computerow")
    {
        DbLibRow row;
        // 0 marks a regular row, and NextRow returns the id as its status, so only ids above 0 can
        // serve.
        if (!ToInt(NextWord(rest), row.computeId) || row.computeId <= 0)
        {
            reason = keyword + " needs a compute id above 0";
            return false;
        }
        // A new id gets an empty column list here. A "computerow" whose id has no columns is then
        // refused by ParseValues, which finds at least one value for 0 columns.
        auto& columns = CurrentResult().computes[row.computeId];
        if (keyword == "compute")
        {
            DbLibColumn column;
            if (!ParseColumn(rest, column, reason))
                return false;
            columns.push_back(column);
            return true;
        }
        if (!ParseValues(rest, columns, row.values, reason))
            return false;
        // Compute rows go into the same list as regular ones, which keeps the order in which the
        // client meets them.
        CurrentResult().rows.push_back(std::move(row));
        return true;
    }
    reason = "unknown directive \"" + keyword + "\"";
    return false;
}

bool DbLibScript::ParseColumn(const std::string& text, DbLibColumn& column, std::string& reason) const
{
    std::string rest = text;
    column.name = NextWord(rest);
    const std::string typeName = NextWord(rest);
    column.type = DbLibTypes::TypeOfName(typeName);
    if (column.name.empty() || column.type < 0)
    {
        reason = "a column needs a name and a known type";
        return false;
    }
    column.length = DbLibTypes::DefaultLength(column.type);
    // The length is optional: without it the type's default, set just above, stays.
    if (!rest.empty() && !ToInt(NextWord(rest), column.length))
    {
        reason = "bad column length";
        return false;
    }
    return true;
}

bool DbLibScript::ParseValues(const std::string& text, const std::vector<DbLibColumn>& columns,
                              std::vector<DbLibValue>& values, std::string& reason) const
{
    values = SplitValues(text);
    if (values.size() != columns.size())
    {
        reason = "the row has " + std::to_string(values.size()) + " values for " +
                 std::to_string(columns.size()) + " columns";
        return false;
    }
    for (size_t i = 0; i < values.size(); ++i)
    {
        // A NULL has no bytes to encode, so it suits a column of any type.
        if (values[i].bNull)
            continue;
        std::string bytes;
        // Encoded while loading, so a value that does not suit its column is reported with its
        // script line rather than turning up when a client reads the row.
        if (!DbLibTypes::Encode(columns[i].type, values[i].bytes, bytes))
        {
            reason = "\"" + values[i].bytes + "\" is no value of column " + columns[i].name;
            return false;
        }
        values[i].bytes = bytes;
    }
    return true;
}

DbLibResult& DbLibScript::CurrentResult()
{
    DbLibBatch& batch = m_batches.back();
    if (batch.results.empty())
        batch.results.emplace_back();
    return batch.results.back();
}

DbLibBatch DbLibScript::Answer(const std::string& batchText, const std::string& database) const
{
    // Both sides are trimmed, as ParseLine trims a batch's text too: blanks and line ends around
    // the command do not matter, those inside it do.
    const std::string key = Trim(batchText);
    const DbLibBatch* pFound = nullptr;
    // Stands in for a text the script does not have, so that the loop below can take either list
    // by reference.
    static const std::vector<size_t> none;
    const auto named = m_byText.find(key);
    for (size_t nBatch : named == m_byText.end() ? none : named->second)
        if (const DbLibBatch& batch = m_batches[nBatch]; batch.database.empty() || batch.database == database)
        {
            // A batch scripted for the session's database wins even when it comes later; otherwise
            // the first one for any database is used. With one text under "*" and then under
            // sales, a session in sales gets the second and other sessions the first.
            if (!batch.database.empty())
            {
                pFound = &batch;
                break;
            }
            if (pFound == nullptr)
                pFound = &batch;
        }
    if (pFound)
    {
        DbLibBatch answer = *pFound;
        // A batch scripted without results succeeds as one plain "done". A failing batch stays
        // without any.
        if (answer.results.empty() && !answer.bFail)
            answer.results.emplace_back();
        return answer;
    }
    // A text the script does not know succeeds too, with one plain "done", so a script has to list
    // only the batches whose answer matters.
    DbLibBatch answer{key, {}, false, {}};
    answer.results.emplace_back();
    return answer;
}

bool DbLibScript::UsedDatabase(const std::string& batchText, std::string& database)
{
    const std::string text = Trim(batchText);
    // The shortest form is "USE []" with 6 characters. USE counts in all capitals or all small
    // letters, and the brackets are required.
    if (text.size() < 6 || (text.compare(0, 5, "USE [") != 0 && text.compare(0, 5, "use [") != 0) ||
        text.back() != ']')
        return false;
    database.clear();
    // Runs from behind "[" to just before the closing "]". A doubled "]]" stands for one bracket,
    // so "USE [a]]b]" gives "a]b".
    for (size_t i = 5; i + 1 < text.size(); ++i)
    {
        database += text[i];
        if (text[i] == ']' && text[i + 1] == ']')
            ++i;
    }
    return true;
}

bool DbLibScript::ServerExists(const std::string& server) const
{
    // A script without "server" lines accepts any name; the first such line makes the list
    // binding.
    return m_servers.empty() || m_servers.count(server) > 0;
}

bool DbLibScript::LoginAccepted(const std::string& user, const std::string& password) const
{
    // Likewise for logins: without a "login" line anyone gets in, with one the user must be listed
    // and the password must match exactly.
    if (m_logins.empty())
        return true;
    auto it = m_logins.find(user);
    return it != m_logins.end() && it->second == password;
}
