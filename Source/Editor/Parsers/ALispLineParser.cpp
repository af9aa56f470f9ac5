// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: ALispLineParser, the lisp and siod scans.
#include "Editor/Parsers/ALispLineParser.h"

#include "Editor/Parsers/AKeywordSet.h"
#include "Editor/Parsers/LanguageKeywordLists.h"

#include <memory>

namespace
{
using P = ALineParser;
using V = TextColorIndex;
namespace K = LanguageKeywordLists;

constexpr int kUserColor1 = 13;
constexpr int kUserColor2 = 14;

const ALispLineParser::Language kLanguages[] = {
    {"lisp", 16, false, {K::lisp, nullptr, nullptr}},
    {"siod", 24, true, {K::siod1, K::siod2, K::siod3}},
};
constexpr int kLanguageCount = 2;
} // namespace

const ALispLineParser::Language* ALispLineParser::GetLanguages(int& nCount)
{
    nCount = kLanguageCount;
    return kLanguages;
}

const ALispLineParser::Language* ALispLineParser::Find(int nType)
{
    return ALineParser::FindByType(kLanguages, nType);
}

const AKeywordSet& ALispLineParser::GetKeywords(const Language& language, int nList)
{
    static const std::unique_ptr<AKeywordSet[]> sets = []
    {
        std::unique_ptr<AKeywordSet[]> made(new AKeywordSet[kLanguageCount * 3]);
        for (int i = 0; i < kLanguageCount; ++i)
        {
            // lisp compares exactly, siod without case.
            const bool bExact = !kLanguages[i].bSiod;
            for (int l = 0; l < 3; ++l)
            {
                made[i * 3 + l].Reset(bExact);
                if (kLanguages[i].ppszLists[l])
                    made[i * 3 + l] = AKeywordSet(kLanguages[i].ppszLists[l], bExact);
            }
        }
        return made;
    }();
    static const AKeywordSet empty;
    const auto index = &language - kLanguages;
    if (index < 0 || index >= kLanguageCount || nList < 0 || nList > 2)
        return empty;
    return sets[index * 3 + nList];
}

namespace
{
// The lisp scan of one line. Its steps, in the order they look at a byte: the rest of a line
// comment, strings and literals, a ";|" block comment, a ";" line comment, the opening quotes,
// ";|", and the words.
struct LispScan : ALineParser::Scan<LispScan>
{
    LispScan(const ALispLineParser::Language& language, DWORD dwCookie, LPCTSTR pszChars, int nLength,
             ColorBlock* pBuf, int& nActualItems)
        : Scan(dwCookie, pszChars, nLength, pBuf, nActualItems), m_language(language), m_bSiod(language.bSiod)
    {
    }

    void StartBlock(int nPos)
    {
        P::AddStateOrOperatorBlock(
            pBuf, nActualItems, nPos, P::StateColor(dwCookie, false), nPos >= n,
            [&] { return IsRunByte(nPos); }, bRedefineBlock, bDecIndex);
    }
    void Finish()
    {
        if (nRunStart >= 0 && pBuf)
            ClassifyRun(i, true);
    }
    DWORD EndCookie() const { return dwCookie & P::kBlockComment; }

    P::Step InBlockComment()
    {
        if (!(dwCookie & P::kBlockComment))
            return P::kNotMine;
        // The "|" of the ";|" just read cannot close the comment.
        if (i > 0 && c[i] == ';' && c[i - 1] == '|' && (i == 1 || !m_bJustOpened))
        {
            dwCookie &= ~P::kBlockComment;
            bRedefineBlock = true;
            m_nClosedAt = i;
        }
        m_bJustOpened = false;
        return P::kTaken;
    }
    P::Step LineCommentStart()
    {
        if (!(i > 0 && c[i] != '|' && c[i - 1] == ';' && m_nClosedAt != i - 1))
            return P::kNotMine;
        // lisp colours the ";" itself, siod from the byte after it.
        return OpenLineComment(m_bSiod ? i : i - 1);
    }
    P::Step Quote() { return OpenString(false) ? P::kTaken : P::kNotMine; }
    P::Step BlockCommentStart()
    {
        if (i > 0 && c[i] == '|' && c[i - 1] == ';' && m_nClosedAt != i - 1)
        {
            Open(i - 1, V::COLORINDEX_COMMENT, P::kBlockComment);
            m_bJustOpened = true;
            return P::kTaken;
        }
        m_bJustOpened = false;
        return P::kNotMine;
    }
    P::Step Word()
    {
        return Words([this] { return IsRunByte(i); }, [this] { ClassifyRun(i, false); });
    }

    bool IsRunByte(int k) const { return P::IsIdentChar(c[k]) || c[k] == '.'; }
    // A run is a word of one of the lists, a number, or a function name right after or right
    // before "(" (not after "(" once a defun was seen); bAtEnd when no byte follows it.
    void ClassifyRun(int nEnd, bool bAtEnd)
    {
        const int nRun = nEnd - nRunStart;
        LPCTSTR pszRun = pszChars + nRunStart;
        static constexpr int kListColors[3] = {V::COLORINDEX_KEYWORD, kUserColor1, kUserColor2};
        for (int l = 0; l < 3; ++l)
        {
            if (m_language.ppszLists[l] && ALispLineParser::GetKeywords(m_language, l).Contains(pszRun, nRun))
            {
                Add(nRunStart, kListColors[l]);
                if (!m_bSiod && l == 0 && nRun >= 5 && P::EqualsNoCase(c + nRunStart, "defun", 5))
                    m_bDefun = true;
                return;
            }
        }
        if (P::IsNumber(pszRun, nRun))
        {
            Add(nRunStart, V::COLORINDEX_NUMBER);
            return;
        }
        int k = nRunStart - 1;
        while (k >= 0 && P::IsBlank(c[k]))
            --k;
        const bool bAfterParen = !m_bDefun && k >= 0 && c[k] == '(';
        const bool bBeforeParen = !bAtEnd && c[nEnd] == '(';
        if (bAfterParen || bBeforeParen)
            Add(nRunStart, V::COLORINDEX_FUNCNAME);
    }

    const ALispLineParser::Language& m_language;
    const bool m_bSiod;
    bool m_bJustOpened = false; // the "|" of a ";|" just read cannot close it
    bool m_bDefun = false;      // a defun was seen on the line
    int m_nClosedAt = -1;       // the ";" of the last "|;": it cannot open a comment as well
};

constexpr ALineParser::StepTable<&LispScan::RestOfLineComment, &LispScan::QuotedEscapedOnce,
                                 &LispScan::InBlockComment, &LispScan::LineCommentStart, &LispScan::Quote,
                                 &LispScan::BlockCommentStart, &LispScan::Word>
    kLispSteps{};
} // namespace

DWORD ALispLineParser::ParseLine(const Language& language, DWORD dwCookie, LPCTSTR pszChars, int nLength,
                                 ColorBlock* pBuf, int& nActualItems)
{
    if (nLength <= 1 || !pszChars)
        return dwCookie & P::kBlockComment;
    LispScan scan(language, dwCookie, pszChars, nLength, pBuf, nActualItems);
    return scan.Run(kLispSteps);
}
