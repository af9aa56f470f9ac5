// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_label_atom (kind 5), a label, the target of goto statements of the same
// routine; executing it goes on at the statement after it.
#pragma once

#include "basic/BasicVariant.h"
#include "basic/atoms/c_atom.h"

#include <cstdint>

class c_label_atom : public c_atom
{
public:
    static constexpr int32_t kKind = 5;

    c_label_atom(c_atom_table& table, int32_t nLine);

    // Copied with at most 64 characters each. The routine name is the name of the sub or
    // function the label stands in, empty in the main program; the link step matches jumps by
    // both names.
    void SetLabelName(const char* pszName);
    const char* GetLabelName() const { return m_label_name; }
    void SetRoutineName(const char* pszName);
    const char* GetRoutineName() const { return m_routine_name; }

    // The statement after the label.
    c_atom* m_pnext = nullptr;

    void Execute() override;

private:
    char m_label_name[BasicVariant::kMaxNameLength + 1] = {};
    char m_routine_name[BasicVariant::kMaxNameLength + 1] = {};
};
