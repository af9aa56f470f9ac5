// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_dim_atom (kind 9), the declaration of typed variables: each declared name
// becomes a variable of the running routine (global at the top level, local inside a routine
// even when a global of that name exists) with the fixed type and the empty value of its type,
// also when it existed before.
#pragma once

#include "basic/atoms/c_atom.h"

#include <cstdint>
#include <string>
#include <vector>

class c_call_stack;

class c_dim_atom : public c_atom
{
public:
    static constexpr int32_t kKind = 9;

    c_dim_atom(c_atom_table& table, c_call_stack& callStack, int32_t nLine);

    // Appends a declaration (the name copied; nType BasicVariant::kString, kInteger or kFloating).
    void AddDeclaration(const char* pszName, int32_t nType);
    int32_t GetCount() const { return static_cast<int32_t>(m_names.size()); }

    c_atom* m_pnext = nullptr;

    void Execute() override;

private:
    c_call_stack& m_callStack;
    std::vector<std::string> m_names;
    std::vector<int32_t> m_types;
};
