// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: AProgramLineParser, the scan of the programming languages and its members:
// is (InstallShield scripts), fortran, pascal, perl, rexx, rsrc (resource scripts), sh, and the
// members with their own comment and word rules tcl, basic, batch, tex and dcl. The scan restarts
// a block after every run and operator character (operators get the operator colour), closes
// strings unless one backslash escapes the quote, and classifies runs of identifier bytes by up
// to three word lists, the number test and a function-name rule. Stateless; the keyword sets are
// built once and then only read, so any thread may colour.
#pragma once

#include "Editor/Parsers/ALineParser.h"

class AKeywordSet;

class AProgramLineParser
{
public:
    enum Member
    {
        kIs,
        kFortran,
        kPascal,
        kPerl,
        kRexx,
        kRsrc,
        kSh,
        kTcl,
        kBasic,
        kBatch,
        kTex,
        kDcl,
    };

    struct Language
    {
        const char* pszName; // the parser's name, e.g. "perl"
        int nType;           // the editor language type it colours
        Member eMember;
        bool bCaseSensitive;
        const char* const* ppszLists[3]; // keyword, first user and second user colour lists, or null
    };

    // The twelve languages in the order of their language types.
    static const Language* GetLanguages(int& nCount);
    // The language of an editor language type, or null.
    static const Language* Find(int nType);
    // The language's keyword set number nList (0 to 2); an empty set for a missing list.
    static const AKeywordSet& GetKeywords(const Language& language, int nList);

    // Colours one line (the family's contract, see ALineParser).
    static DWORD ParseLine(const Language& language, DWORD dwCookie, LPCTSTR pszChars, int nLength,
                           ColorBlock* pBuf, int& nActualItems);
};
