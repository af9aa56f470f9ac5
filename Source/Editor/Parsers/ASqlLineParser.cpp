// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: ASqlLineParser, the SQL scan and its ten dialects.
#include "Editor/Parsers/ASqlLineParser.h"

#include "Editor/Parsers/AKeywordSet.h"
#include "Editor/Parsers/LanguageKeywordLists.h"

#include <memory>

namespace
{
using P = ALineParser;
using V = CCrystalTextView;

const ASqlLineParser::Dialect kDialects[] = {
    {"sqloracle", 2, ASqlLineParser::kDoubleDash, true, SqlKeywordLists::sqloracle},
    {"sqlmysql", 4, ASqlLineParser::kMySqlComment, false, SqlKeywordLists::sqlmysql},
    {"sqlinterbase", 5, ASqlLineParser::kNoLineComment, false, SqlKeywordLists::sqlinterbase},
    {"sqlvelocis", 6, ASqlLineParser::kNoLineComment, true, SqlKeywordLists::sqlvelocis},
    {"sqlpostgresql", 7, ASqlLineParser::kDoubleDash, true, SqlKeywordLists::sqlpostgresql},
    {"sqlmssql", 8, ASqlLineParser::kDoubleDash, true, SqlKeywordLists::sqlmssql},
    {"sqldb2", 27, ASqlLineParser::kDoubleDash, true, SqlKeywordLists::sqldb2},
    {"sqlingres", 28, ASqlLineParser::kDoubleDash, true, SqlKeywordLists::sqlingres},
    {"sqlanalytic", 29, ASqlLineParser::kDoubleDash, true, SqlKeywordLists::sqlanalytic},
    {"sqlhsql", 31, ASqlLineParser::kNoLineComment, true, SqlKeywordLists::sqlhsql},
    // The C-like languages after the SQL dialects.
    {"cplusplus", 1, ASqlLineParser::kSlashSlash, true, LanguageKeywordLists::cplusplus, true},
    {"java", 3, ASqlLineParser::kSlashSlash, true, LanguageKeywordLists::java, true},
};
constexpr int kDialectCount = static_cast<int>(sizeof kDialects / sizeof kDialects[0]);
constexpr int kSqlDialectCount = 10;
} // namespace

const ASqlLineParser::Dialect* ASqlLineParser::GetDialects(int& nCount)
{
    nCount = kSqlDialectCount;
    return kDialects;
}

const ASqlLineParser::Dialect* ASqlLineParser::GetCLikeDialects(int& nCount)
{
    nCount = kDialectCount - kSqlDialectCount;
    return kDialects + kSqlDialectCount;
}

const ASqlLineParser::Dialect* ASqlLineParser::FindDialect(int nType)
{
    for (const Dialect& dialect : kDialects)
    {
        if (dialect.nType == nType)
            return &dialect;
    }
    return nullptr;
}

const AKeywordSet& ASqlLineParser::GetKeywords(const Dialect& dialect)
{
    // One set per dialect, built together on first use (a function-local static is
    // initialised once, also when threads race to it).
    static const std::unique_ptr<AKeywordSet[]> sets = []
    {
        std::unique_ptr<AKeywordSet[]> made(new AKeywordSet[kDialectCount]);
        for (int i = 0; i < kDialectCount; ++i)
            made[i] = AKeywordSet(kDialects[i].ppszKeywords, kDialects[i].bCaseSensitive);
        return made;
    }();
    const auto index = &dialect - kDialects;
    if (index >= 0 && index < kDialectCount)
        return sets[index];
    // A dialect made by a caller: its own set, built on each call (tests only).
    static thread_local AKeywordSet own;
    own = AKeywordSet(dialect.ppszKeywords, dialect.bCaseSensitive);
    return own;
}

DWORD ASqlLineParser::ParseLine(const Dialect& dialect, DWORD dwCookie, LPCTSTR pszChars, int nLength,
                                ColorBlock* pBuf, int& nActualItems)
{
    if (nLength <= 0 || !pszChars)
        return dwCookie & P::kBlockComment;
    const auto* c = reinterpret_cast<const unsigned char*>(pszChars);
    const AKeywordSet& keywords = GetKeywords(dialect);
    const bool bDirectives = dialect.bDirectives;

    bool bFirstChar = (dwCookie & ~P::kBlockComment) == 0;
    bool bRedefineBlock = true;
    bool bDecIndex = false;
    int nRunStart = -1;
    int nClosedAt = -1; // the "/" of the last "*/": it cannot open "//" or "/*" as well
    // A finished run colours as a keyword or a number, or not at all.
    const auto classifyRun = [&](int nEnd)
    {
        const int nRunLength = nEnd - nRunStart;
        if (keywords.Contains(pszChars + nRunStart, nRunLength))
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
            const int nState = P::StateColor(dwCookie, bDirectives);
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
        if (dwCookie & P::kBlockComment)
        {
            if (i > 0 && c[i] == '/' && c[i - 1] == '*')
            {
                dwCookie &= ~P::kBlockComment;
                bRedefineBlock = true;
                nClosedAt = i;
            }
            continue;
        }
        if (dialect.eLineComment == kSlashSlash && i > 0 && c[i] == '/' && c[i - 1] == '/' &&
            nClosedAt != i - 1)
        {
            P::AddBlock(pBuf, nActualItems, i - 1, V::COLORINDEX_COMMENT);
            dwCookie |= P::kLineComment;
            break;
        }
        if (dialect.eLineComment == kDoubleDash && i > 0 && c[i] == '-' && c[i - 1] == '-')
        {
            P::AddBlock(pBuf, nActualItems, i - 1, V::COLORINDEX_COMMENT);
            dwCookie |= P::kLineComment;
            break;
        }
        if (dialect.eLineComment == kMySqlComment)
        {
            if (i >= 2 && c[i] == ' ' && c[i - 1] == '-' && c[i - 2] == '-')
            {
                P::AddBlock(pBuf, nActualItems, i - 2, V::COLORINDEX_COMMENT);
                dwCookie |= P::kLineComment;
                break;
            }
            if (c[i] == '#')
            {
                P::AddBlock(pBuf, nActualItems, i, V::COLORINDEX_COMMENT);
                dwCookie |= P::kLineComment;
                break;
            }
        }
        if (bDirectives && (dwCookie & P::kDirective))
        {
            // On a directive line only a block comment is looked for.
            if (i > 0 && c[i] == '*' && c[i - 1] == '/' && nClosedAt != i - 1)
            {
                P::AddBlock(pBuf, nActualItems, i - 1, V::COLORINDEX_COMMENT);
                dwCookie |= P::kBlockComment;
            }
            continue;
        }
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
        if (i > 0 && c[i] == '*' && c[i - 1] == '/' && nClosedAt != i - 1)
        {
            P::AddBlock(pBuf, nActualItems, i - 1, V::COLORINDEX_COMMENT);
            dwCookie |= P::kBlockComment;
            continue;
        }
        if (P::ScanDirectiveStart(pBuf, nActualItems, i, c[i], bDirectives, bFirstChar, dwCookie))
            continue;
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
