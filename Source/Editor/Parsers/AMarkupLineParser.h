// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: AMarkupLineParser, the line parsers of markup: html, sgml, php and asp. Their
// states are the inside of a tag (0x02, drawn in the preprocessor colour), a "<!--" comment
// (0x04), quoted values (0x08, 0x10), an entity reference between "&" and ";" (0x20) and, in
// html and asp, a script block between "<%" or "<?" and "%>" or "?>" (0x40). html draws a script
// block in one colour, asp colours it as Basic with "'" comments; php keeps its script block in
// 0x80 and colours it as PHP with "//", "#" and "/* */" comments and "$" variables (0x40). Tag,
// attribute and entity names get the keyword, first and second user colours. Stateless.
#pragma once

#include "Editor/Parsers/ALineParser.h"

class AKeywordSet;

class AMarkupLineParser
{
public:
    enum Kind
    {
        kHtml,
        kSgml,
        kPhp,
        kAsp,
    };

    struct Language
    {
        const char* pszName;
        int nType;
        Kind eKind;
    };

    // The word sets of the markup languages, all compared without case.
    enum WordSet
    {
        kHtmlTags,
        kHtmlAttributes,
        kEntities,
        kSgmlTags,
        kSgmlAttributes,
        kPhpKeywords,
        kPhpOperators,
        kPhpConstants,
        kAspScriptWords, // the Basic words, compared without case
        kWordSetCount,
    };

    // html, asp, php and sgml in the order of their types; nCount receives 4.
    static const Language* GetLanguages(int& nCount);
    static const Language* Find(int nType);
    static const AKeywordSet& GetWords(WordSet eSet);

    // Colours one line (the family's contract, see ALineParser).
    static DWORD ParseLine(const Language& language, DWORD dwCookie, LPCTSTR pszChars, int nLength,
                           ColorBlock* pBuf, int& nActualItems);
};
