// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: the tables a SELECT reads, for the cursors that make a result editable (their
// row identity) and for AUtil, which hands its callers the same answer.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

class CStringArray;

class ASelectTables
{
public:
    // The text after the first FROM, blanks squeezed, names separated by commas; a word after a
    // name that begins with a letter and is neither WHERE nor ORDER is its alias (empty when
    // there is none); the list ends at the first name not followed by a comma. FALSE when the
    // text has no FROM or names no table.
    static BOOL Read(CStringArray& tables, CStringArray& aliases, const CString& statement);
    // As Read, and FALSE at once unless the statement (blanks trimmed) begins with SELECT in any
    // case: the cursors' test before they make a result editable.
    static BOOL ReadSelect(CStringArray& tables, CStringArray& aliases, const CString& statement);
};
