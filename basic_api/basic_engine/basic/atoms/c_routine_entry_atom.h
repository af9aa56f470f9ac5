// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_routine_entry_atom (kind 13), the first statement of every sub and function
// body. A call (c_call_sub_atom, or an expression node calling a script function) hands it the
// argument values and pushes a call level; the entry then runs as the first statement in that
// level and binds the values to the parameters: a parameter declared with "as" becomes a variable
// of that fixed type and converts its argument (2.9 into an integer gives 2), one without "as"
// takes the argument's type and value. Arguments are passed by value. For a function it then
// creates the result variable, named like the function, as integer 0. The atom table finds
// routines by name through it (c_atom_table::FindRoutine).
#pragma once

#include "basic/BasicVariant.h"
#include "basic/atoms/c_atom.h"

#include <cstdint>
#include <vector>

class c_call_stack;

class c_routine_entry_atom : public c_atom
{
public:
    static constexpr int32_t kGrowthStep = 10;

    // A sub without name or parameters whose body is empty (no next statement yet).
    c_routine_entry_atom(c_atom_table& table, c_call_stack& callStack, int32_t nLine);

    // Copied with at most 64 characters.
    void SetName(const char* pszName);
    const char* GetName() const { return m_name; }
    // 1 sub, 0 function.
    void SetIsSub(int bSub) { m_bIsSub = bSub ? 1 : 0; }
    int IsSub() const { return m_bIsSub; }

    // Appends a parameter: nType 0 string, 1 integer, 2 floating (1 for one without "as");
    // bTyped 1 when it was declared with "as". 0 (nothing appended) when a parameter of exactly
    // that name (letter case counts, first 64 characters) exists already; else 1.
    int AddParameter(const char* pszName, int32_t nType, int bTyped);
    int32_t GetParameterCount() const { return static_cast<int32_t>(m_parameters.size()); }
    // The argument values of the call about to start, one per parameter in declaration order,
    // each taken by BasicVariant::Assign (the stored values have no fixed type). Parameters
    // beyond nCount values get the integer 0.
    void SetArguments(const BasicVariant* pValues, int32_t nCount);

    // The first statement of the body (the routine's end when the body is empty).
    c_atom* m_pnext = nullptr;

    // In the call's new level: the parameters are declared (when typed) and set to their
    // argument values; a function's result variable becomes integer 0 without fixed type (also
    // over a parameter of the same name); then the body's first statement runs.
    void Execute() override;

private:
    struct Parameter
    {
        char szName[BasicVariant::kMaxNameLength + 1] = {};
        BasicVariant value; // the argument of the call about to start
        int32_t nType = BasicVariant::kInteger;
        int32_t bTyped = 0;
    };

    c_call_stack& m_callStack;
    char m_name[BasicVariant::kMaxNameLength + 1] = {};
    std::vector<Parameter> m_parameters;
    int32_t m_bIsSub = 1;
};
