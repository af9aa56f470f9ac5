// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: AEditorLanguage, the language table and the parse dispatch.
#include "Editor/Parsers/AEditorLanguage.h"
#include "core/FileNames.h"

#include "Editor/Parsers/ALispLineParser.h"
#include "Editor/Parsers/AMarkupLineParser.h"
#include "Editor/Parsers/AProgramLineParser.h"
#include "Editor/Parsers/ASqlLineParser.h"

namespace
{
// One row per language, shared by all the lookups below. The first number is the type, which is
// not the row's index: the numbers start at -1 and skip 32. The blank-separated extensions must be
// upper case, because TypeForFileName upper-cases the extension before comparing; a null list is
// never matched by file name. The last number is the database kind, 0 for none. Lookups return the
// first matching row, so the order would matter if an extension or kind were repeated.
const AEditorLanguage kLanguages[] = {
    {-1, "UNKNOWN_TYPE", nullptr, nullptr, 32877, "none", 0},
    {1, "CPP_TYPE", "cplusplus", "CPP H HPP", 32878, "C++", 0},
    {2, "ORACLE_TYPE", "sqloracle", "SQL", 32893, "Oracle SQL/PLSQL", 1},
    {3, "JAVA_TYPE", "java", "JAV", 32880, "Java", 0},
    {4, "MYSQL_TYPE", "sqlmysql", nullptr, 32894, "MySql SQL", 2},
    {5, "INTERBASE_TYPE", "sqlinterbase", nullptr, 32928, "Interbase SQL", 4},
    {6, "BIRDSTEP_TYPE", "sqlvelocis", nullptr, 32935, "Birdstep (Velocis) SQL", 3},
    {7, "POSTGRESQL_TYPE", "sqlpostgresql", nullptr, 8732, "PostgreSQL SQL", 5},
    {8, "MSSQL_TYPE", "sqlmssql", nullptr, 8733, "MSSQL Server SQL", 6},
    {9, nullptr, "html", "HTM HTML", 8776, "HTML", 0},
    {10, nullptr, "asp", "ASP", 8777, "ASP", 0},
    {11, nullptr, "basic", "WBX", 8778, "Basic (Visual)", 0},
    {12, nullptr, "batch", "BAT CMD", 8779, "Batch", 0},
    {13, nullptr, "dcl", "DCL", 8780, "DCL (Autocad)", 0},
    {14, nullptr, "fortran", "FOR F90", 8781, "Fortran", 0},
    {15, nullptr, "is", "RUL", 8782, "InstallShield", 0},
    {16, nullptr, "lisp", "LSP", 8793, "Lisp", 0},
    {17, nullptr, "pascal", "PAS", 8783, "Pascal", 0},
    {18, nullptr, "perl", "PERL", 8784, "Perl", 0},
    {19, nullptr, "php", "PHP", 8785, "PHP", 0},
    {20, nullptr, "rexx", "REX REXX", 8786, "REXX", 0},
    {21, nullptr, "rsrc", "RC RES", 8787, "Resources", 0},
    {22, nullptr, "sgml", "SGM SGML", 8788, "SGML", 0},
    {23, nullptr, "sh", "SH", 8789, "ShellScript", 0},
    {24, nullptr, "siod", "SIOD", 8790, "SIOD", 0},
    {25, nullptr, "tcl", "TCL", 8791, "TCL", 0},
    {26, nullptr, "tex", "TEX", 8792, "TEX", 0},
    {27, "DB2_TYPE", "sqldb2", nullptr, 8803, "DB2 SQL", 7},
    {28, "INGRES_TYPE", "sqlingres", nullptr, 8871, "Ingres SQL", 8},
    {29, nullptr, "sqlanalytic", nullptr, 8900, "Sand Analytic Server SQL", 9},
    {30, nullptr, nullptr, nullptr, 8901, "Sand Searchable Archiver SQL", 10},
    {31, nullptr, "sqlhsql", nullptr, 0, nullptr, 11},
    {33, nullptr, nullptr, nullptr, 0, nullptr, 0},
};
// Derived from the array, so a new row needs no second edit.
constexpr int kLanguageCount = static_cast<int>(sizeof kLanguages / sizeof kLanguages[0]);

// Whether the blank-separated list holds the word.
bool listHolds(const char* pszList, const CString& word)
{
    // An empty word is refused up front, so a name ending in a dot matches no language.
    if (!pszList || word.IsEmpty())
        return false;
    const char* p = pszList;
    while (*p)
    {
        const char* end = p;
        while (*end && *end != ' ')
            ++end;
        // Whole words only: in "CPP H HPP" the word "H" fails on the three letters of "CPP" and
        // matches the second item, and it would not match "HTM". The length test also spares
        // building a string for items that cannot be equal.
        if (end - p == word.GetLength() && CString(p, static_cast<int>(end - p)) == word)
            return true;
        // Steps over the blank, or stays on the terminating zero so that the loop ends.
        p = *end ? end + 1 : end;
    }
    return false;
}
} // namespace

