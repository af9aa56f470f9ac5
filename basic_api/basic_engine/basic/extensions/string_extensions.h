// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: string_extensions, the procedures of the built-in text functions (len, instr,
// mid, left, right, the trims, ucase, lcase, chr, asc), in the form of host procedures; the
// engine registers them at creation. Each reads its arguments' texts (filling a number's text
// part) and positions count from 0; out-of-range positions and lengths are clamped, never reported.
#pragma once

#include "basic/extensions/c_ext_func_entry.h"

class string_extensions
{
public:
    static int32_t Len(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    // Position of the second text in the first, with case; -1 when absent, 0 for the empty text.
    static int32_t Instr(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    // mid(text, start, count): start and count below 0 count as 0, above the length as the length.
    static int32_t Mid(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t Left(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t Right(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    // The trims remove the space character only; tabs and line breaks stay.
    static int32_t RTrim(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t LTrim(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t Trim(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    // ASCII letters only; other bytes stay as they are.
    static int32_t UCase(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t LCase(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    // One character per argument, the low 8 bits of its integer; no argument gives the empty text.
    static int32_t Chr(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    // The first byte as a signed 8-bit value; 0 for the empty text.
    static int32_t Asc(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
};
