// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in OpenAPI: reading the script (layout in IiapiScript.h).
#include "IiapiScript.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace
{
// '\r' is cut as well, so a script with CRLF line ends reads the same.
std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Empty parts count: "a||b" gives "a", "" and "b", and an empty text gives one empty value, so the
// result has at least one entry.
std::vector<std::string> SplitBars(const std::string& text)
{
    std::vector<std::string> values;
    size_t start = 0;
    for (size_t bar = text.find('|'); bar != std::string::npos; start = bar + 1, bar = text.find('|', start))
        values.push_back(text.substr(start, bar - start));
    values.push_back(text.substr(start));
    return values;
}

// A text as an SQLite literal or quoted name.
std::string Quoted(const std::string& text, char quote)
{
    // The quote character is doubled inside the text: it's becomes 'it''s', so a quote in a value
    // does not end the literal early.
    std::string out(1, quote);
    for (char c : text)
    {
        out += c;
        if (c == quote)
            out += c;
    }
    return out + quote;
}

std::string Upper(std::string text)
{
    // toupper takes the value of an unsigned char; passing a negative char would be undefined
    // behaviour.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}
} // namespace

bool IiapiScript::Load(const std::string& text, std::string& error)
{
    // Everything is read into next and copied over this object only at the end, so each early
    // return leaves the present script as it was.
    IiapiScript next;
    std::istringstream lines(text);
    std::string line;
    int nLine = 0;
    while (std::getline(lines, line))
    {
        // Blank and comment lines are counted too, so the number in an error is the line's number
        // in the text.
        ++nLine;
        line = Trim(line);
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        std::string directive;
        words >> directive;
        const size_t blank = line.find(' ');
        // Taken from the line itself rather than word by word, so that blanks inside a statement
        // or value survive; Answer compares the statement character by character.
        const std::string rest = blank == std::string::npos ? std::string() : line.substr(blank + 1);
        if (directive == "answer")
        {
            if (rest.empty())
            {
                error = "line " + std::to_string(nLine) + ": answer needs a statement";
                return false;
            }
            next.m_answers.push_back(IiapiAnswer{rest, {}, {}});
            continue;
        }
        if (directive == "columns" || directive == "row")
        {
            if (next.m_answers.empty())
            {
                error = "line " + std::to_string(nLine) + ": " + directive + " before any answer";
                return false;
            }
            IiapiAnswer& answer = next.m_answers.back();
            if (directive == "columns")
                answer.columns = SplitBars(rest);
            else
                answer.rows.push_back(SplitBars(rest));
            // Sql indexes each row by column number and relies on this check. A row ahead of its
            // columns line fails here too, having at least one value against none.
            if (directive == "row" && answer.rows.back().size() != answer.columns.size())
            {
                error = "line " + std::to_string(nLine) +
                        ": the row has another number of values than the columns";
                return false;
            }
            continue;
        }
        if (directive == "login")
        {
            IiapiLogin login;
            if (!(words >> login.target >> login.user >> login.password))
            {
                error = "line " + std::to_string(nLine) + ": login needs target, user and password";
                return false;
            }
            for (std::string* pText : {&login.target, &login.user, &login.password})
                if (*pText == "-")
                    pText->clear();
            next.m_logins.push_back(login);
        }
        else if (directive == "pending")
            next.m_bPending = true;
        else if (directive == "segment")
        {
            // The upper limit keeps a segment plus its 2 length bytes within the 16-bit lengths
            // the entry points use.
            if (!(words >> next.m_nSegment) || next.m_nSegment < 1 || next.m_nSegment > 30000)
            {
                error = "line " + std::to_string(nLine) + ": bad segment size";
                return false;
            }
        }
        else if (directive == "fail")
        {
            IiapiFailure failure;
            words >> failure.what;
            // These two take no text and no record; their match stays empty, which Failure finds
            // in any statement.
            if (failure.what == "initialize" || failure.what == "wait")
            {
                next.m_failures.push_back(failure);
                continue;
            }
            // The first " | " splits the line, so the match text cannot hold one while the message
            // can.
            const size_t bar = line.find(" | ");
            static const std::vector<std::string> kinds = {"connect", "connect-at-once", "query",
                                                           "close",   "fetch",           "row"};
            if (bar == std::string::npos ||
                std::find(kinds.begin(), kinds.end(), failure.what) == kinds.end() ||
                (failure.what == "row" && (!(words >> failure.row) || failure.row < 1)))
            {
                error = "line " + std::to_string(nLine) + ": bad failure: " + line;
                return false;
            }
            // The match text starts after the kind, for row after the number: "fail row 3 big |
            // 4100 overflow" gives row 3, match "BIG", code 4100 and message "overflow".
            size_t start = line.find(failure.what) + failure.what.size();
            if (failure.what == "row")
                start = line.find(std::to_string(failure.row), start) + std::to_string(failure.row).size();
            failure.match = Upper(Trim(line.substr(start, bar - start)));
            std::istringstream record(line.substr(bar + 3));
            if (!(record >> failure.code))
            {
                error = "line " + std::to_string(nLine) + ": failure needs an error code";
                return false;
            }
            std::getline(record, failure.message);
            failure.message = Trim(failure.message);
            next.m_failures.push_back(failure);
        }
        else
        {
            error = "line " + std::to_string(nLine) + ": unknown directive " + directive;
            return false;
        }
    }
    *this = next;
    return true;
}

const IiapiFailure* IiapiScript::Failure(const std::string& what, const std::string& statement) const
{
    // Both sides are in upper case, match since Load. The first failure listed wins, and an empty
    // match fits every statement, including the empty one passed for connect and wait.
    const std::string upper = Upper(statement);
    for (const IiapiFailure& failure : m_failures)
        if (failure.what == what && upper.find(failure.match) != std::string::npos)
            return &failure;
    return nullptr;
}

bool IiapiScript::Accepts(const std::string& target, const std::string& user,
                          const std::string& password) const
{
    if (m_logins.empty())
        return true;
    for (const IiapiLogin& login : m_logins)
        if (login.target == target && login.user == user && login.password == password)
            return true;
    return false;
}

const IiapiAnswer* IiapiScript::Answer(const std::string& statement) const
{
    for (const IiapiAnswer& answer : m_answers)
        if (answer.statement == statement)
            return &answer;
    return nullptr;
}

std::string IiapiAnswer::Sql() const
{
    if (columns.empty())
        return std::string();
    auto select = [this](const std::vector<std::string>* pRow)
    {
        std::string sql = "SELECT ";
        for (size_t i = 0; i < columns.size(); ++i)
            sql += (i ? ", " : "") + Quoted(pRow ? (*pRow)[i] : std::string(), '\'') + " AS " +
                   Quoted(columns[i], '"');
        return sql;
    };
    // WHERE 0 yields no row but keeps the column names, so the caller still sees a result with
    // columns.
    if (rows.empty())
        return select(nullptr) + " WHERE 0";
    // UNION ALL keeps duplicate rows. Columns a and b with rows 1|x and 2|y give SELECT '1' AS
    // "a", 'x' AS "b" UNION ALL SELECT '2' AS "a", 'y' AS "b".
    std::string sql;
    for (const std::vector<std::string>& row : rows)
        sql += (sql.empty() ? "" : " UNION ALL ") + select(&row);
    return sql;
}
