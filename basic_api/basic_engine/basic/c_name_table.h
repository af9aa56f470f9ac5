// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_name_table, the variables of one scope of a running script (the globals, or
// the variables of one sub or function call), and the return point of the call made from it.
// The call stack (c_call_stack) holds one table per level and applies the scope rule over them.
//
// Names compare without regard to ASCII letter case, over the whole name; a variable keeps the
// spelling of its latest assignment or declaration. Entries are values (BasicVariant) that carry
// the name; the first GetCount() are the variables, the rest spare. The table grows by 10
// entries when a SetValue or Declare finds it full (even when the name then exists already), and
// growing moves the entries: a reference from FindOrCreate or GetAt is valid only until the next
// call that may grow the table (SetValue, Declare, FindOrCreate). Positions stay valid.
// Interpreter thread; the host reads the table only while the script is halted.
#pragma once

#include "basic/BasicVariant.h"

#include <cstdint>
#include <vector>

class c_atom;

class c_name_table
{
public:
    static constexpr int32_t kGrowthStep = 10;

    // No variables, room for 10, no return point.
    c_name_table();

    // 1 when a variable of that name exists, recording its position (GetLastMatch); else 0 and
    // the last match becomes 0.
    int Find(const char* pszName);
    int32_t GetLastMatch() const { return m_nLastMatch; }
    // Assigns the variable's value to value (BasicVariant::Assign: a fixed-type target converts);
    // 0 when there is no such variable.
    int GetValue(const char* pszName, BasicVariant& value);
    // Assigns the value to the variable (which converts when it has a fixed type) and gives it the
    // name as spelled here; an unknown name becomes a new variable with the value's type and value.
    void SetValue(const char* pszName, const BasicVariant& value);
    // Makes the variable (new or existing) a fixed-type variable of the type (string, integer or
    // floating; any other counts as integer) with the empty value of that type: "", 0 or 0.0.
    void Declare(const char* pszName, int32_t nType);
    // The variable of that name, created as integer 0 without fixed type when there is none.
    BasicVariant& FindOrCreate(const char* pszName);
    // The position of that variable, created as FindOrCreate does.
    int32_t FindOrCreatePosition(const char* pszName);

    int32_t GetCount() const { return m_nUsed; }
    int32_t GetCapacity() const { return static_cast<int32_t>(m_entries.size()); }
    // The variable at a position; a position below 0 is taken as 0, one beyond the last as the
    // last (the first entry of an empty table).
    BasicVariant& GetAt(int32_t nIndex);

    // Every entry becomes integer 0 without fixed type or name and the table has no variables;
    // the room stays. The return point is not touched.
    void Clear();

    // A counter the table raises whenever a variable is added, declared or cleared or the entries
    // move (the call stack's layout generation, which name caches check); null for none.
    void SetGeneration(uint64_t* pGeneration) { m_pGeneration = pGeneration; }

    // Where execution resumes when the call made from this scope returns; null for a call made
    // from an expression, and at first.
    void SetReturnPoint(c_atom* pAtom) { m_pReturnPoint = pAtom; }
    c_atom* GetReturnPoint() const { return m_pReturnPoint; }

private:
    // Grows the room by the growth step when every entry is in use.
    void MakeRoom();
    // The position of the variable of that name, or of a new spare one taken into use with the
    // default value; the name is stored as spelled either way.
    int32_t Take(const char* pszName);

    int32_t m_nLastMatch = 0;
    int32_t m_nUsed = 0;
    std::vector<BasicVariant> m_entries; // the room; the first m_nUsed are the variables
    c_atom* m_pReturnPoint = nullptr;
    uint64_t* m_pGeneration = nullptr;
    void Changed()
    {
        if (m_pGeneration)
            ++*m_pGeneration;
    }
};
