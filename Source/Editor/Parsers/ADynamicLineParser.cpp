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
using V = TextColorIndex;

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

namespace
{
// The scan of one line by a definition's markers. Its steps, in the order they look at a byte:
// the rest of a line comment, strings and literals, the block comment's opening marker (looked
// for inside a block comment too), the inside of a block comment, the line comment's marker, a
// directive line, the opening quotes, the directive character, and the words.
struct DynamicScan : ALineParser::Scan<DynamicScan>
{
    DynamicScan(const ADynamicLineParser::Markers& markers, DWORD dwCookie, LPCTSTR pszChars, int nLength,
                ColorBlock* pBuf, int& nActualItems)
        : Scan(dwCookie, pszChars, nLength, pBuf, nActualItems), m_markers(markers),
          m_nOn(markers.strBlockCommentOn.GetLength()), m_nLine(markers.strLineComment.GetLength()),
          m_bClosing(!markers.strBlockCommentOff.IsEmpty()),
          m_chDirective(static_cast<unsigned char>(markers.chDirective)),
          m_bFirstChar((dwCookie & ~P::kBlockComment) == 0)
    {
    }

    void StartBlock(int nPos) { StartPlainBlock(nPos, true); }

    P::Step BlockCommentOn()
    {
        if (!endsAt(m_markers.strBlockCommentOn, c, i))
            return P::kNotMine;
        return Open(i - m_nOn + 1, V::COLORINDEX_COMMENT, P::kBlockComment);
    }
    P::Step InBlockComment()
    {
        if (!m_bClosing || !(dwCookie & P::kBlockComment))
            return P::kNotMine;
        if (endsAt(m_markers.strBlockCommentOff, c, i))
        {
            dwCookie &= ~P::kBlockComment;
            bRedefineBlock = true;
        }
        return P::kTaken;
    }
    // The comment block starts at the marker; the line is done with at the byte after it.
    P::Step LineCommentOn()
    {
        if (!endsAt(m_markers.strLineComment, c, i))
            return P::kNotMine;
        return Open(i - m_nLine + 1, V::COLORINDEX_COMMENT, P::kLineComment);
    }
    P::Step OnDirectiveLine() { return (dwCookie & P::kDirective) ? P::kTaken : P::kNotMine; }
    P::Step Quote() { return OpenString(true) ? P::kTaken : P::kNotMine; }
    P::Step DirectiveStart()
    {
        if (!m_chDirective || !m_bFirstChar)
            return P::kNotMine;
        if (c[i] == m_chDirective)
            return Open(i, V::COLORINDEX_PREPROCESSOR, P::kDirective);
        if (!P::IsBlank(c[i]))
            m_bFirstChar = false;
        return P::kNotMine;
    }
    P::Step Word()
    {
        return Words([this] { return P::IsRunChar(c[i]); }, [this] { ClassifyRun(i); });
    }

    // A finished run colours as a keyword of the table or a number, or not at all.
    void ClassifyRun(int nEnd)
    {
        const int nRunLength = nEnd - nRunStart;
        if (ADynamicLineParser::IsKeyword(pszChars + nRunStart, nRunLength))
            Add(nRunStart, V::COLORINDEX_KEYWORD);
        else if (P::IsNumber(pszChars + nRunStart, nRunLength))
            Add(nRunStart, V::COLORINDEX_NUMBER);
    }

    const ADynamicLineParser::Markers& m_markers;
    const int m_nOn;       // the length of the block comment's opening marker
    const int m_nLine;     // the length of the line comment's marker
    const bool m_bClosing; // the definition has a closing marker
    const unsigned char m_chDirective;
    bool m_bFirstChar; // no byte but blanks has been read on a line that starts in no state
};

constexpr ALineParser::StepTable<&DynamicScan::RestOfLineComment, &DynamicScan::QuotedAfterBackslash,
                                 &DynamicScan::BlockCommentOn, &DynamicScan::InBlockComment,
                                 &DynamicScan::LineCommentOn, &DynamicScan::OnDirectiveLine,
                                 &DynamicScan::Quote, &DynamicScan::DirectiveStart, &DynamicScan::Word>
    kDynamicSteps{};
} // namespace

DWORD ADynamicLineParser::ParseLine(const Markers& markers, DWORD dwCookie, LPCTSTR pszChars, int nLength,
                                    ColorBlock* pBuf, int& nActualItems)
{
    if (nLength <= 0 || !pszChars)
        return dwCookie & P::kBlockComment;
    DynamicScan scan(markers, dwCookie, pszChars, nLength, pBuf, nActualItems);
    return scan.Run(kDynamicSteps);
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
