// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in Velocis client: VelocisScript, what a test scripts besides its SQLite data:
// statements answered by their exact text (a server command such as "EXECUTE SHOWUSERS", a DDL
// statement SQLite does not know), with their result or their error record, and a refused
// connect. One directive a line; '#' starts a comment line:
//
//   answer <statement>            the statement of exactly this text (everything after "answer "
//                                 to the line's end, tabs and trailing blanks included) is answered
//                                 by the lines that follow, up to the next "answer", and never
//                                 reaches SQLite; without further lines it succeeds without rows
//   columns <name>|<name>|...     its result columns
//   row <value>|<value>|...       one row of it, in order; "\N" is a NULL
//   fail <code> <message>         instead: it fails with this native code and message (state HY000)
//   fail connect <code> <message> every connect fails with this record (state 08001)
#pragma once

#include <string>
#include <vector>

// One error record the stand-in reports.
struct VelocisError
{
    std::string state;
    int code = 0;
    std::string message;
};

// The scripted answer to one statement.
struct VelocisAnswer
{
    std::string statement;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows; // "\N" stands for NULL
    bool bFails = false;
    VelocisError error;
};

class VelocisScript
{
public:
    // Replaces the script; false (the previous one kept) with the reason in error.
    bool Load(const std::string& text, std::string& error);
    void Clear() { *this = VelocisScript(); }

    // The answer to the statement of exactly this text; null when SQLite answers it.
    const VelocisAnswer* Answer(const std::string& statement) const;
    // The error every connect fails with; null when connects are forwarded.
    const VelocisError* ConnectFailure() const { return m_bConnectFails ? &m_connectError : nullptr; }

private:
    std::vector<VelocisAnswer> m_answers;
    bool m_bConnectFails = false;
    VelocisError m_connectError;
};
