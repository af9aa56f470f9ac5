// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: a label.
#include "basic/atoms/c_label_atom.h"

c_label_atom::c_label_atom(c_atom_table& table, int32_t nLine) : c_label_base_atom(table, kKind, nLine) {}
