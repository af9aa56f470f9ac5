// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: ASqlLineParser, the scan shared by the ten SQL dialect line parsers
// (sqloracle, sqlmysql, sqlinterbase, sqlvelocis, sqlpostgresql, sqlmssql, sqldb2, sqlingres,
// sqlanalytic, sqlhsql) and by cplusplus and java, which differ only by their "//" comment and
// their exactly compared keywords. The dialects differ only in their line comment ("--", MySQL's "-- " and
// "#", or none), in whether a line whose first non-blank byte is "#" is a directive line, and in
// their keyword lists (compared without case). Cookie bits used: 0x01, 0x02, 0x04, 0x08, 0x10;
// colours 2, 6, 8, 9, 11 and 12. Stateless; the keyword sets are built once and then only read,
// so any thread may colour.
#pragma once

#include "Editor/Parsers/ALineParser.h"

class AKeywordSet;

class ASqlLineParser
{
public:
    enum LineCommentRule
    {
        kNoLineComment, // "--" is two ordinary characters
        kDoubleDash,    // "--" anywhere outside strings and comments
        kMySqlComment,  // two dashes followed by a blank, or "#" anywhere
        kSlashSlash,    // "//" anywhere outside strings and comments (C++ and Java)
    };

    struct Dialect
    {
        const char* pszName; // the parser's name, e.g. "sqloracle"
        int nType;           // the editor language type it colours
        LineCommentRule eLineComment;
        bool bDirectives;                // "#" first on a line makes a directive line
        const char* const* ppszKeywords; // the word list, ending with a null pointer
        bool bCaseSensitive = false;     // the lookup compares exactly
    };

    // The ten dialects in the order of their language types; nCount receives 10.
    static const Dialect* GetDialects(int& nCount);
    // The two languages the same scan colours with "//" comments and exact keywords: cplusplus
    // and java; nCount receives 2.
    static const Dialect* GetCLikeDialects(int& nCount);
    // The dialect (SQL, cplusplus or java) of an editor language type, or null.
    static const Dialect* FindDialect(int nType);
    // The dialect's keyword set (built on first use, thread-safe).
    static const AKeywordSet& GetKeywords(const Dialect& dialect);

    // Colours one line (the family's contract, see ALineParser).
    static DWORD ParseLine(const Dialect& dialect, DWORD dwCookie, LPCTSTR pszChars, int nLength,
                           ColorBlock* pBuf, int& nActualItems);
};

// The dialects' word lists (SqlKeywordLists.cpp).
namespace SqlKeywordLists
{
extern const char* const sqloracle[];
extern const char* const sqlmysql[];
extern const char* const sqlinterbase[];
extern const char* const sqlvelocis[];
extern const char* const sqlpostgresql[];
extern const char* const sqlmssql[];
extern const char* const sqldb2[];
extern const char* const sqlingres[];
extern const char* const sqlanalytic[];
extern const char* const sqlhsql[];
} // namespace SqlKeywordLists
