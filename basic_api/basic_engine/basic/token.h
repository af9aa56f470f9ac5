// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the token kinds the tokenizer (c_token) gives and the parsers expect, the 33
// reserved words with their kinds, and the three type names a declaration may use.
//
// A single-character token's kind is the character's code; a two-character operator's is the
// first code times 256 plus the second. Words compare without regard to letter case (ASCII).
#pragma once

#include <cstdint>

constexpr int32_t TOKEN_END_OF_TEXT = 0;
constexpr int32_t TOKEN_END_OF_LINE = 10;                   // a line end, a run of them, or a comment
constexpr int32_t TOKEN_STRING = 34;                        // text between double quotes
constexpr int32_t TOKEN_LABEL = 58;                         // a name at a line start followed directly by ":"
constexpr int32_t TOKEN_FLOATING = 100;                     // digits with a decimal point
constexpr int32_t TOKEN_IDENTIFIER = 105;                   // a name
constexpr int32_t TOKEN_INTEGER = 110;                      // decimal digits
constexpr int32_t TOKEN_LESS_OR_EQUAL = '<' * 256 + '=';    // 15421
constexpr int32_t TOKEN_NOT_EQUAL = '<' * 256 + '>';        // 15422
constexpr int32_t TOKEN_GREATER_OR_EQUAL = '>' * 256 + '='; // 15933

// Operator words.
constexpr int32_t TOKEN_MOD = 37; // shown as "%"
constexpr int32_t TOKEN_AND = 65;
constexpr int32_t TOKEN_NOT = 78;
constexpr int32_t TOKEN_OR = 79;
constexpr int32_t TOKEN_XOR = 88;

// Statement words (1008 has no word).
constexpr int32_t TOKEN_IF = 1000;
constexpr int32_t TOKEN_THEN = 1001;
constexpr int32_t TOKEN_ELSE = 1002;
constexpr int32_t TOKEN_FOR = 1003;
constexpr int32_t TOKEN_TO = 1004;
constexpr int32_t TOKEN_STEP = 1005;
constexpr int32_t TOKEN_NEXT = 1006;
constexpr int32_t TOKEN_GOTO = 1007;
constexpr int32_t TOKEN_END = 1009;
constexpr int32_t TOKEN_DIM = 1010;
constexpr int32_t TOKEN_AS = 1011;
constexpr int32_t TOKEN_ENDIF = 1012; // also "end if"
constexpr int32_t TOKEN_PRINT = 1013;
constexpr int32_t TOKEN_INPUT = 1014;
constexpr int32_t TOKEN_WHILE = 1015;
constexpr int32_t TOKEN_WEND = 1016;
constexpr int32_t TOKEN_DIALOG = 1017;
constexpr int32_t TOKEN_ENDDIALOG = 1018; // also "end dialog"
constexpr int32_t TOKEN_BEEP = 1019;
constexpr int32_t TOKEN_CLS = 1020;
constexpr int32_t TOKEN_SUB = 1021;
constexpr int32_t TOKEN_ENDSUB = 1022; // also "end sub"
constexpr int32_t TOKEN_FUNCTION = 1023;
constexpr int32_t TOKEN_ENDFUNCTION = 1024; // also "end function"
constexpr int32_t TOKEN_DO = 1025;
constexpr int32_t TOKEN_LOOP = 1026;
constexpr int32_t TOKEN_UNTIL = 1027;

// The word rem: the tokenizer turns it into a comment, never hands it out.
constexpr int32_t TOKEN_COMMENT = -1;

struct c_reserved_word
{
    const char* pszWord; // lower case
    int32_t nKind;
};

constexpr int kReservedWordCount = 33;
// In the engine's order (which decides nothing).
extern const c_reserved_word g_reservedWords[kReservedWordCount];

// The reserved word of that name in any letter case; null for none.
const c_reserved_word* FindReservedWord(const char* pszName);
// "string", "integer" or "floating" when the name is that type name in any letter case; else null.
const char* FindTypeName(const char* pszName);
