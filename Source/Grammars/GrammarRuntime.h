// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: what every generated scanner of Source/Grammars shares. Its buffers are
// allocated through GrammarAlloc/GrammarRealloc/GrammarFree (the scanners' yyalloc, yyrealloc and
// yyfree), and a fatal scanner error (exhausted memory, an internal inconsistency) is thrown as
// GrammarScannerFailure instead of ending the process; the driver of the grammar turns it into
// a report and ends its run.
#pragma once

#include "core/CString.h"

#include <cstddef>

// A fatal error of a generated scanner, with the scanner's own message.
struct GrammarScannerFailure
{
    CString message;
};

// malloc, realloc and free, except that a request above the test limit (GrammarTestHooks.h)
// fails as exhausted memory does, and that a failed GrammarRealloc frees the old block (the
// scanners overwrite their pointer with the result).
void* GrammarAlloc(size_t nBytes);
void* GrammarRealloc(void* p, size_t nBytes);
void GrammarFree(void* p);

// Throws GrammarScannerFailure with the message; the scanners' YY_FATAL_ERROR.
[[noreturn]] void GrammarFatalError(const char* pszMessage);
