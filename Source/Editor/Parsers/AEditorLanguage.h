// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: AEditorLanguage, the table of editor language types. The type is an int the
// connection layer, the editor document, the SQL editor view and the scripts share: -1 (none;
// the `dynamic` parser while a syntax definition is loaded), 1 to 31 and 33. Each row binds a
// type to its parser, its file extensions, its "View as" menu command and the database kind whose
// SQL editor opens with it. ParseLine dispatches a line to the type's parser.
#pragma once

#include "Editor/Parsers/ADynamicLineParser.h"

#include "core/CString.h"

class AEditorLanguage
{
public:
    int nType;
    const char* pszScriptConstant; // the name scripts see, or null
    const char* pszParser;         // the parser's name, or null for plain text
    const char* pszExtensions;     // upper-case extensions separated by blanks, or null
    UINT nMenuCommand;             // the "View as" command, or 0
    const char* pszMenuText;       // its text, or null
    int nDatabaseKind;             // the database kind whose SQL editor uses it, or 0

    static constexpr int kUnknownType = -1;
    // What TypeForDatabaseKind answers for a kind that opens no editor.
    static constexpr int kNoEditor = 0;

    // The table in type order; nCount receives the number of rows.
    static const AEditorLanguage* GetTable(int& nCount);
    // The row of a type, or null.
    static const AEditorLanguage* Find(int nType);

    enum FileKind
    {
        kNoMatch,  // no row has the extension: the pending type stays as it was
        kLanguage, // nType received the type of the first row with the extension
        kProject,  // the extension "ALL": the file is a project
    };
    // The extension of the file name (after its last dot, compared upper-cased, rows in table
    // order) chooses the type an editor opening the file takes.
    static FileKind TypeForFileName(const CString& strPath, int& nType);
    // The type of a database kind's SQL editor (1 to 11), or kNoEditor.
    static int TypeForDatabaseKind(int nDatabaseKind);

    // Colours one line for an editor of the type: the type's parser, the `dynamic` parser for -1
    // when pDynamic (the loaded definition's markers) is given; a type without a parser appends
    // no block and returns 0.
    static DWORD ParseLine(int nType, const ADynamicLineParser::Markers* pDynamic, DWORD dwCookie,
                           LPCTSTR pszChars, int nLength, ColorBlock* pBuf, int& nActualItems);
};
