// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_goto_atom (kind 6), a jump to a label of the same routine; the link step binds
// it to the label with the same label and routine names.
#pragma once

#include "basic/BasicVariant.h"
#include "basic/atoms/c_atom.h"

#include <cstdint>

class c_goto_atom : public c_atom
{
public:
    static constexpr int32_t kKind = 6;

    c_goto_atom(c_atom_table& table, int32_t nLine);

    // Copied with at most 64 characters each: the label jumped to, and the sub or function the
    // statement stands in (empty in the main program).
    void SetLabelName(const char* pszName);
    const char* GetLabelName() const { return m_label_name; }
    void SetRoutineName(const char* pszName);
    const char* GetRoutineName() const { return m_routine_name; }

    // The label atom jumped to.
    c_atom* m_pnext = nullptr;

    void Execute() override;

private:
    char m_label_name[BasicVariant::kMaxNameLength + 1] = {};
    char m_routine_name[BasicVariant::kMaxNameLength + 1] = {};
};
