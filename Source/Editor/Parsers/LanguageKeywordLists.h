// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: the word lists of the line parsers other than the SQL dialects. Each list ends
// with a null end marker.
#pragma once

namespace LanguageKeywordLists
{
extern const char* const basic[];          // 159 words
extern const char* const batch1[];         // 93 words
extern const char* const batch2[];         // 66 words
extern const char* const cplusplus[];      // 97 words
extern const char* const dcl1[];           // 20 words
extern const char* const dcl2[];           // 18 words
extern const char* const dcl3[];           // 31 words
extern const char* const tcl[];            // 14 words
extern const char* const tex1[];           // 521 words
extern const char* const tex2[];           // 291 words
extern const char* const htmlTags[];       // 77 words
extern const char* const htmlAttributes[]; // 57 words
extern const char* const entities[];       // 100 words
extern const char* const sgmlTags[];       // 55 words
extern const char* const sgmlAttributes[]; // 4 words
extern const char* const phpKeywords[];    // 50 words
extern const char* const phpOperators[];   // 3 words
extern const char* const phpConstants[];   // 2 words
extern const char* const fortran[];        // 204 words
extern const char* const is1[];            // 44 words
extern const char* const is2[];            // 30 words
extern const char* const is3[];            // 15 words
extern const char* const java[];           // 47 words
extern const char* const pascal[];         // 51 words
extern const char* const perl[];           // 221 words
extern const char* const rexx1[];          // 55 words
extern const char* const rexx2[];          // 10 words
extern const char* const rsrc1[];          // 6 words
extern const char* const rsrc2[];          // 2 words
extern const char* const sh1[];            // 28 words
extern const char* const sh2[];            // 8 words
extern const char* const lisp[];           // 226 words
extern const char* const siod1[];          // 70 words
extern const char* const siod2[];          // 9 words
extern const char* const siod3[];          // 203 words
} // namespace LanguageKeywordLists
