// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: the offline PL/SQL checker. It decides without a server whether a text is one
// well-formed unit of the restricted PL/SQL dialect of PlSqlCheck.y (package, procedure, function,
// block, query or SQL statement), checks that the names the bodies use are declared, and reports
// the verdict, the first syntax error and each name error as output entries of the form
// "<line text>: <message>". The SQL editor's "Check Oracle SQL" command uses it.
#pragma once

#include "Grammars/APlSqlCheckRun.h"

#include "core/CString.h"

// Checks the whole text (line ends already LF only) and writes each entry to the main frame's
// output bar, which it shows. Returns 0 when the text was accepted as one unit, 1 when a syntax
// error (or a failure of the scanner) ended the run, 2 when the parser stacks would have exceeded
// 10000 entries. Runs are taken one at a time: a second caller waits for the first to end.
int CheckPlSqlText(const CString& text);
// The same with the entries handed to the sink instead of the output bar; with pFindings, what the
// name checks found is stored there.
int CheckPlSqlText(const CString& text, const APlSqlCheckRun::Sink& sink,
                   APlSqlCheckRun::Findings* pFindings = nullptr);
