// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CStringTable, the program's string resources of one language (id -> text), read
// from the string-table text files under the resource folders (see CResourceManager.h).
//
// File layout (UTF-8, a byte-order mark at the start is allowed):
//
//     # comment: a line whose first non-blank character is '#'
//     <id><TAB><text>
//
//   - <id> is a decimal number 0..65535 (blanks around it are allowed); <text> is everything after
//     the first TAB up to the end of the line (a trailing CR is dropped), blanks included.
//   - In <text>, \n is a line break, \t a TAB, \r a carriage return and \\ one backslash; no
//     other backslash sequence is allowed.
//   - Blank lines are ignored.
// A damaged line (no TAB, an id that is not a number or out of range, an id met before in the
// same file, a bad backslash sequence, bytes that are not UTF-8) is skipped and reported as
// "<source>:<line>: <reason>"; the rest of the file still loads.
#pragma once

#include "core/CString.h"

#include <cstdint>
#include <string>
#include <vector>

class CStringTable
{
public:
    // Adds the strings of one file's text; ids present from an earlier Parse are replaced.
    // Damaged lines are appended to errors. Returns the number of strings read.
    int Parse(const std::string& text, const std::string& sourceName, std::vector<std::string>& errors);
    // TRUE and the text when the table has nID; FALSE and an empty string otherwise.
    BOOL Lookup(UINT nID, CString& rString) const;
    BOOL Contains(UINT nID) const { return Find(nID) != nullptr; }
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    void RemoveAll();

private:
    // One string: its id and where its text stands in m_texts.
    struct Entry
    {
        UINT nID;
        uint32_t nOffset;
        uint32_t nLength;
    };
    const Entry* Find(UINT nID) const;

    // The table is read at the start and then only looked up in: the texts stand one after
    // another in one block, found through the entries sorted by id (one per id).
    std::vector<Entry> m_entries;
    std::string m_texts;
};
