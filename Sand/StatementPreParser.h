// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: what the library does with a statement before sending it: the normalised copy
// (blanks collapsed, carriage returns dropped, literals and comments kept) with its count of '?'
// markers, and the reading of a COMMAND's first words, which settles transaction control and
// the session settings the library keeps itself. The request executor calls it.
#pragma once

#include "EngApi.h"
#include "NucleusSession.h"

namespace sand
{
// What the executor does with a COMMAND after the pre-parse.
enum PreParseKind
{
    PREPARSE_HANDLED,     // answered here; the result is in *result, nothing is sent
    PREPARSE_COMMIT,      // becomes the COMMIT request
    PREPARSE_ROLLBACK,    // becomes the ROLLBACK request
    PREPARSE_TRANSACTION, // START/SET TRANSACTION: sent when no query is open
    PREPARSE_ROW,         // SELECT, INSERT, DELETE, UPDATE
    PREPARSE_DEFINITION,  // CREATE, DROP, GRANT, RENAME
    PREPARSE_PLAIN,
};

// A normalised copy owned by the caller (free with Release), or nullptr when memory runs out.
// markers (may be null) receives the count of '?' outside literals and comments.
char* NormaliseStatement(const char* text, int* markers);
// Reads the normalised COMMAND text; session settings are applied here. For PREPARSE_HANDLED
// *result is 0 or -10000 with the text in the context.
PreParseKind PreParseCommand(ENGAPICA* context, NucleusSession* session, const char* text, int* result);
// 1 when the first word is SELECT, INSERT, DELETE or UPDATE.
int IsDmlStatement(const char* text);
// The two hooks of the session settings; they change nothing and answer 0.
int AutorefreshHook(NucleusSession* session, int mode);
int AutocommitHook(NucleusSession* session);
} // namespace sand
