// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in OCI: OciDictionary, the Oracle data dictionary of the stand-in: every view
// the Oracle classes read (dual, the all_*, dba_*, user_*, session_* and v_$ views,
// public_dependency, profname$, the tables link$ and user$), each a table of the attached schema
// "sys" with the columns of Oracle's view, in Oracle's order, for tests to fill. A query reaches a view as
// sys.X and as X (SQLite looks for an unqualified name in the attached schema too), a v_$ view also by its
// public synonym v$ (a view of the table). Used by OciDatabase.
#pragma once

struct sqlite3;

class OciDictionary
{
public:
    // Makes every view in the schema "sys" of the database, and dual's one row.
    static void Create(sqlite3* pDb);
};
