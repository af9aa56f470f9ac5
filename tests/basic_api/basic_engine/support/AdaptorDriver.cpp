// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support of the script engine: compile and synchronous run of a script text.
#include "basic_api/basic_engine/support/AdaptorDriver.h"

#include "basic/c_parser.h"

// Each compile fills an emptied atom table from the source held by the engine, and Run then
// executes that table on the calling thread. Errors from the engine's callback and from
// ReportError land in one list, which keeps growing from run to run.
AdaptorDriver::AdaptorDriver() : m_table(m_callStack, this)
{
    m_engine.SetErrorReport(
        [this](int32_t nLine, const char* pszText) {
            m_errors.push_back({nLine, pszText});
        });
    m_engine.GetTerminal().SetHeadlessUser(
        [this](c_terminal& terminal)
        {
            // Past the last answer nothing is typed, yet return is still pressed.
            if (m_nAnswer < m_answers.size())
                terminal.Type(m_answers[m_nAnswer++].c_str());
            terminal.PressReturn();
        });
}

AdaptorDriver::~AdaptorDriver()
{
    m_table.Reset();
}

bool AdaptorDriver::Compile(const char* pszText)
{
    m_table.Reset();
    m_engine.SetSource(pszText);
    c_parser parser(m_engine, m_table, m_callStack);
    if (parser.Compile())
        return true;
    m_table.Reset();
    return false;
}

bool AdaptorDriver::Run(const char* pszText)
{
    if (!Compile(pszText))
        return false;
    m_table.SetRunMode(1);
    m_table.Run();
    return true;
}

std::vector<std::string> AdaptorDriver::Printed() const
{
    std::vector<std::string> lines;
    const c_terminal& terminal = const_cast<AdaptorDriver*>(this)->m_engine.GetTerminal();
    for (int32_t i = 1; i < terminal.GetLineCount(); ++i)
        lines.emplace_back(terminal.GetLine(i));
    return lines;
}

void AdaptorDriver::ReportError(const char* pszText, int32_t nLine)
{
    // A null text becomes empty, because std::string cannot be built from null.
    m_errors.push_back({nLine, pszText ? pszText : ""});
}
