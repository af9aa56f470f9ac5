// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: ALispLineParser, the line parsers of Lisp text: lisp (AutoCAD Lisp, one word
// list compared exactly, and the defun flag) and siod (three word lists compared without case).
// ";" starts a comment to the end of the line, ";|" opens a block comment that "|;" closes, and a
// word right after or right before "(" is a function name. Strings, literals and line comments
// end with the line; only a block comment goes on. Stateless; the keyword sets are built once.
#pragma once

#include "Editor/Parsers/ALineParser.h"

class AKeywordSet;

class ALispLineParser
{
public:
    struct Language
    {
        const char* pszName; // "lisp" or "siod"
        int nType;
        bool bSiod;
        const char* const* ppszLists[3];
    };

    // lisp and siod; nCount receives 2.
    static const Language* GetLanguages(int& nCount);
    static const Language* Find(int nType);
    static const AKeywordSet& GetKeywords(const Language& language, int nList);

    // Colours one line (the family's contract, see ALineParser).
    static DWORD ParseLine(const Language& language, DWORD dwCookie, LPCTSTR pszChars, int nLength,
                           ColorBlock* pBuf, int& nActualItems);
};
