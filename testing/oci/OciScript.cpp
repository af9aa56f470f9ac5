// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in OCI: reading the script (layout in OciScript.h) and matching statements.
#include "OciScript.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

namespace
{
// Reads a line-based script into accounts, servers, holds and answers, and then looks statements
// up in them. Parse hands each line to ParseLine, where "statement" or "query" opens an answer and
// the lines after it fill in the latest one. Patterns are folded once while parsing; a lookup
// folds the statement and takes the first match in script order. Answer marks what it returns as
// used, which spends a "once" answer, while Names and Canned only look and can be called
// beforehand without effect.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Accepts an optional minus and digits, but no plus sign or blanks, and a lone "-" is refused. The
// range is not checked, so callers that need a minimum test the number themselves.
bool IsInteger(const std::string& text)
{
    if (text.empty())
        return false;
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

// The first word and the rest after one blank.
void Split(const std::string& line, std::string& word, std::string& rest)
{
    const size_t blank = line.find(' ');
    word = line.substr(0, blank);
    // Without the test, npos + 1 would wrap to 0 and the rest would be the whole line again.
    rest = blank == std::string::npos ? std::string() : line.substr(blank + 1);
}
} // namespace

std::string OciScript::Normalize(const std::string& text)
{
    std::string result;
    bool bBlank = false;
    for (char c : text)
    {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
        {
            // Blanks are only noted here and written before the next other character, so a run
            // becomes one blank and those at either end vanish.
            bBlank = !result.empty();
            continue;
        }
        if (bBlank)
            result += ' ';
        bBlank = false;
        result += c;
    }
    return result;
}

// Case and spacing are evened out inside quoted literals too, so 'A' and 'a' in a statement match
// the same pattern.
std::string OciScript::Fold(const std::string& text)
{
    return Lower(Normalize(text));
}

bool OciScript::Matches(const std::string& pattern, const std::string& text)
{
    return MatchesFolded(Fold(pattern), Fold(text));
}

// Both arguments must already be folded. The pattern has to cover the whole text, so a match in
// the middle needs a '*' on each side.
bool OciScript::MatchesFolded(const std::string& p, const std::string& t)
{
    // Glob with '*' only; iterative with one back-track point.
    size_t pi = 0, ti = 0, star = std::string::npos, mark = 0;
    while (ti < t.size())
    {
        // Tested before the plain comparison, so that a '*' in the text cannot use up the
        // pattern's '*' as an ordinary character.
        if (pi < p.size() && p[pi] == '*')
        {
            star = pi++;
            mark = ti;
        }
        else if (pi < p.size() && p[pi] == t[ti])
        {
            ++pi;
            ++ti;
        }
        else if (star != std::string::npos)
        {
            // On a mismatch the last '*' takes one more character and the rest is tried again. For
            // "a*bc" on "abbc", the first b fits but the next is not c, so the '*' takes that
            // first b and "bc" then matches.
            pi = star + 1;
            ti = ++mark;
        }
        else
            return false;
    }
    while (pi < p.size() && p[pi] == '*')
        ++pi;
    return pi == p.size();
}

bool OciScript::Parse(const std::string& text, int& badLine, std::string& reason)
{
    // Filled apart from this object, so a bad line leaves the previous script untouched. Success
    // replaces everything, including the used marks of the answers.
    OciScript parsed;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line))
    {
        // Blank and comment lines are counted too, so badLine is the line's number in the text,
        // from 1.
        ++number;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        if (!parsed.ParseLine(line.substr(first), reason))
        {
            badLine = number;
            return false;
        }
    }
    *this = std::move(parsed);
    return true;
}

