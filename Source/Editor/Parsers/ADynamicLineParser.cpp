// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: ADynamicLineParser, the scan driven by a loaded syntax definition and its
// keyword table.
#include "Editor/Parsers/ADynamicLineParser.h"

#include "Editor/Parsers/AKeywordSet.h"
#include "Editor/Syntax/ASyntaxClass.h"

#include <cstring>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

namespace
{
using P = ALineParser;
using V = CCrystalTextView;

struct KeywordTable
{
    std::shared_mutex lock;
    std::vector<std::string> slots; // the slots in use; an empty string is an empty slot
    AKeywordSet words;              // the non-empty slots, for the lookup
};

KeywordTable& table()
{
    static KeywordTable instance;
    return instance;
}

// Whether the marker (non-empty) ends at byte i of the line.
bool endsAt(const CString& marker, const unsigned char* c, int i)
{
    const int m = marker.GetLength();
    return m > 0 && i >= m - 1 && std::memcmp(c + i - m + 1, marker.GetString(), static_cast<size_t>(m)) == 0;
}

// A setting of blanks only is no marker: a newly created keyword file holds a single blank in
// each setting, and a blank taken as a comment start would turn each line into a comment.
CString markerOf(const CString& setting)
{
    for (int i = 0; i < setting.GetLength(); ++i)
        if (setting[i] != ' ' && setting[i] != '\t')
            return setting;
    return CString();
}
} // namespace

ADynamicLineParser::Markers ADynamicLineParser::MarkersOf(ASyntaxClass* pSyntax)
{
    Markers markers;
    if (!pSyntax)
        return markers;
    markers.strLineComment = markerOf(pSyntax->GetLineComment());
    markers.strBlockCommentOn = markerOf(pSyntax->GetBlockCommentOn());
    markers.strBlockCommentOff = markerOf(pSyntax->GetBlockCommentOff());
    const CString extended = markerOf(pSyntax->GetExtendedSyntax());
    markers.chDirective = extended.IsEmpty() ? 0 : extended[0];
    return markers;
}

DWORD ADynamicLineParser::ParseLine(const Markers& markers, DWORD dwCookie, LPCTSTR pszChars, int nLength,
                                    ColorBlock* pBuf, int& nActualItems)
{
    if (nLength <= 0 || !pszChars)
        return dwCookie & P::kBlockComment;
    const auto* c = reinterpret_cast<const unsigned char*>(pszChars);
    const int nOn = markers.strBlockCommentOn.GetLength();
    const int nLine = markers.strLineComment.GetLength();
    const bool bClosing = !markers.strBlockCommentOff.IsEmpty();
    const auto chDirective = static_cast<unsigned char>(markers.chDirective);

    bool bFirstChar = (dwCookie & ~P::kBlockComment) == 0;
    bool bRedefineBlock = true;
    bool bDecIndex = false;
    int nRunStart = -1;
    const auto classifyRun = [&](int nEnd)
    {
        const int nRunLength = nEnd - nRunStart;
        if (IsKeyword(pszChars + nRunStart, nRunLength))
            P::AddBlock(pBuf, nActualItems, nRunStart, V::COLORINDEX_KEYWORD);
        else if (P::IsNumber(pszChars + nRunStart, nRunLength))
            P::AddBlock(pBuf, nActualItems, nRunStart, V::COLORINDEX_NUMBER);
    };

    int i = 0;
    for (;; ++i)
    {
        if (bRedefineBlock)
        {
            const int nPos = bDecIndex ? i - 1 : i;
            const int nState = P::StateColor(dwCookie, true);
            P::AddBlock(pBuf, nActualItems, nPos, nState >= 0 ? nState : V::COLORINDEX_NORMALTEXT);
            bRedefineBlock = false;
            bDecIndex = false;
        }
        if (i == nLength)
            break;
        if (dwCookie & P::kLineComment)
        {
            P::AddBlock(pBuf, nActualItems, i, V::COLORINDEX_COMMENT);
            break;
        }
        const auto escapedQuote = [&] { return i > 0 && c[i - 1] == '\\'; };
        if (P::ScanQuoted(dwCookie, P::kString, '"', c[i], bRedefineBlock, escapedQuote) ||
            P::ScanQuoted(dwCookie, P::kLiteral, '\'', c[i], bRedefineBlock, escapedQuote))
            continue;
        // The opening marker is looked for inside a block comment too.
        if (endsAt(markers.strBlockCommentOn, c, i))
        {
            P::AddBlock(pBuf, nActualItems, i - nOn + 1, V::COLORINDEX_COMMENT);
            dwCookie |= P::kBlockComment;
            continue;
        }
        if (bClosing && (dwCookie & P::kBlockComment))
        {
            if (endsAt(markers.strBlockCommentOff, c, i))
            {
                dwCookie &= ~P::kBlockComment;
                bRedefineBlock = true;
            }
            continue;
        }
        if (endsAt(markers.strLineComment, c, i))
        {
            P::AddBlock(pBuf, nActualItems, i - nLine + 1, V::COLORINDEX_COMMENT);
            dwCookie |= P::kLineComment;
            continue;
        }
        if (dwCookie & P::kDirective)
            continue;
        if (c[i] == '"')
        {
            P::AddBlock(pBuf, nActualItems, i, V::COLORINDEX_STRING);
            dwCookie |= P::kString;
            continue;
        }
        if (c[i] == '\'')
        {
            P::AddBlock(pBuf, nActualItems, i, V::COLORINDEX_STRING);
            dwCookie |= P::kLiteral;
            continue;
        }
        if (chDirective && bFirstChar)
        {
            if (c[i] == chDirective)
            {
                P::AddBlock(pBuf, nActualItems, i, V::COLORINDEX_PREPROCESSOR);
                dwCookie |= P::kDirective;
                continue;
            }
            if (!P::IsBlank(c[i]))
                bFirstChar = false;
        }
        if (!pBuf)
            continue;
        if (P::IsRunChar(c[i]))
        {
            if (nRunStart < 0)
                nRunStart = i;
            continue;
        }
        if (nRunStart >= 0)
        {
            classifyRun(i);
            nRunStart = -1;
            bRedefineBlock = true;
            bDecIndex = true;
        }
    }
    if (nRunStart >= 0)
        classifyRun(i);
    return P::EndOfLine(dwCookie, pszChars, nLength);
}