const AEditorLanguage* AEditorLanguage::GetTable(int& nCount)
{
    // The caller gets the static table itself, with the count through the reference; there is
    // nothing to free.
    nCount = kLanguageCount;
    return kLanguages;
}

const AEditorLanguage* AEditorLanguage::Find(int nType)
{
    for (const AEditorLanguage& language : kLanguages)
    {
        if (language.nType == nType)
            return &language;
    }
    // Null for a number without a row, such as 32, so callers have to test the result.
    return nullptr;
}

AEditorLanguage::FileKind AEditorLanguage::TypeForFileName(const CString& strPath, int& nType)
{
    // The extension: after the last dot of the last path part.
    const int nDot = strPath.ReverseFind('.');
    // A dot in a folder name is not an extension: in "C:\my.dir\readme" the last dot lies before
    // the file name starts, so there is no match.
    if (nDot < 0 || nDot < AfxFileNameStart(strPath))
        return kNoMatch;
    CString extension = strPath.Mid(nDot + 1);
    extension.MakeUpper();
    // Tested ahead of the table. nType is set only together with kLanguage; for kProject and
    // kNoMatch it keeps the caller's value.
    if (extension == "ALL")
        return kProject;
    for (const AEditorLanguage& language : kLanguages)
    {
        if (listHolds(language.pszExtensions, extension))
        {
            nType = language.nType;
            return kLanguage;
        }
    }
    return kNoMatch;
}

int AEditorLanguage::TypeForDatabaseKind(int nDatabaseKind)
{
    // The lower bound matters: 0 marks rows without a database, so a kind of 0 would otherwise
    // match the first row and return -1. The upper bound is the highest kind in the table and has
    // to grow with it.
    if (nDatabaseKind < 1 || nDatabaseKind > 11)
        return kNoEditor;
    for (const AEditorLanguage& language : kLanguages)
    {
        // Kinds and types are numbered independently, hence the search: kind 3 gives type 6 and
        // kind 4 gives type 5.
        if (language.nDatabaseKind == nDatabaseKind)
            return language.nType;
    }
    return kNoEditor;
}

DWORD AEditorLanguage::ParseLine(int nType, const ADynamicLineParser::Markers* pDynamic, DWORD dwCookie,
                                 LPCTSTR pszChars, int nLength, ColorBlock* pBuf, int& nActualItems)
{
    // The unknown type is coloured by the user's syntax definition when its markers are passed.
    // Without them the line stays plain, and the 0 returned carries no comment state on to the
    // next line.
    if (nType == kUnknownType)
    {
        if (!pDynamic)
            return 0;
        return ADynamicLineParser::ParseLine(*pDynamic, dwCookie, pszChars, nLength, pBuf, nActualItems);
    }
    // Each parser family is asked in turn whether it knows the type, and the first that does
    // colours the line and supplies the state returned. A type listed in two families would go to
    // the earlier one.
    if (const ASqlLineParser::Dialect* pDialect = ASqlLineParser::FindDialect(nType))
        return ASqlLineParser::ParseLine(*pDialect, dwCookie, pszChars, nLength, pBuf, nActualItems);
    if (const AProgramLineParser::Language* pLanguage = AProgramLineParser::Find(nType))
        return AProgramLineParser::ParseLine(*pLanguage, dwCookie, pszChars, nLength, pBuf, nActualItems);
    if (const AMarkupLineParser::Language* pLanguage = AMarkupLineParser::Find(nType))
        return AMarkupLineParser::ParseLine(*pLanguage, dwCookie, pszChars, nLength, pBuf, nActualItems);
    if (const ALispLineParser::Language* pLanguage = ALispLineParser::Find(nType))
        return ALispLineParser::ParseLine(*pLanguage, dwCookie, pszChars, nLength, pBuf, nActualItems);
    // A type without a parser (30, 33 and unknown values): plain text.
    return 0;
}
