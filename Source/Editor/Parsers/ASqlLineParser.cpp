// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: ASqlLineParser, the SQL scan and its ten dialects.
#include "Editor/Parsers/ASqlLineParser.h"

#include "Editor/Parsers/AKeywordSet.h"
#include "Editor/Parsers/LanguageKeywordLists.h"

#include <memory>

namespace
{
using P = ALineParser;
using V = TextColorIndex;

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

namespace
{
// The SQL scan of one line. Its steps, in the order they look at a byte: the rest of a line
// comment, strings and literals, a block comment, the dialect's line comment, a directive line,
// the opening quotes, "/*", a directive's "#", and the words.
struct SqlScan : ALineParser::Scan<SqlScan>
{
    SqlScan(const ASqlLineParser::Dialect& dialect, DWORD dwCookie, LPCTSTR pszChars, int nLength,
            ColorBlock* pBuf, int& nActualItems)
        : Scan(dwCookie, pszChars, nLength, pBuf, nActualItems), m_dialect(dialect),
          m_keywords(ASqlLineParser::GetKeywords(dialect)), m_bFirstChar((dwCookie & ~P::kBlockComment) == 0)
    {
    }

    void StartBlock(int nPos) { StartPlainBlock(nPos, m_dialect.bDirectives); }

    P::Step InBlockComment()
    {
        if (!(dwCookie & P::kBlockComment))
            return P::kNotMine;
        if (i > 0 && c[i] == '/' && c[i - 1] == '*')
        {
            dwCookie &= ~P::kBlockComment;
            bRedefineBlock = true;
            m_nClosedAt = i;
        }
        return P::kTaken;
    }
    // The dialect's line comment: "//", "--", MySQL's "-- " and "#", or none.
    P::Step LineCommentStart()
    {
        switch (m_dialect.eLineComment)
        {
        case ASqlLineParser::kSlashSlash:
            if (i > 0 && c[i] == '/' && c[i - 1] == '/' && m_nClosedAt != i - 1)
                return OpenLineComment(i - 1);
            break;
        case ASqlLineParser::kDoubleDash:
            if (i > 0 && c[i] == '-' && c[i - 1] == '-')
                return OpenLineComment(i - 1);
            break;
        case ASqlLineParser::kMySqlComment:
            if (i >= 2 && c[i] == ' ' && c[i - 1] == '-' && c[i - 2] == '-')
                return OpenLineComment(i - 2);
            if (c[i] == '#')
                return OpenLineComment(i);
            break;
        case ASqlLineParser::kNoLineComment:
            break;
        }
        return P::kNotMine;
    }
    // On a directive line only a block comment is looked for.
    P::Step OnDirectiveLine()
    {
        if (!m_dialect.bDirectives || !(dwCookie & P::kDirective))
            return P::kNotMine;
        if (OpensBlockComment())
            Open(i - 1, V::COLORINDEX_COMMENT, P::kBlockComment);
        return P::kTaken;
    }
    P::Step Quote() { return OpenString(true) ? P::kTaken : P::kNotMine; }
    P::Step BlockCommentStart()
    {
        return OpensBlockComment() ? Open(i - 1, V::COLORINDEX_COMMENT, P::kBlockComment) : P::kNotMine;
    }
    P::Step DirectiveStart()
    {
        return P::ScanDirectiveStart(pBuf, nActualItems, i, c[i], m_dialect.bDirectives, m_bFirstChar,
                                     dwCookie)
                   ? P::kTaken
                   : P::kNotMine;
    }
    P::Step Word()
    {
        return Words([this] { return P::IsRunChar(c[i]); }, [this] { ClassifyRun(i); });
    }

    // "/*" ends at byte i, and its "/" is not the end of a "*/".
    bool OpensBlockComment() const { return i > 0 && c[i] == '*' && c[i - 1] == '/' && m_nClosedAt != i - 1; }
    // A finished run colours as a keyword or a number, or not at all.
    void ClassifyRun(int nEnd)
    {
        const int nRunLength = nEnd - nRunStart;
        if (m_keywords.Contains(pszChars + nRunStart, nRunLength))
            Add(nRunStart, V::COLORINDEX_KEYWORD);
        else if (P::IsNumber(pszChars + nRunStart, nRunLength))
            Add(nRunStart, V::COLORINDEX_NUMBER);
    }

    const ASqlLineParser::Dialect& m_dialect;
    const AKeywordSet& m_keywords;
    bool m_bFirstChar;    // no byte but blanks has been read on a line that starts in no state
    int m_nClosedAt = -1; // the "/" of the last "*/": it cannot open "//" or "/*" as well
};

constexpr ALineParser::StepTable<&SqlScan::RestOfLineComment, &SqlScan::QuotedAfterBackslash,
                                 &SqlScan::InBlockComment, &SqlScan::LineCommentStart,
                                 &SqlScan::OnDirectiveLine, &SqlScan::Quote, &SqlScan::BlockCommentStart,
                                 &SqlScan::DirectiveStart, &SqlScan::Word>
    kSqlSteps{};
} // namespace

DWORD ASqlLineParser::ParseLine(const Dialect& dialect, DWORD dwCookie, LPCTSTR pszChars, int nLength,
                                ColorBlock* pBuf, int& nActualItems)
{
    if (nLength <= 0 || !pszChars)
        return dwCookie & P::kBlockComment;
    SqlScan scan(dialect, dwCookie, pszChars, nLength, pBuf, nActualItems);
    return scan.Run(kSqlSteps);
}
