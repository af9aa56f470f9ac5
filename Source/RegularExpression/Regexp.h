// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: the program's own regular-expression engine. The text view's search, the find and
// replace dialogs, the file finder and Find in Files compile their patterns with it. Platform core
// only; no window.
//
// Program layout (memory only, never stored): byte 0 is the tag 0x9C, the first node starts at
// byte 1. Every node is a 3-byte header — the node code, then a 16-bit little-endian offset to its
// successor (0 = none; for BACK the successor lies that many bytes before the node, for every
// other code after it) — followed directly by its operand, where it has one:
//
//   code  node       operand
//    0    END        -                        the match succeeds
//    1    BOL        -                        start of the subject
//    2    EOL        -                        end of the subject (its terminating zero)
//    3    ANY        -                        any one character
//    4    ANYOF      zero-terminated set      one character of the set
//    5    ANYBUT     zero-terminated set      one character not in the set (never the end)
//    6    BRANCH     first node of the branch one alternative; successor = next BRANCH
//    7    BACK       -                        like NOTHING, successor lies before it
//    8    EXACTLY    zero-terminated literal  the literal text
//    9    NOTHING    -                        the empty string
//   10    STAR       one single-character node that node 0 or more times
//   11    PLUS       one single-character node that node 1 or more times
//   12    WORDSTART  -                        \<
//   13    WORDEND    -                        \>
//   21-29 OPEN n     -                        start of group n
//   31-39 CLOSE n    -                        end of group n
//
// Text is UTF-8: ".", bracket expressions and the repetition of a one-character literal take one
// whole character; a byte that starts no valid sequence is a character of its own. A set operand
// is a list of items, each a UTF-8 character or the byte 0x01 followed by the first and the last
// character of a range (code points compared); a member 0x01 is written as the range 0x01-0x01.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <cstddef>

class Regexp
{
public:
    // Compiles the pattern (zero-terminated; null is the error "NULL argument to regcomp"). With
    // ignoreCase every ASCII letter outside a bracket expression is first rewritten to the bracket
    // expression of its two cases ("a" to "[Aa]").
    Regexp(const char* pattern, BOOL ignoreCase);
    ~Regexp();
    Regexp(const Regexp&) = delete;
    Regexp& operator=(const Regexp&) = delete;

    // TRUE when the program exists and both compiler passes succeeded.
    BOOL IsCompiled() const;
    // The compile or match error ("" when there is none); "NULL regexp" without a program.
    CString GetError() const;
    void ClearError();

    // Clears the errors and searches the zero-terminated subject for the leftmost match (the one
    // a backtracking matcher with ordered alternation finds). The group positions then point into
    // the subject: the caller keeps it alive and unchanged while it reads them. The work grows
    // linearly with the subject; a match that would take more than a fixed budget of steps (a
    // huge line with a large pattern) ends as no match with the error "expression too complex".
    BOOL Match(const char* subject);
    // FALSE when no match can lie in the length bytes at text (which need no terminator): the
    // literal every match starts with, or one every match holds, is missing. TRUE says only that
    // Match must decide; so does a program that has no such literal.
    BOOL CanMatch(const char* text, size_t length) const;

    // Byte offset of group n's start in the last subject, and its length in bytes; n outside
    // 0-9 reads as 9. -1 (with the error "NULL regexp") without a program, and -1 for a group
    // that took no part in the match.
    int GroupStart(int n);
    int GroupLength(int n);

    struct Program;

private:
    const char* m_subject = nullptr; // the last subject, the caller's string
    CString m_error;                 // set only to "NULL regexp"
    Program* m_program = nullptr;    // owned
};
