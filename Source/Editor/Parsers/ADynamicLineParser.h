// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: ADynamicLineParser, the `dynamic` line parser that colours a language the
// user describes in a syntax definition (ASyntaxClass): the SQL scan with the definition's line
// comment, block comment markers and directive character, and the keywords of one keyword table
// for the whole process.
//
// The keyword table holds the keywords of the definition loaded last into any editor: slot i is
// keyword entry i of that definition when the entry is enabled, and empty otherwise (so a slot's
// number is the entry's position in the keyword file); at most 10,000 slots. Keywords are kept
// whole, whatever their length. Loading a definition into one editor changes the keywords every
// editor running this parser colours; a new SQL editor empties the table. The table is guarded by
// a lock: the user-interface thread fills it and colours with it, the word-completion worker
// reads it.
#pragma once

#include "Editor/Parsers/ALineParser.h"

#include "core/CString.h"
#include "core/CStringArray.h"

class ASyntaxClass;

class ADynamicLineParser
{
public:
    static constexpr int kMaxKeywords = 10000;

    // The markers of one definition; an empty text is an absent marker. Of the extended syntax
    // only the first byte is used (0: none).
    struct Markers
    {
        CString strLineComment;
        CString strBlockCommentOn;
        CString strBlockCommentOff;
        char chDirective = 0;
    };
    // The markers of a loaded definition (none for a null one).
    static Markers MarkersOf(ASyntaxClass* pSyntax);

    // Colours one line (the family's contract, see ALineParser).
    static DWORD ParseLine(const Markers& markers, DWORD dwCookie, LPCTSTR pszChars, int nLength,
                           ColorBlock* pBuf, int& nActualItems);

    // ---- The process-wide keyword table ----
    // Fills the table from the definition's keyword entries (the enabled ones) and its
    // CaseSensitive setting.
    static void FillKeywordTable(ASyntaxClass& syntax);
    // The same from plain lists (keywords, their Enable values) and the case flag.
    static void FillKeywordTable(const CStringArray& keywords, const CStringArray& enables,
                                 bool bCaseSensitive);
    // Sets the count to 0 (a new SQL editor does this).
    static void ResetKeywordTable();
    // The number of slots in use (0 to 10,000) and the text of a slot (empty for a disabled
    // entry or a slot out of range).
    static int GetKeywordCount();
    static CString GetKeyword(int nSlot);
    // The keywords in use, in slot order, empty slots left out; one consistent copy.
    static void CopyKeywords(CStringArray& keywords);
    // Whether a slot in use holds exactly the run (letter case as the table's flag says).
    static bool IsKeyword(LPCTSTR pszChars, int nLength);
};
