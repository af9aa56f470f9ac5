// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: AKeywordSet, the hashed keyword lookup.
#include "Editor/Parsers/AKeywordSet.h"

namespace
{
// Folds only a to z, so bytes from 0x80 up, as in UTF-8 words, must match exactly whatever the
// locale.
unsigned char foldAscii(unsigned char ch)
{
    return (ch >= 'a' && ch <= 'z') ? static_cast<unsigned char>(ch - 'a' + 'A') : ch;
}
} // namespace

size_t AKeywordSet::Hash::operator()(std::string_view text) const
{
    // FNV-1a over the (folded) bytes.
    size_t h = 1469598103934665603ULL;
    for (const char c : text)
    {
        const auto ch = static_cast<unsigned char>(c);
        // Must fold just as Equal does: "select" and "SELECT" need the same hash, or a lookup
        // would miss the stored word.
        h ^= bCaseSensitive ? ch : foldAscii(ch);
        h *= 1099511628211ULL;
    }
    return h;
}

bool AKeywordSet::Equal::operator()(std::string_view a, std::string_view b) const
{
    // The loop below indexes b by a's size, so the sizes must agree first.
    if (a.size() != b.size())
        return false;
    if (bCaseSensitive)
        return a == b;
    for (size_t i = 0; i < a.size(); ++i)
    {
        if (foldAscii(static_cast<unsigned char>(a[i])) != foldAscii(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

AKeywordSet::AKeywordSet(bool bCaseSensitive)
    : m_bCaseSensitive(bCaseSensitive), m_words(64, Hash{bCaseSensitive}, Equal{bCaseSensitive})
{
}

AKeywordSet::AKeywordSet(const char* const* ppszList, bool bCaseSensitive) : AKeywordSet(bCaseSensitive)
{
    m_words.reserve(static_cast<size_t>(CountList(ppszList)));
    for (; ppszList && *ppszList; ++ppszList)
        Add(*ppszList);
}

void AKeywordSet::Add(std::string_view word)
{
    // An empty word would pull the minimum length down to 0, though Contains never matches an
    // empty run.
    if (word.empty())
        return;
    m_words.emplace(word);
    if (word.size() < m_nMinLength)
        m_nMinLength = word.size();
    if (word.size() > m_nMaxLength)
        m_nMaxLength = word.size();
}

void AKeywordSet::Clear()
{
    m_words.clear();
    // With these bounds every length fails the range test until Add runs.
    m_nMinLength = SIZE_MAX;
    m_nMaxLength = 0;
}

void AKeywordSet::Reset(bool bCaseSensitive)
{
    m_bCaseSensitive = bCaseSensitive;
    // A container keeps the hash and equality objects it was built with, so changing the case rule
    // takes a new one.
    m_words = std::unordered_set<std::string, Hash, Equal>(64, Hash{bCaseSensitive}, Equal{bCaseSensitive});
    m_nMinLength = SIZE_MAX;
    m_nMaxLength = 0;
}

bool AKeywordSet::Contains(LPCTSTR pszChars, int nLength) const
{
    // A negative length would turn into a huge size_t in the cast below.
    if (nLength <= 0)
        return false;
    const auto length = static_cast<size_t>(nLength);
    // With "AS" and "SELECT" stored, the bounds are 2 and 6, so a 7-byte run is rejected unhashed.
    if (length < m_nMinLength || length > m_nMaxLength)
        return false;
    return m_words.find(std::string_view(pszChars, length)) != m_words.end();
}

int AKeywordSet::CountList(const char* const* ppszList)
{
    int n = 0;
    for (; ppszList && ppszList[n]; ++n)
    {
    }
    return n;
}
