// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: a jump to a label.
#include "basic/atoms/c_goto_atom.h"

c_goto_atom::c_goto_atom(c_atom_table& table, int32_t nLine) : c_label_base_atom(table, kKind, nLine) {}
