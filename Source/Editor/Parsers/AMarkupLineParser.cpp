// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: AMarkupLineParser, the html, sgml, php and asp scans.
#include "Editor/Parsers/AMarkupLineParser.h"

#include "Editor/Parsers/AKeywordSet.h"
#include "Editor/Parsers/LanguageKeywordLists.h"

#include <memory>

namespace
{
using P = ALineParser;
using V = CCrystalTextView;
using M = AMarkupLineParser;
namespace K = LanguageKeywordLists;

constexpr int kUserColor1 = 13;
constexpr int kUserColor2 = 14;

const M::Language kLanguages[] = {
    {"html", 9, M::kHtml},
    {"asp", 10, M::kAsp},
    {"php", 19, M::kPhp},
    {"sgml", 22, M::kSgml},
};

const char* const* const kLists[M::kWordSetCount] = {
    K::htmlTags,    K::htmlAttributes, K::entities,     K::sgmlTags, K::sgmlAttributes,
    K::phpKeywords, K::phpOperators,   K::phpConstants, K::basic,
};
} // namespace

const M::Language* AMarkupLineParser::GetLanguages(int& nCount)
{
    nCount = static_cast<int>(sizeof kLanguages / sizeof kLanguages[0]);
    return kLanguages;
}

const M::Language* AMarkupLineParser::Find(int nType)
{
    return ALineParser::FindByType(kLanguages, nType);
}

const AKeywordSet& AMarkupLineParser::GetWords(WordSet eSet)
{
    static const std::unique_ptr<AKeywordSet[]> sets = []
    {
        std::unique_ptr<AKeywordSet[]> made(new AKeywordSet[kWordSetCount]);
        for (int i = 0; i < kWordSetCount; ++i)
            made[i] = AKeywordSet(kLists[i], false);
        return made;
    }();
    return sets[eSet];
}