// The order of the tests matters: directives that stand alone come first, then those that need an
// open answer. Each failure sets the reason and returns false through the comma operator.
bool OciScript::ParseLine(const std::string& line, std::string& reason)
{
    std::string word, rest;
    Split(line, word, rest);
    if (word == "account")
    {
        std::string user, password, flag;
        std::istringstream in(rest);
        in >> user >> password >> flag;
        if (user.empty() || password.empty())
            return reason = "account needs a user and a password", false;
        OciAccount account{user, password, 0};
        if (flag == "locked")
            account.errorCode = 28000;
        else if (flag == "expired")
            account.errorCode = 28001;
        else if (!flag.empty())
            return reason = "unknown account flag " + flag, false;
        m_accounts.push_back(account);
        return true;
    }
    if (word == "debug")
        return m_debug.ParseLine(rest, reason);
    if (word == "server")
    {
        if (rest.empty())
            return reason = "server needs a name", false;
        m_servers.push_back(rest);
        return true;
    }
    // A number or nothing after "hold" belongs to the latest answer; other text is a pattern of
    // its own, handled below. "hold 500" waits 500 milliseconds, and a bare "hold" stores 0.
    if (word == "hold" && (rest.empty() || IsInteger(rest)))
    {
        // The answer's own hold: until a break, or until the milliseconds pass.
        if (m_answers.empty())
            return reason = "hold needs a pattern", false;
        if (std::atoi(rest.c_str()) < 0)
            return reason = "hold needs milliseconds from 0", false;
        m_answers.back().bHold = true;
        m_answers.back().holdMs = std::atoi(rest.c_str());
        return true;
    }
    if (word == "hold")
    {
        m_holds.push_back(Fold(rest));
        return true;
    }
    if (word == "statement" || word == "query")
    {
        if (rest.empty())
            return reason = word + " needs a pattern", false;
        OciAnswer answer;
        answer.pattern = rest;
        answer.folded = Fold(rest);
        answer.bQuery = word == "query";
        m_answers.push_back(answer);
        return true;
    }
    // From here on each directive adds to the latest answer, so one must be open.
    if (m_answers.empty())
        return reason = word + " outside a statement", false;
    OciAnswer& answer = m_answers.back();
    if (answer.bQuery && word != "once" && word != "error" && word != "row" && word != "columns" &&
        word != "values")
        return reason = word + " does not answer a query", false;
    if (!answer.bQuery && (word == "columns" || word == "values"))
        return reason = word + " answers a query only", false;
    // A directive whose value fails its test falls through to the end of the chain, so "row 0" is
    // reported as an unknown directive.
    if (word == "once")
        answer.bOnce = true;
    else if (word == "row" && IsInteger(rest) && std::atoi(rest.c_str()) >= 1)
        answer.row = std::atoi(rest.c_str());
    else if (word == "run")
        answer.bRun = true;
    else if (word == "sql" && !rest.empty())
        answer.sqls.push_back(rest);
    else if (word == "status" && IsInteger(rest))
    {
        // Keeps an explicit status 0 apart from no status line.
        answer.bStatus = true;
        answer.status = std::atoi(rest.c_str());
    }
    else if (word == "offset" && IsInteger(rest))
        answer.offset = std::atoi(rest.c_str());
    else if (word == "error")
    {
        std::string code, text;
        Split(rest, code, text);
        if (!IsInteger(code))
            return reason = "error needs a number", false;
        answer.errorCode = std::atoi(code.c_str());
        answer.errorText = text;
    }
    else if (word == "out")
    {
        std::string position, value;
        Split(rest, position, value);
        if (!IsInteger(position) || std::atoi(position.c_str()) < 1)
            return reason = "out needs a position from 1", false;
        OciAnswer::Out out;
        out.position = static_cast<unsigned>(std::atoi(position.c_str()));
        // "out 1 \N" sets NULL, while "out 1" alone sets an empty string.
        out.bNull = value == "\\N";
        out.value = out.bNull ? std::string() : value;
        answer.outs.push_back(out);
    }
    else if (word == "columns" || word == "values")
    {
        std::vector<std::string> fields;
        std::string field;
        std::istringstream in(rest);
        while (std::getline(in, field, '|'))
            fields.push_back(field);
        if (word == "columns")
        {
            if (fields.empty())
                return reason = "columns needs at least one name", false;
            answer.columns = fields;
        }
        else if (answer.columns.empty() || fields.size() != answer.columns.size())
            return reason = "values needs one value per column", false;
        else
            answer.rows.push_back(fields);
    }
    else if (word == "errors")
    {
        std::vector<std::string> fields;
        std::string field;
        std::istringstream in(rest);
        while (std::getline(in, field, '|'))
            fields.push_back(field);
        if (fields.size() != 6)
            return reason = "errors needs six fields", false;
        answer.errorRows.push_back(fields);
    }
    else
        return reason = "unknown directive " + word, false;
    return true;
}

