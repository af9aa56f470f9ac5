// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the reserved words and type names.
#include "basic/token.h"

#include "basic/BasicString.h"

// Maps words to token kinds, and type names to their fixed spelling, by linear search without
// regard to letter case: "EndIf" finds the entry for TOKEN_ENDIF. Both lookups return pointers
// into static tables, so the results stay valid and the caller must not free them.
const c_reserved_word g_reservedWords[kReservedWordCount] = {
    {"if", TOKEN_IF},
    {"then", TOKEN_THEN},
    {"else", TOKEN_ELSE},
    {"endif", TOKEN_ENDIF},
    {"for", TOKEN_FOR},
    {"to", TOKEN_TO},
    {"step", TOKEN_STEP},
    {"next", TOKEN_NEXT},
    {"while", TOKEN_WHILE},
    {"wend", TOKEN_WEND},
    {"goto", TOKEN_GOTO},
    {"end", TOKEN_END},
    {"dim", TOKEN_DIM},
    {"as", TOKEN_AS},
    {"print", TOKEN_PRINT},
    {"input", TOKEN_INPUT},
    {"rem", TOKEN_COMMENT},
    {"mod", TOKEN_MOD},
    {"not", TOKEN_NOT},
    {"and", TOKEN_AND},
    {"or", TOKEN_OR},
    {"xor", TOKEN_XOR},
    {"dialog", TOKEN_DIALOG},
    {"enddialog", TOKEN_ENDDIALOG},
    {"beep", TOKEN_BEEP},
    {"cls", TOKEN_CLS},
    {"sub", TOKEN_SUB},
    {"endsub", TOKEN_ENDSUB},
    {"function", TOKEN_FUNCTION},
    {"endfunction", TOKEN_ENDFUNCTION},
    {"do", TOKEN_DO},
    {"loop", TOKEN_LOOP},
    {"until", TOKEN_UNTIL},
};

namespace
{
const char* const kTypeNames[] = {"string", "integer", "floating"};
} // namespace

const c_reserved_word* FindReservedWord(const char* pszName)
{
    // The loop visits kReservedWordCount entries, so that constant must match the rows written; a
    // row too few would leave a null pszWord to compare here.
    for (const c_reserved_word& word : g_reservedWords)
    {
        if (BasicString::CompareNoCase(word.pszWord, pszName) == 0)
            return &word;
    }
    return nullptr;
}

const char* FindTypeName(const char* pszName)
{
    for (const char* pszType : kTypeNames)
    {
        // Returns the table's lower-case text, not the caller's: "STRING" gives "string".
        if (BasicString::CompareNoCase(pszType, pszName) == 0)
            return pszType;
    }
    return nullptr;
}
