// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: how a request ends for the caller: the statement kind of a COMMAND, the SQLSTATE
// and text in the call context (from the result code, the text a reply or a check left, or the
// server's diagnostics), and the reset of the session's transaction state. The request executor
// and the login call it last.
#pragma once

#include "EngApi.h"
#include "NucleusSession.h"

namespace sand
{
// Fills szState and szError of the context for the request's final code; returns 0.
int SetCompletionState(ENGAPICA* context, NucleusSession* session, int code);
// Asks the server for its diagnostics record (SQLSTATES) and composes state (6 bytes) and text
// (513 bytes) from it. The dispatcher's code when negative or 100 (nothing written), else 0.
int ReadServerDiagnostics(ENGAPICA* context, NucleusSession* session, char state[6], char text[513]);
// Sets nStatementKind from a COMMAND's result (0 for other requests); returns 0.
int SetStatementKind(ENGAPICA* context, NucleusSession* session, int request, int result,
                     int transactionEnded);
// Clears the pending commit and, below protocol 3, the server state words; returns 0.
int ResetTransactionState(ENGAPICA* context, NucleusSession* session);
} // namespace sand
