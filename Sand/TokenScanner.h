// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: the small lexer through which the statement pre-parser reads the first words of
// a statement. It returns one token at a time, skips blanks and comments, and reports a
// malformed text with -201.
#pragma once

#include <cstdint>

namespace sand
{
// Token codes (the values nextToken returns).
enum
{
    TOKEN_STAR = 0,
    TOKEN_BACKSLASH = 1,
    TOKEN_CARET = 2,
    TOKEN_CLOSE_BRACE = 3,
    TOKEN_CLOSE_BRACKET = 4,
    TOKEN_CLOSE_PAREN = 5,
    TOKEN_COLON = 6,
    TOKEN_COMMA = 7,
    TOKEN_COMPARISON = 8, // = < <= <> > >= !=
    TOKEN_CONCAT = 9,     // ||
    TOKEN_NUMBER = 10,
    TOKEN_END = 13, // end of the statement, also for ';'
    TOKEN_SLASH = 15,
    TOKEN_WORD = 17,
    TOKEN_MINUS = 20,
    TOKEN_LINE_FEED = 21, // only after a comment
    TOKEN_OPEN_BRACE = 24,
    TOKEN_OPEN_BRACKET = 25,
    TOKEN_OPEN_PAREN = 26,
    TOKEN_DOT = 27, // not followed by a digit
    TOKEN_PLUS = 28,
    TOKEN_HASH = 29,
    TOKEN_QUESTION = 30,
    TOKEN_STRING = 31, // the token text holds two int32: start after the quote, length
    TOKEN_BLANK = 34,  // raw tokens only
    TOKEN_QUOTED_NAME = 37,
    TOKEN_ERROR = -201,
};

// Room for a token's characters and the terminator.
constexpr int kTokenTextSize = 257;

// The next token of the statement from *position, which then stands after it. Blanks, line feeds
// before the first token, and comments are skipped; ';' and the end of the text give TOKEN_END
// with an empty text. With no text: TOKEN_END and *position -1. TOKEN_ERROR for a malformed text.
int nextToken(char token[kTokenTextSize], const char* text, int* position);
// One raw token, blanks, line feeds and ';' included; used by nextToken.
int scanToken(char token[kTokenTextSize], const char* text, int* position);

// The start and length that a TOKEN_STRING token text carries.
void StringTokenSpan(const char token[kTokenTextSize], int32_t* start, int32_t* length);
} // namespace sand