DWORD AMarkupLineParser::ParseLine(const Language& language, DWORD dwCookie, LPCTSTR pszChars, int nLength,
                                   ColorBlock* pBuf, int& nActualItems)
{
    const Kind k = language.eKind;
    // html and asp carry the script block over a short line, php its own; sgml only the comment.
    const DWORD dwShortMask = k == kSgml  ? P::kBlockComment
                              : k == kPhp ? (P::kBlockComment | P::kPhpScript)
                                          : (P::kBlockComment | P::kScript);
    if (nLength <= 1 || !pszChars)
        return dwCookie & dwShortMask;
    const auto* c = reinterpret_cast<const unsigned char*>(pszChars);
    const int n = nLength;
    // The bit of the script block: html and asp 0x40, php 0x80; sgml has none.
    const DWORD dwScriptBit = k == kPhp ? P::kPhpScript : k == kSgml ? 0 : P::kScript;

    const auto isRunChar = [&](int p) { return P::IsIdentChar(c[p]) || c[p] == '.'; };
    const auto escaped = [&](int p)
    { return (p == 1 && c[0] == '\\') || (p >= 2 && c[p - 1] == '\\' && c[p - 2] != '\\'); };
    const auto startsComment = [&](int p)
    { return p + 3 < n && c[p] == '<' && c[p + 1] == '!' && c[p + 2] == '-' && c[p + 3] == '-'; };
    const auto contains = [&](WordSet eSet, int nStart, int nEnd)
    { return GetWords(eSet).Contains(pszChars + nStart, nEnd - nStart); };
    const auto nextNonBlank = [&](int p) -> int
    {
        while (p < n && P::IsBlank(c[p]))
            ++p;
        return p < n ? c[p] : 0;
    };

    bool bRedefineBlock = true;
    bool bDecIndex = false;
    bool bJustOpened = false;
    int nRunStart = -1;
    int nClosedAt = -1; // the "/" of the last "*/" of a script block: it opens no comment as well

    // A tag name counts only right after "<" or "/" (sgml: anywhere in the tag).
    const auto tagName = [&](int nEnd)
    {
        if (k == kSgml)
            return contains(kSgmlTags, nRunStart, nEnd);
        return nRunStart > 0 && (c[nRunStart - 1] == '<' || c[nRunStart - 1] == '/') &&
               contains(kHtmlTags, nRunStart, nEnd);
    };
    const auto attributeName = [&](int nEnd)
    { return contains(k == kSgml ? kSgmlAttributes : kHtmlAttributes, nRunStart, nEnd); };
    const auto number = [&](int nEnd) { return P::IsNumber(pszChars + nRunStart, nEnd - nRunStart); };

    // Colours the run ending before nEnd; false when it stays open.
    const auto classifyRun = [&](int nEnd) -> bool
    {
        int nColor = -1;
        if (dwCookie & P::kDirective)
        {
            if (tagName(nEnd))
                nColor = V::COLORINDEX_KEYWORD;
            else if (attributeName(nEnd))
                nColor = kUserColor1;
            else if (number(nEnd))
                nColor = V::COLORINDEX_NUMBER;
        }
        else if (dwScriptBit && (dwCookie & dwScriptBit) && k != kHtml)
        {
            if (k == kPhp)
            {
                if (dwCookie & P::kScript)
                    P::AddBlock(pBuf, nActualItems, nRunStart, kUserColor1); // a variable's name
                if (contains(kPhpKeywords, nRunStart, nEnd))
                    nColor = V::COLORINDEX_KEYWORD;
                else if (contains(kPhpOperators, nRunStart, nEnd))
                    nColor = V::COLORINDEX_OPERATOR;
                else if (contains(kPhpConstants, nRunStart, nEnd))
                    nColor = kUserColor2;
            }
            else if (contains(kAspScriptWords, nRunStart, nEnd))
                nColor = V::COLORINDEX_KEYWORD;
            if (nColor < 0 && number(nEnd))
                nColor = V::COLORINDEX_NUMBER;
            else if (nColor < 0 && nextNonBlank(nEnd) == '(')
                nColor = V::COLORINDEX_FUNCNAME;
        }
        else if (dwCookie & P::kEntity)
        {
            if (contains(kEntities, nRunStart, nEnd))
                nColor = kUserColor2;
        }
        else if (k == kSgml)
        {
            if (number(nEnd))
                nColor = V::COLORINDEX_NUMBER;
        }
        else
            return true; // plain text: the run ends without a colour
        if (nColor < 0)
            return false;
        P::AddBlock(pBuf, nActualItems, nRunStart, nColor);
        return true;
    };

    int i = 0;
    for (;; ++i)
    {
        if (bRedefineBlock)
        {
            const int nPos = bDecIndex ? i - 1 : i;
            int nState = P::StateColor(dwCookie, true);
            if (nState < 0 && dwScriptBit && (dwCookie & dwScriptBit))
                nState = k == kHtml ? V::COLORINDEX_FUNCNAME : V::COLORINDEX_NORMALTEXT;
            P::AddStateOrOperatorBlock(
                pBuf, nActualItems, nPos, nState, nPos >= n, [&] { return isRunChar(nPos); }, bRedefineBlock,
                bDecIndex);
        }
        if (i == n)
            break;
        const bool bScript = dwScriptBit && (dwCookie & dwScriptBit);
        const bool bTag = (dwCookie & P::kDirective) != 0;
        if ((k == kPhp || k == kAsp) && (dwCookie & P::kLineComment))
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
            if (k == kPhp && bScript)
            {
                if (i > 0 && c[i] == '/' && c[i - 1] == '*' && (i == 1 || !bJustOpened))
                {
                    dwCookie &= ~P::kBlockComment;
                    bRedefineBlock = true;
                    nClosedAt = i;
                }
                bJustOpened = false;
            }
            else if (!(k == kAsp && bScript) && i > 1 && c[i - 2] == '-' && c[i - 1] == '-' && c[i] == '>')
            {
                dwCookie &= ~P::kBlockComment;
                bRedefineBlock = true;
            }
            continue;
        }
        const bool bScriptEnd = bScript && i > 0 && c[i] == '>' && (c[i - 1] == '?' || c[i - 1] == '%');
        if (k == kHtml && bScript)
        {
            // Nothing but the end of the block is looked for inside it.
            if (bScriptEnd)
            {
                dwCookie &= ~P::kScript;
                bRedefineBlock = true;
            }
            continue;
        }
        if (k == kPhp && bScript)
        {
            if ((i > 0 && c[i] == '/' && c[i - 1] == '/' && nClosedAt != i - 1) || c[i] == '#')
            {
                P::AddBlock(pBuf, nActualItems, c[i] == '#' ? i : i - 1, V::COLORINDEX_COMMENT);
                dwCookie |= P::kLineComment;
                break;
            }
            if (bScriptEnd)
            {
                dwCookie &= ~P::kPhpScript;
                bRedefineBlock = true;
                continue;
            }
        }
        if (k == kAsp && bScript)
        {
            if (c[i] == '\'')
            {
                P::AddBlock(pBuf, nActualItems, i, V::COLORINDEX_COMMENT);
                dwCookie |= P::kLineComment;
                break;
            }
            if (bScriptEnd)
            {
                dwCookie &= ~P::kScript;
                bRedefineBlock = true;
                continue;
            }
        }
        // Quoted values: in a tag (and a script block); sgml anywhere.
        if (k == kSgml || bTag || bScript)
        {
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
        }
        if (k == kPhp && bScript)
        {
            if (i > 0 && c[i] == '*' && c[i - 1] == '/' && nClosedAt != i - 1)
            {
                P::AddBlock(pBuf, nActualItems, i - 1, V::COLORINDEX_COMMENT);
                dwCookie |= P::kBlockComment;
                bJustOpened = true;
                continue;
            }
            bJustOpened = false;
        }
        else if (!bScript && startsComment(i))
        {
            P::AddBlock(pBuf, nActualItems, i, V::COLORINDEX_COMMENT);
            dwCookie = (dwCookie & ~P::kDirective) | P::kBlockComment;
            i += 3;
            continue;
        }
        if (isRunChar(i))
        {
            if (pBuf && nRunStart < 0)
                nRunStart = i;
            continue;
        }
        if (pBuf && nRunStart >= 0 && classifyRun(i))
        {
            nRunStart = -1;
            bRedefineBlock = true;
            bDecIndex = true;
        }
        // Transitions; the first that applies is taken and ends an open run.
        const bool bOpensScript =
            dwScriptBit && c[i] == '<' && i + 1 < n && (c[i + 1] == '?' || c[i + 1] == '%');
        if (bOpensScript)
        {
            P::AddBlock(pBuf, nActualItems, i,
                        k == kHtml ? V::COLORINDEX_FUNCNAME : V::COLORINDEX_NORMALTEXT);
            dwCookie |= dwScriptBit;
            nRunStart = -1;
        }
        else if (!bScript && (c[i] == '<' || (k == kSgml && c[i] == '{')))
        {
            P::AddBlock(pBuf, nActualItems, i + 1, V::COLORINDEX_PREPROCESSOR);
            dwCookie |= P::kDirective;
            nRunStart = -1;
        }
        else if (bTag && (c[i] == '>' || (k == kSgml && c[i] == '}')))
        {
            dwCookie &= ~P::kDirective;
            bRedefineBlock = true;
            bDecIndex = true;
            nRunStart = -1;
        }
        else if (c[i] == '&' && (k == kHtml || k == kSgml || !bScript))
        {
            dwCookie |= P::kEntity;
            nRunStart = -1;
        }
        else if (c[i] == ';' && (dwCookie & P::kEntity))
        {
            dwCookie &= ~P::kEntity;
            nRunStart = -1;
        }
        else if (k == kPhp && bScript && c[i] == '$')
        {
            dwCookie |= P::kScript;
            nRunStart = -1;
        }
        else if (k == kPhp && (dwCookie & P::kScript))
        {
            dwCookie &= ~P::kScript;
            nRunStart = -1;
        }
    }
    if (pBuf && nRunStart >= 0)
    {
        int nColor = -1;
        if (dwCookie & P::kDirective)
        {
            if (tagName(i))
                nColor = V::COLORINDEX_KEYWORD;
            else if (attributeName(i))
                nColor = kUserColor1;
            else if (contains(kEntities, nRunStart, i))
                nColor = kUserColor2;
            else if (number(i))
                nColor = V::COLORINDEX_NUMBER;
        }
        else if (dwScriptBit && (dwCookie & dwScriptBit) && k != kHtml)
        {
            if (k == kPhp && contains(kPhpKeywords, nRunStart, i))
                nColor = V::COLORINDEX_KEYWORD;
            else if (k == kPhp && contains(kPhpOperators, nRunStart, i))
                nColor = V::COLORINDEX_OPERATOR;
            else if (k == kPhp && contains(kPhpConstants, nRunStart, i))
                nColor = kUserColor2;
            else if (k == kAsp && contains(kAspScriptWords, nRunStart, i))
                nColor = V::COLORINDEX_KEYWORD;
            else if (number(i))
                nColor = V::COLORINDEX_NUMBER;
        }
        if (nColor >= 0)
            P::AddBlock(pBuf, nActualItems, nRunStart, nColor);
    }
    return dwCookie & (k == kPhp ? 0x8eu : 0x4eu);
}
