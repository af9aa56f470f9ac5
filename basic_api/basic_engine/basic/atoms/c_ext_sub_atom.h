// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_ext_sub_atom (kind 16), an extension function (a built-in function or a host
// procedure) called as a statement: the arguments are passed as in an expression call and the
// procedure's result is dropped.
#pragma once

#include "basic/atoms/c_atom.h"
#include "basic/extensions/c_ext_func.h"

#include <cstdint>

class c_ext_sub_atom : public c_atom
{
public:
    static constexpr int32_t kKind = 16;

    c_ext_sub_atom(c_atom_table& table, int32_t nLine);

    void SetProcedure(BasicExtensionProc pProc) { m_call.SetProcedure(pProc); }
    // Appends an argument expression (owned) in call order.
    void AddArgument(c_expression* pArgument) { m_call.AddArgument(pArgument); }
    int32_t GetArgumentCount() const { return m_call.GetArgumentCount(); }

    c_atom* m_pnext = nullptr;

    void Execute() override;

private:
    c_ext_func m_call;
};
