// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_token, the engine's token record and the tokenizer that fills it. The
// statement and expression parsers read a script one token at a time through NextToken and name
// an unexpected token in their messages through ShowToken. Kinds and reserved words: token.h.
//
// Reserved words are recognised without regard to letter case (ASCII), "end if", "end dialog",
// "end sub" and "end function" written as two words give the kinds of their one-word forms,
// comments (' and rem) become line ends, and a run of line ends (with blanks, tabs and carriage
// returns between them) is one end-of-line token.
#pragma once

#include "basic/BasicString.h"

#include <cstdint>

class c_source_reader;

class c_token
{
public:
    static constexpr int kMaxDisplayLength = 255;
    static constexpr int kMaxNameLength = 63;

    // Cleared (see Clear).
    c_token();
    c_token(const c_token&) = delete;
    c_token& operator=(const c_token&) = delete;

    // Kind end of line, empty name and display text, integer 0, floating 0, empty string: the
    // first token of a text is read as if it followed a line end.
    void Clear();

    // Reads the next token from the reader into the record and returns its kind. Literals leave
    // their value in nInteger, dFloating or strString, names and labels their first 63 bytes in
    // szName. Never reports: a string without closing quote ends at the end of the text.
    int32_t NextToken(c_source_reader& reader);
    // Writes the printable form of the token in the record into szDisplay and returns it:
    // "string '%s'", "integer %d", "floating %f", "identifier '%s'", an operator's spelling (mod
    // as "%"), and the empty text for line ends, the end of text, labels and statement words.
    const char* ShowToken();

    char szDisplay[kMaxDisplayLength + 1]; // the latest ShowToken
    char szName[kMaxNameLength + 1];       // identifier or label
    int32_t nKind;                         // before a token is read, the previous token's kind
    int32_t nInteger;                      // integer literal
    double dFloating;                      // floating literal
    BasicString strString;                 // string literal

private:
    // One token without joining "end" to the word after it.
    int32_t ReadToken(c_source_reader& reader);
    // After the opening quote: the literal's text, its closing quote consumed.
    void ReadString(c_source_reader& reader);
    // One of ' ( ) * + , - / ; < = > ^, with the two-character operators.
    int32_t ReadOperator(char first, c_source_reader& reader);
    // A name starting with first: an identifier, a label, a reserved word or a comment.
    int32_t ReadName(char first, c_source_reader& reader);
    // Skips through the next line end (or to the end of the text); the kind becomes end of line.
    int32_t SkipComment(c_source_reader& reader);
};
