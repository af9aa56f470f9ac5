// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Per-server helpers: AInterbaseUtil reads InterBase's system catalogue (RDB$ tables) to build a
// column's definition text and to find the table of an index and the index of a constraint.
// Without state; used by the InterBase object tree and the result grid.
#pragma once

#include "core/CString.h"

class AConnection;

class AInterbaseUtil
{
public:
    // "name [domain] type(len) NOT NULL" as the catalogue describes the column; empty when a
    // catalogue statement fails (its error is shown).
    CString GetColumnDefinition(AConnection* pConnection, const CString& table, const CString& column);
    // The table an index belongs to; empty when there is none.
    CString GetIndexTable(AConnection* pConnection, const CString& index);
    // The index that carries a constraint; empty when there is none.
    CString GetConstraintIndex(AConnection* pConnection, const CString& constraint);

    // A name as a string literal's inside: each single quote doubled.
    static CString Literal(const CString& text);
};
