// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in OCI: OciTranslator, which turns the Oracle text of a query into the SQLite
// text OciDatabase runs, so that it reads as Oracle reads it:
//   - placeholders ":1", ":name" become "?1" ... (one number per distinct name);
//   - names holding '#' are quoted, and so is "limit" (an Oracle column name, a SQLite keyword);
//   - USER and SYSDATE become the functions ora_user() and datetime('now');
//   - "ROWNUM < n", "ROWNUM <= n" and "ROWNUM = n" hold, and the SELECT they stand in (the whole
//     query, or the parenthesised subquery) is limited to the rows Oracle lets through;
//   - a bare name in the outermost ORDER BY names the select list's "alias.column" of that name
//     first, as Oracle resolves it (SQLite would find it ambiguous between the tables);
//   - every ORDER BY term sorts NULL as Oracle does: last going up, first going down;
//   - "a / b" becomes ora_div(a, b), Oracle's division of numbers (no integer division);
//   - Oracle's outer joins, "x.k = y.k (+)", become LEFT JOINs on the marked conditions.
// Used by OciDatabase and OciStandIn.
#pragma once

#include <string>

class OciTranslator
{
public:
    // The SQLite text of an Oracle statement, and the number of placeholders it names.
    static std::string Translate(const std::string& statement, int& placeholders);
};
