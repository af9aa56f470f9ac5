// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: AProgramLineParser, the programming-language scan and its members.
#include "Editor/Parsers/AProgramLineParser.h"

#include "Editor/Parsers/AKeywordSet.h"
#include "Editor/Parsers/LanguageKeywordLists.h"

#include <memory>

namespace
{
using P = ALineParser;
using V = CCrystalTextView;
using A = AProgramLineParser;
namespace K = LanguageKeywordLists;

constexpr int kUserColor1 = 13;
constexpr int kUserColor2 = 14;

const A::Language kLanguages[] = {
    {"basic", 11, A::kBasic, true, {K::basic, nullptr, nullptr}},
    {"batch", 12, A::kBatch, false, {K::batch1, K::batch2, nullptr}},
    {"dcl", 13, A::kDcl, true, {K::dcl1, K::dcl2, K::dcl3}},
    {"fortran", 14, A::kFortran, false, {K::fortran, nullptr, nullptr}},
    {"is", 15, A::kIs, true, {K::is1, K::is2, K::is3}},
    {"pascal", 17, A::kPascal, false, {K::pascal, nullptr, nullptr}},
    {"perl", 18, A::kPerl, false, {K::perl, nullptr, nullptr}},
    {"rexx", 20, A::kRexx, false, {K::rexx1, K::rexx2, nullptr}},
    {"rsrc", 21, A::kRsrc, false, {K::rsrc1, K::rsrc2, nullptr}},
    {"sh", 23, A::kSh, false, {K::sh1, K::sh2, nullptr}},
    {"tcl", 25, A::kTcl, false, {K::tcl, nullptr, nullptr}},
    {"tex", 26, A::kTex, false, {K::tex1, K::tex2, nullptr}},
};
constexpr int kLanguageCount = static_cast<int>(sizeof kLanguages / sizeof kLanguages[0]);
} // namespace

const A::Language* AProgramLineParser::GetLanguages(int& nCount)
{
    nCount = kLanguageCount;
    return kLanguages;
}

const A::Language* AProgramLineParser::Find(int nType)
{
    return ALineParser::FindByType(kLanguages, nType);
}

