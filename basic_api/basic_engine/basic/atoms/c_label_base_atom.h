// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_label_base_atom, what a label (c_label_atom) and a jump (c_goto_atom) share:
// the label's name, the name of the routine they stand in, and the one link they go on at.
#pragma once

#include "basic/BasicVariant.h"
#include "basic/atoms/c_atom.h"

#include <cstdint>

class c_label_base_atom : public c_atom
{
public:
    // Copied with at most 64 characters each. The routine name is the name of the sub or
    // function the statement stands in, empty in the main program; the link step matches a jump
    // with the label that has the same label and routine names.
    void SetLabelName(const char* pszName);
    const char* GetLabelName() const { return m_label_name; }
    void SetRoutineName(const char* pszName);
    const char* GetRoutineName() const { return m_routine_name; }

    // A label: the statement after it; a jump: the label atom.
    c_atom* m_pnext = nullptr;

    // Goes on at m_pnext.
    void Execute() override;

protected:
    c_label_base_atom(c_atom_table& table, int32_t nKind, int32_t nLine);

private:
    char m_label_name[BasicVariant::kMaxNameLength + 1] = {};
    char m_routine_name[BasicVariant::kMaxNameLength + 1] = {};
};
