// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_input_atom (kind 11), the input statement: shows the terminal, writes the
// prompt as a new line, waits for the user's line and splits it at every "," and ";" into its
// variables in order (fields not trimmed, each stored with BasicVariant::SetFromText; surplus
// fields are ignored, variables without a field keep their value). When the user closed the
// terminal while it waited, or the engine was stopped, the variables are stored and the run ends.
#pragma once

#include "basic/BasicVariant.h"
#include "basic/atoms/c_atom.h"

#include "core/WinTypes.h"

#include <cstdint>
#include <string>
#include <vector>

class c_call_stack;
class c_terminal;

class c_input_atom : public c_atom
{
public:
    static constexpr int32_t kKind = 11;

    // hIoEvent: the engine's I/O event, which the terminal sets when the input ends.
    c_input_atom(c_atom_table& table, c_call_stack& callStack, c_terminal& terminal, HANDLE hIoEvent,
                 int32_t nLine);

    void SetPrompt(const char* pszPrompt) { m_prompt = pszPrompt ? pszPrompt : ""; }
    // Appends a variable (at most 64 characters) in written order.
    void AddVariable(const char* pszName);
    int32_t GetVariableCount() const { return static_cast<int32_t>(m_names.size()); }

    c_atom* m_pnext = nullptr;

    void Execute() override;

    // The fields of a typed line, at most nMax: the texts between "," and ";" separators, the
    // last one up to the end of the line (the empty line is one empty field).
    static std::vector<std::string> SplitFields(const char* pszText, size_t nMax);

private:
    c_call_stack& m_callStack;
    c_terminal& m_terminal;
    HANDLE m_hIoEvent;
    std::string m_prompt;
    std::vector<std::string> m_names;
};
