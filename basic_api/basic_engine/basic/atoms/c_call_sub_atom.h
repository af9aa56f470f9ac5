// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_call_sub_atom (kind 14), the call of a sub, or of a function whose result is
// dropped, as a statement. It evaluates the arguments in the caller's scope, first to last, hands
// them to the routine entry, pushes a call level that returns to the statement after the call
// and goes on at the entry; the routine's end (c_end_sub_atom) comes back to m_pnext. A call that
// would nest more than 1000 calls ends the run with its message (c_atom_table::EnterCall).
#pragma once

#include "basic/BasicVariant.h"
#include "basic/c_argument_list.h"
#include "basic/atoms/c_atom.h"

#include <cstdint>
#include <memory>
#include <vector>

class c_call_stack;
class c_expression;
class c_routine_entry_atom;

class c_call_sub_atom : public c_atom
{
public:
    static constexpr int32_t kKind = 14;

    c_call_sub_atom(c_atom_table& table, c_call_stack& callStack, int32_t nLine);
    // Deletes the argument expressions.
    ~c_call_sub_atom() override;

    // The name written in the call, copied with at most 64 characters.
    void SetName(const char* pszName);
    const char* GetName() const { return m_sub_name; }
    // Appends an argument expression (owned) in call order.
    void AddArgument(c_expression* pArgument);
    int32_t GetArgumentCount() const { return m_arguments.GetCount(); }

    // The routine called, bound by the link step (a sub of the name first, then a function).
    c_routine_entry_atom* m_psub_entry = nullptr;
    // The statement after the call, where the routine's end resumes (none: the run ends there).
    c_atom* m_pnext = nullptr;

    void Execute() override;

private:
    c_call_stack& m_callStack;
    c_argument_list m_arguments;
    char m_sub_name[BasicVariant::kMaxNameLength + 1] = {};
};
