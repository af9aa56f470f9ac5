// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the input statement.
#include "basic/atoms/c_input_atom.h"

#include "basic/c_atom_table.h"
#include "basic/c_call_stack.h"
#include "basic/windows/c_terminal.h"

#include "core/KernelObjects.h"

// Runs one input statement from prompt to stored variables: Execute blocks in the atom table's
// wait, then pairs the fields from SplitFields with the names gathered by AddVariable, purely by
// position.
c_input_atom::c_input_atom(c_atom_table& table, c_call_stack& callStack, c_terminal& terminal,
                           HANDLE hIoEvent, int32_t nLine)
    : c_atom(table, kKind, nLine), m_callStack(callStack), m_terminal(terminal), m_hIoEvent(hIoEvent)
{
}

void c_input_atom::AddVariable(const char* pszName)
{
    std::string name(pszName ? pszName : "");
    m_names.push_back(name.substr(0, BasicVariant::kMaxNameLength));
}

// With nMax 2, "a,b;c" gives "a" and "b" and drops "c"; with nMax 3, "a," gives "a" and an empty
// field. An nMax of 0 gives no fields.
std::vector<std::string> c_input_atom::SplitFields(const char* pszText, size_t nMax)
{
    std::vector<std::string> fields;
    const std::string text(pszText ? pszText : "");
    size_t nStart = 0;
    while (fields.size() < nMax)
    {
        const size_t nSeparator = text.find_first_of(",;", nStart);
        if (nSeparator == std::string::npos)
        {
            fields.push_back(text.substr(nStart));
            break;
        }
        fields.push_back(text.substr(nStart, nSeparator - nStart));
        // After a trailing separator nStart equals the text's length, which substr still accepts,
        // so the next turn adds an empty field.
        nStart = nSeparator + 1;
    }
    return fields;
}

void c_input_atom::Execute()
{
    // Reset before the terminal asks, so an answer cannot come before the reset and be lost.
    if (m_hIoEvent)
        ResetEvent(m_hIoEvent);
    m_terminal.Show();
    m_terminal.PrintLine(m_prompt.c_str());
    m_terminal.BeginInput();
    const int bAnswered = m_table.WaitForAnswer(m_hIoEvent);
    // Read whatever the wait returned, so text typed before a stop is still stored.
    const std::string typed = m_terminal.GetInputText();
    const std::vector<std::string> fields = SplitFields(typed.c_str(), m_names.size());
    // SplitFields was capped at the number of names, so nIndex stays within m_names.
    for (size_t nIndex = 0; nIndex < fields.size(); ++nIndex)
        m_callStack.Resolve(m_names[nIndex].c_str()).SetFromText(fields[nIndex].c_str());
    m_table.SetCurrent(bAnswered && m_terminal.IsOpen() ? m_pnext : nullptr);
}