// ---- The keyword table ----

void ADynamicLineParser::FillKeywordTable(ASyntaxClass& syntax)
{
    FillKeywordTable(syntax.GetKeywords(), syntax.GetKeywordEnables(), syntax.GetCaseSensitive() == "1");
}

void ADynamicLineParser::FillKeywordTable(const CStringArray& keywords, const CStringArray& enables,
                                          bool bCaseSensitive)
{
    KeywordTable& t = table();
    std::unique_lock guard(t.lock);
    const int nCount = static_cast<int>(std::min<INT_PTR>(keywords.GetSize(), kMaxKeywords));
    t.slots.assign(static_cast<size_t>(nCount), std::string());
    t.words.Reset(bCaseSensitive);
    for (int i = 0; i < nCount; ++i)
    {
        if (i < enables.GetSize() && enables[i] == "1")
        {
            t.slots[static_cast<size_t>(i)].assign(keywords[i].GetString(),
                                                   static_cast<size_t>(keywords[i].GetLength()));
            t.words.Add(t.slots[static_cast<size_t>(i)]);
        }
    }
}

void ADynamicLineParser::ResetKeywordTable()
{
    KeywordTable& t = table();
    std::unique_lock guard(t.lock);
    t.slots.clear();
    t.words.Clear();
}

int ADynamicLineParser::GetKeywordCount()
{
    KeywordTable& t = table();
    std::shared_lock guard(t.lock);
    return static_cast<int>(t.slots.size());
}

CString ADynamicLineParser::GetKeyword(int nSlot)
{
    KeywordTable& t = table();
    std::shared_lock guard(t.lock);
    if (nSlot < 0 || static_cast<size_t>(nSlot) >= t.slots.size())
        return CString();
    const std::string& slot = t.slots[static_cast<size_t>(nSlot)];
    return CString(slot.data(), static_cast<int>(slot.size()));
}

void ADynamicLineParser::CopyKeywords(CStringArray& keywords)
{
    KeywordTable& t = table();
    std::shared_lock guard(t.lock);
    keywords.RemoveAll();
    for (const std::string& slot : t.slots)
    {
        if (!slot.empty())
            keywords.Add(CString(slot.data(), static_cast<int>(slot.size())));
    }
}

bool ADynamicLineParser::IsKeyword(LPCTSTR pszChars, int nLength)
{
    KeywordTable& t = table();
    std::shared_lock guard(t.lock);
    return t.words.Contains(pszChars, nLength);
}
