// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: AKeywordSet, the keyword lookup of the line parsers. A run of bytes matches
// when a word of the set has exactly its length and equal bytes, comparing the letters A to Z
// without case unless the set is case-sensitive. A hash set, so that colouring a large file
// costs one probe per word. Not thread-safe for writing; lookups on a set that nobody changes
// may run on any thread.
#pragma once

#include "core/WinTypes.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

class AKeywordSet
{
public:
    explicit AKeywordSet(bool bCaseSensitive = false);
    // The words of a list that ends with a null pointer (duplicates are kept once).
    AKeywordSet(const char* const* ppszList, bool bCaseSensitive);

    void Add(std::string_view word);
    void Clear();
    // Clears the set and sets how it compares.
    void Reset(bool bCaseSensitive);
    bool Contains(LPCTSTR pszChars, int nLength) const;
    bool IsCaseSensitive() const { return m_bCaseSensitive; }
    size_t GetSize() const { return m_words.size(); }

    // The number of words of a list that ends with a null pointer.
    static int CountList(const char* const* ppszList);

private:
    struct Hash
    {
        using is_transparent = void;
        bool bCaseSensitive;
        size_t operator()(std::string_view text) const;
    };
    struct Equal
    {
        using is_transparent = void;
        bool bCaseSensitive;
        bool operator()(std::string_view a, std::string_view b) const;
    };

    bool m_bCaseSensitive;
    size_t m_nMinLength = SIZE_MAX; // runs outside these bounds need no probe
    size_t m_nMaxLength = 0;
    std::unordered_set<std::string, Hash, Equal> m_words;
};
