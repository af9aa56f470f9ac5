// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in Velocis client: reading the script (layout in VelocisScript.h).
#include "VelocisScript.h"

#include <cstdlib>
#include <sstream>

namespace
{
std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> values;
    size_t start = 0;
    for (size_t bar = text.find('|'); bar != std::string::npos; start = bar + 1, bar = text.find('|', start))
        values.push_back(text.substr(start, bar - start));
    values.push_back(text.substr(start));
    return values;
}

// "<code> <message>": false when the code is no number.
bool ReadError(const std::string& text, const char* pszState, VelocisError& error)
{
    const size_t blank = text.find(' ');
    const std::string code = text.substr(0, blank);
    char* pEnd = nullptr;
    error.code = static_cast<int>(std::strtol(code.c_str(), &pEnd, 10));
    if (code.empty() || *pEnd != 0)
        return false;
    error.state = pszState;
    error.message = blank == std::string::npos ? std::string() : text.substr(blank + 1);
    return true;
}
} // namespace

bool VelocisScript::Load(const std::string& text, std::string& error)
{
    VelocisScript next;
    std::istringstream lines(text);
    std::string line;
    int nLine = 0;
    auto refuse = [&](const std::string& why)
    {
        error = "line " + std::to_string(nLine) + ": " + why;
        return false;
    };
    while (std::getline(lines, line))
    {
        ++nLine;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const size_t blank = line.find(' ');
        const std::string directive = line.substr(0, blank);
        const std::string rest = blank == std::string::npos ? std::string() : line.substr(blank + 1);
        if (directive == "answer")
        {
            if (rest.empty())
                return refuse("answer needs a statement");
            next.m_answers.push_back(VelocisAnswer{rest});
            continue;
        }
        if (directive == "fail" && rest.rfind("connect ", 0) == 0)
        {
            if (!ReadError(rest.substr(8), "08001", next.m_connectError))
                return refuse("fail connect needs a code and a message");
            next.m_bConnectFails = true;
            continue;
        }
        if (next.m_answers.empty())
            return refuse("\"" + directive + "\" before any answer");
        VelocisAnswer& answer = next.m_answers.back();
        if (directive == "columns")
            answer.columns = Split(rest);
        else if (directive == "row")
        {
            answer.rows.push_back(Split(rest));
            if (answer.rows.back().size() != answer.columns.size())
                return refuse("the row has another number of values than the columns");
        }
        else if (directive == "fail")
        {
            if (!ReadError(rest, "HY000", answer.error))
                return refuse("fail needs a code and a message");
            answer.bFails = true;
        }
        else
            return refuse("unknown directive \"" + directive + "\"");
    }
    *this = std::move(next);
    return true;
}

const VelocisAnswer* VelocisScript::Answer(const std::string& statement) const
{
    for (const VelocisAnswer& answer : m_answers)
        if (answer.statement == statement)
            return &answer;
    return nullptr;
}
