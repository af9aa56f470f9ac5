// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in OpenAPI: what a test calls on the stand-in besides the OpenAPI entry points.
// Tests reach these through IiapiStandInLink, which loads the stand-in by path, so the program's
// code under test and the test share the one copy of the stand-in's state.
#pragma once

extern "C"
{
    // Replaces the script (layout in IiapiScript.h); 1 when it was read, 0 after a bad line
    // (iiapistandin_error tells which), with the previous script kept.
    int iiapistandin_load_script(const char* text);
    // Why the last script or SQL was refused.
    const char* iiapistandin_error(void);
    // Every call received since the last reset or clear, one line each: the entry point's name
    // and its main arguments ("IIapi_query SELECT 1", "IIapi_getColumns 2", "IIapi_commit");
    // passwords are never written. Valid until the next call of the stand-in.
    const char* iiapistandin_record(void);
    void iiapistandin_clear_record(void);
    // Runs SQLite statements on the stand-in's database outside every session (set-up); 1 done,
    // 0 failed (iiapistandin_error tells why).
    int iiapistandin_sql(const char* sql);
    // The committed rows of a SQLite query: values joined by '|', each row ended by '\n', NULL as
    // "\N"; null after a failure. Valid until the next call of the stand-in.
    const char* iiapistandin_query(const char* sql);
    // Forgets the script, the record and every handle, and makes the database anew.
    void iiapistandin_reset(void);
}