const AKeywordSet& AProgramLineParser::GetKeywords(const Language& language, int nList)
{
    static const std::unique_ptr<AKeywordSet[]> sets = []
    {
        std::unique_ptr<AKeywordSet[]> made(new AKeywordSet[kLanguageCount * 3]);
        for (int i = 0; i < kLanguageCount; ++i)
        {
            for (int l = 0; l < 3; ++l)
            {
                made[i * 3 + l].Reset(kLanguages[i].bCaseSensitive);
                if (kLanguages[i].ppszLists[l])
                    made[i * 3 + l] = AKeywordSet(kLanguages[i].ppszLists[l], kLanguages[i].bCaseSensitive);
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

DWORD AProgramLineParser::ParseLine(const Language& language, DWORD dwCookie, LPCTSTR pszChars, int nLength,
                                    ColorBlock* pBuf, int& nActualItems)
{
    if (nLength <= 1 || !pszChars)
        return dwCookie & P::kBlockComment;
    const Member m = language.eMember;
    const auto* c = reinterpret_cast<const unsigned char*>(pszChars);
    const int n = nLength;

    // What each member has of the shared scan.
    const bool bPreprocessorColor = m == kIs || m == kRsrc || m == kBatch;
    const bool bLooseDot = m == kBatch || m == kTex || m == kDcl;  // any "." is a run byte
    const bool bDirectives = m == kIs || m == kRsrc;               // a first "#" opens a directive line
    const bool bMaskAtEnd = m == kBatch || m == kTex || m == kDcl; // no backslash rule

    // A "." is a run byte (and restarts in normal text) between two bytes that start no word.
    const auto looseDot = [&](int k)
    { return k > 0 && !P::IsIdentStartChar(c[k - 1]) && !(k + 1 < n && P::IsIdentStartChar(c[k + 1])); };
    const auto isRunChar = [&](int k)
    {
        if (P::IsIdentChar(c[k]))
            return true;
        return c[k] == '.' && (bLooseDot || looseDot(k));
    };
    // A quote at k is escaped by one backslash before it, not by two.
    const auto escaped = [&](int k)
    { return (k == 1 && c[0] == '\\') || (k >= 2 && c[k - 1] == '\\' && c[k - 2] != '\\'); };
    const auto nextNonBlank = [&](int k) -> int
    {
        while (k < n && P::IsBlank(c[k]))
            ++k;
        return k < n ? c[k] : 0;
    };

    bool bFirstChar = (dwCookie & ~P::kBlockComment) == 0;
    bool bRedefineBlock = true;
    bool bDecIndex = false;
    bool bJustOpened = false; // the "*" of a "/*" just read cannot close it
    int nClosedAt = -1;       // the "/" of the last "*/": it cannot open "//" or "/*" as well
    int nRunStart = -1;

    // Classifies the run from nRunStart to nEnd - 1; bAtEnd when no byte follows it.
    const auto classifyRun = [&](int nEnd, bool bAtEnd)
    {
        const int nRun = nEnd - nRunStart;
        LPCTSTR pszRun = pszChars + nRunStart;
        static constexpr int kListColors[3] = {V::COLORINDEX_KEYWORD, kUserColor1, kUserColor2};
        for (int l = 0; l < 3; ++l)
        {
            if (!language.ppszLists[l])
                continue;
            const AKeywordSet& words = GetKeywords(language, l);
            bool bFound = words.Contains(pszRun, nRun);
            // Batch commands may carry their program extension.
            if (!bFound && m == kBatch && l == 1 && nRun > 4 &&
                (P::EqualsNoCase(c + nEnd - 4, ".COM", 4) || P::EqualsNoCase(c + nEnd - 4, ".EXE", 4)))
                bFound = words.Contains(pszRun, nRun - 4);
            if (bFound)
            {
                P::AddBlock(pBuf, nActualItems, nRunStart, kListColors[l]);
                return;
            }
        }
        if (P::IsNumber(pszRun, nRun))
        {
            P::AddBlock(pBuf, nActualItems, nRunStart, V::COLORINDEX_NUMBER);
            return;
        }
        bool bFunction = false;
        switch (m)
        {
        case kFortran:
        case kBatch:
            break;
        case kTex:
            bFunction = !bAtEnd && c[nEnd] == '$';
            break;
        case kDcl:
        {
            if (!bAtEnd)
            {
                const int ch = nextNonBlank(nEnd);
                bFunction = ch == '{' || ch == ':';
            }
            if (!bFunction)
            {
                int k = nRunStart - 1;
                while (k >= 0 && P::IsBlank(c[k]))
                    --k;
                bFunction = k >= 0 && c[k] == ':';
            }
            break;
        }
        default:
            bFunction = !bAtEnd && nextNonBlank(nEnd) == '(';
            break;
        }
        if (bFunction)
            P::AddBlock(pBuf, nActualItems, nRunStart, V::COLORINDEX_FUNCNAME);
    };
    const auto startComment = [&](int nPos)
    {
        P::AddBlock(pBuf, nActualItems, nPos, V::COLORINDEX_COMMENT);
        dwCookie |= P::kLineComment;
    };
    const auto openString = [&](int k) -> bool
    {
        if (c[k] == '"')
        {
            P::AddBlock(pBuf, nActualItems, k, V::COLORINDEX_STRING);
            dwCookie |= P::kString;
            return true;
        }
        if (c[k] == '\'' && (k == 0 || !P::IsIdentChar(c[k - 1])))
        {
            P::AddBlock(pBuf, nActualItems, k, V::COLORINDEX_STRING);
            dwCookie |= P::kLiteral;
            return true;
        }
        return false;
    };

    int i = 0;
    for (;; ++i)
    {
        if (bRedefineBlock)
        {
            const int nPos = bDecIndex ? i - 1 : i;
            P::AddStateOrOperatorBlock(
                pBuf, nActualItems, nPos, P::StateColor(dwCookie, bPreprocessorColor), nPos >= n,
                [&] { return P::IsIdentChar(c[nPos]) || (c[nPos] == '.' && (bLooseDot || looseDot(nPos))); },
                bRedefineBlock, bDecIndex);
        }
        if (i == n)
            break;
        if (dwCookie & P::kLineComment)
        {
            P::AddBlock(pBuf, nActualItems, i, V::COLORINDEX_COMMENT);
            break;
        }
        if (P::ScanQuoted(dwCookie, P::kString, '"', c[i], bRedefineBlock, [&] { return escaped(i); }) ||
            P::ScanQuoted(dwCookie, P::kLiteral, '\'', c[i], bRedefineBlock,
                          [&] { return m == kRsrc ? (i > 0 && c[i - 1] == '\\') : escaped(i); }))
            continue;

        bool bNext = false; // the byte is done with
        bool bStop = false; // a comment runs to the end of the line
        switch (m)
        {
        case kIs:
        case kRexx:
        case kRsrc:
        case kDcl:
            if (dwCookie & P::kBlockComment)
            {
                if (i > 0 && c[i] == '/' && c[i - 1] == '*' && (i == 1 || !bJustOpened))
                {
                    dwCookie &= ~P::kBlockComment;
                    bRedefineBlock = true;
                    nClosedAt = i;
                }
                bJustOpened = false;
                bNext = true;
                break;
            }
            if (i > 0 && c[i] == '/' && c[i - 1] == '/' && nClosedAt != i - 1)
            {
                startComment(i - 1);
                bStop = true;
                break;
            }
            if (bDirectives && (dwCookie & P::kDirective))
            {
                if (i > 0 && c[i] == '*' && c[i - 1] == '/' && nClosedAt != i - 1)
                {
                    P::AddBlock(pBuf, nActualItems, i - 1, V::COLORINDEX_COMMENT);
                    dwCookie |= P::kBlockComment;
                }
                bNext = true;
                break;
            }
            if (openString(i))
            {
                bNext = true;
                break;
            }
            if (i > 0 && c[i] == '*' && c[i - 1] == '/' && nClosedAt != i - 1)
            {
                P::AddBlock(pBuf, nActualItems, i - 1, V::COLORINDEX_COMMENT);
                dwCookie |= P::kBlockComment;
                bJustOpened = true;
                bNext = true;
                break;
            }
            bJustOpened = false;
            break;
        case kFortran:
            if (c[i] == '!' || (i == 0 && (c[i] == 'C' || c[i] == 'c')))
            {
                startComment(i);
                bStop = true;
                break;
            }
            bNext = openString(i);
            break;
        case kPascal:
            if (dwCookie & P::kBlockComment)
            {
                if (i > 0 && c[i] == ')' && c[i - 1] == '*' && (i == 1 || c[i - 2] != '('))
                {
                    dwCookie &= ~P::kBlockComment;
                    bRedefineBlock = true;
                }
                bNext = true;
                break;
            }
            if (openString(i))
            {
                bNext = true;
                break;
            }
            if (i > 0 && c[i] == '*' && c[i - 1] == '(')
            {
                P::AddBlock(pBuf, nActualItems, i - 1, V::COLORINDEX_COMMENT);
                dwCookie |= P::kBlockComment;
                bNext = true;
            }
            break;
        case kPerl:
        case kSh:
        case kTcl:
        case kTex:
            if (c[i] == (m == kTex ? '%' : '#'))
            {
                startComment(i);
                bStop = true;
                break;
            }
            bNext = openString(i);
            break;
        case kBasic:
            if (c[i] == '\'' && (i == 0 || !P::IsIdentChar(c[i - 1])))
            {
                bNext = openString(i);
                break;
            }
            if (i > 2 && !P::IsIdentChar(c[i]) && P::EqualsNoCase(c + i - 3, "REM", 3))
            {
                // The remark covers the word it ends; that word is not classified.
                startComment(i - 3);
                nRunStart = -1;
                bStop = true;
                break;
            }
            bNext = c[i] == '"' && openString(i);
            break;
        case kBatch:
            if (openString(i))
            {
                bNext = true;
                break;
            }
            if (bFirstChar)
            {
                if (c[i] == ':')
                {
                    P::AddBlock(pBuf, nActualItems, i, V::COLORINDEX_PREPROCESSOR);
                    dwCookie |= P::kDirective;
                    bNext = true;
                    break;
                }
                if (i + 3 <= n && P::EqualsNoCase(c + i, "REM", 3) && (i + 3 == n || P::IsBlank(c[i + 3])))
                {
                    startComment(i);
                    bStop = true;
                    break;
                }
            }
            break;
        }
        if (bStop)
            break;
        if (bNext)
            continue;

        if (P::ScanDirectiveStart(pBuf, nActualItems, i, c[i], bDirectives, bFirstChar, dwCookie))
            continue;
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
    return bMaskAtEnd ? dwCookie & P::kBlockComment : P::EndOfLine(dwCookie, pszChars, nLength);
}
