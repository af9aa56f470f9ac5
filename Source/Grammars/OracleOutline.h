// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: the PL/SQL outline examiner, which turns the source of an Oracle stored unit
// into the items of its outline (procedures, functions and anonymous blocks, which nest, and in
// them variables and cursors, exception handlers, types and labels), each at the line and column
// where the scanner stood when it recognised it. A generated scanner (OracleOutline.l) and LALR(1)
// parser (OracleOutline.y) skip everything that completes no short construct; a text is never
// rejected. Every examination has its own state: several may run at once, on any thread.
#pragma once

#include "Grammars/AOracleStoredUnitClass.h"

#include "core/CString.h"

#include <vector>

class AOracleStoredUnitTreeCtrl;

// The items of the text in the order found; an anonymous block is named strBlockName. The text
// has a line feed after every line (the last one included, or its items are lost).
std::vector<AOracleStoredUnitClass> ExamineOracleOutline(const CString& text, const CString& strBlockName);
// The same with the block name of string 1205 ("anonymous block").
std::vector<AOracleStoredUnitClass> ExamineOracleOutline(const CString& text);

// Fills the tree with the outline of the text: its records and items are removed, the items of
// the text added, the tree built from the root and expanded. The tree's own thread only.
void ExamineOracleSource(AOracleStoredUnitTreeCtrl* pTree, const CString& text);