// The returned pointer leads into m_answers and holds until the script is parsed again. Since a
// spent "once" answer is skipped, several answers with the same pattern are given out one after
// another.
OciAnswer* OciScript::Answer(const std::string& statement, bool bQuery)
{
    const std::string folded = Fold(statement);
    for (OciAnswer& answer : m_answers)
    {
        if (answer.bQuery != bQuery || (answer.bOnce && answer.bUsed))
            continue;
        if (MatchesFolded(answer.folded, folded))
        {
            answer.bUsed = true;
            return &answer;
        }
    }
    return nullptr;
}

bool OciScript::Names(const std::string& statement) const
{
    const std::string folded = Fold(statement);
    for (const OciAnswer& answer : m_answers)
        if (!answer.bQuery && !(answer.bOnce && answer.bUsed) && MatchesFolded(answer.folded, folded))
            return true;
    return false;
}

// A query answer without columns, such as one with just an error, is passed over and the search
// goes on.
const OciAnswer* OciScript::Canned(const std::string& statement) const
{
    const std::string folded = Fold(statement);
    for (const OciAnswer& answer : m_answers)
        if (answer.bQuery && !answer.columns.empty() && !(answer.bOnce && answer.bUsed) &&
            MatchesFolded(answer.folded, folded))
            return &answer;
    return nullptr;
}

std::string OciScript::CannedQuery(const OciAnswer& answer)
{
    auto literal = [](const std::string& value)
    {
        if (value == "\\N")
            return std::string("NULL");
        std::string out = "'";
        for (char c : value)
            out += c == '\'' ? std::string("''") : std::string(1, c);
        return out + "'";
    };
    // A VALUES table whose first column numbers the rows, so they come in the script's order; an
    // empty answer has one row of NULLs that no WHERE lets through.
    std::string rows;
    for (size_t r = 0; r < answer.rows.size(); ++r)
    {
        // SQLite names the fields of a VALUES table column1, column2 and so on. The row number
        // takes column1, which is why the data starts at column2 below: column A with the value x
        // gives SELECT column2 AS "A" FROM (VALUES (0, 'x')) ORDER BY column1.
        std::string values = std::to_string(r);
        for (const std::string& value : answer.rows[r])
            values += ", " + literal(value);
        rows += (rows.empty() ? "VALUES (" : ", (") + values + ")";
    }
    if (rows.empty())
    {
        rows = "VALUES (0";
        for (size_t c = 0; c < answer.columns.size(); ++c)
            rows += ", NULL";
        rows += ")";
    }
    std::string select = "SELECT";
    for (size_t c = 0; c < answer.columns.size(); ++c)
        select += (c ? ", column" : " column") + std::to_string(c + 2) + " AS \"" + answer.columns[c] + "\"";
    return select + " FROM (" + rows + ")" + (answer.rows.empty() ? " WHERE 0" : "") + " ORDER BY column1";
}

// A script without accounts lets any login in. An unknown user gets the same 1017 as a wrong
// password, and the locked or expired code appears only once the password is right. User names
// ignore case, passwords do not.
int OciScript::Login(const std::string& user, const std::string& password) const
{
    if (m_accounts.empty())
        return 0;
    for (const OciAccount& account : m_accounts)
        if (Lower(account.user) == Lower(user))
        {
            if (account.password != password)
                return 1017;
            return account.errorCode;
        }
    return 1017;
}

bool OciScript::ServerKnown(const std::string& server) const
{
    // No name given, or no servers listed, counts as known, so only a script with "server" lines
    // can refuse one.
    if (server.empty() || m_servers.empty())
        return true;
    for (const std::string& known : m_servers)
        if (Lower(known) == Lower(server))
            return true;
    return false;
}

// Looks at the separate hold patterns only; a hold set on an answer is not considered here.
bool OciScript::Holds(const std::string& statement) const
{
    const std::string folded = Fold(statement);
    for (const std::string& pattern : m_holds)
        if (MatchesFolded(pattern, folded))
            return true;
    return false;
}
