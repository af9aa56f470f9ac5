// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: ALispLineParser, the lisp and siod scans.
#include "Editor/Parsers/ALispLineParser.h"

#include "Editor/Parsers/AKeywordSet.h"
#include "Editor/Parsers/LanguageKeywordLists.h"

#include <memory>

namespace
{
using P = ALineParser;
using V = CCrystalTextView;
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

DWORD ALispLineParser::ParseLine(const Language& language, DWORD dwCookie, LPCTSTR pszChars, int nLength,
                                 ColorBlock* pBuf, int& nActualItems)
{
    if (nLength <= 1 || !pszChars)
        return dwCookie & P::kBlockComment;
    const auto* c = reinterpret_cast<const unsigned char*>(pszChars);
    const int n = nLength;
    const bool bSiod = language.bSiod;

    const auto isRunChar = [&](int k) { return P::IsIdentChar(c[k]) || c[k] == '.'; };
    const auto escaped = [&](int k)
    { return (k == 1 && c[0] == '\\') || (k >= 2 && c[k - 1] == '\\' && c[k - 2] != '\\'); };

    bool bRedefineBlock = true;
    bool bDecIndex = false;
    bool bJustOpened = false;
    bool bDefun = false;
    int nRunStart = -1;
    int nClosedAt = -1; // the ";" of the last "|;": it cannot open a comment as well

    const auto classifyRun = [&](int nEnd, bool bAtEnd)
    {
        const int nRun = nEnd - nRunStart;
        LPCTSTR pszRun = pszChars + nRunStart;
        static constexpr int kListColors[3] = {V::COLORINDEX_KEYWORD, kUserColor1, kUserColor2};
        for (int l = 0; l < 3; ++l)
        {
            if (language.ppszLists[l] && GetKeywords(language, l).Contains(pszRun, nRun))
            {
                P::AddBlock(pBuf, nActualItems, nRunStart, kListColors[l]);
                if (!bSiod && l == 0 && nRun >= 5 && P::EqualsNoCase(c + nRunStart, "defun", 5))
                    bDefun = true;
                return;
            }
        }
        if (P::IsNumber(pszRun, nRun))
        {
            P::AddBlock(pBuf, nActualItems, nRunStart, V::COLORINDEX_NUMBER);
            return;
        }
        int k = nRunStart - 1;
        while (k >= 0 && P::IsBlank(c[k]))
            --k;
        const bool bAfterParen = !bDefun && k >= 0 && c[k] == '(';
        const bool bBeforeParen = !bAtEnd && c[nEnd] == '(';
        if (bAfterParen || bBeforeParen)
            P::AddBlock(pBuf, nActualItems, nRunStart, V::COLORINDEX_FUNCNAME);
    };

    int i = 0;
    for (;; ++i)
    {
        if (bRedefineBlock)
        {
            const int nPos = bDecIndex ? i - 1 : i;
            P::AddStateOrOperatorBlock(
                pBuf, nActualItems, nPos, P::StateColor(dwCookie, false), nPos >= n,
                [&] { return isRunChar(nPos); }, bRedefineBlock, bDecIndex);
        }
        if (i == n)
            break;
        if (dwCookie & P::kLineComment)
        {
            P::AddBlock(pBuf, nActualItems, i, V::COLORINDEX_COMMENT);
            break;
        }
        const auto escapedQuote = [&] { return escaped(i); };
        if (P::ScanQuoted(dwCookie, P::kString, '"', c[i], bRedefineBlock, escapedQuote) ||
            P::ScanQuoted(dwCookie, P::kLiteral, '\'', c[i], bRedefineBlock, escapedQuote))
            continue;
        if (dwCookie & P::kBlockComment)
        {
            // The "|" of the ";|" just read cannot close the comment.
            if (i > 0 && c[i] == ';' && c[i - 1] == '|' && (i == 1 || !bJustOpened))
            {
                dwCookie &= ~P::kBlockComment;
                bRedefineBlock = true;
                nClosedAt = i;
            }
            bJustOpened = false;
            continue;
        }
        if (i > 0 && c[i] != '|' && c[i - 1] == ';' && nClosedAt != i - 1)
        {
            // lisp colours the ";" itself, siod from the byte after it.
            P::AddBlock(pBuf, nActualItems, bSiod ? i : i - 1, V::COLORINDEX_COMMENT);
            dwCookie |= P::kLineComment;
            break;
        }
        if (c[i] == '"')
        {
            P::AddBlock(pBuf, nActualItems, i, V::COLORINDEX_STRING);
            dwCookie |= P::kString;
            continue;
        }
        if (c[i] == '\'' && (i == 0 || !P::IsIdentChar(c[i - 1])))
        {
            P::AddBlock(pBuf, nActualItems, i, V::COLORINDEX_STRING);
            dwCookie |= P::kLiteral;
            continue;
        }
        if (i > 0 && c[i] == '|' && c[i - 1] == ';' && nClosedAt != i - 1)
        {
            P::AddBlock(pBuf, nActualItems, i - 1, V::COLORINDEX_COMMENT);
            dwCookie |= P::kBlockComment;
            bJustOpened = true;
            continue;
        }
        bJustOpened = false;
        if (!pBuf)
            continue;
        if (isRunChar(i))
        {
            if (nRunStart < 0)
                nRunStart = i;
            continue;
        }
        if (nRunStart >= 0)
        {
            classifyRun(i, false);
            nRunStart = -1;
            bRedefineBlock = true;
            bDecIndex = true;
        }
    }
    if (nRunStart >= 0 && pBuf)
        classifyRun(i, true);
    return dwCookie & P::kBlockComment;
}
