// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in OCI: what a test calls on the stand-in besides the OCI entry points. Tests
// reach these through OciStandInLink, which loads the stand-in by path, so the program's code
// under test and the test share the one copy of the stand-in's state.
#pragma once

extern "C"
{
    // Replaces the script (layout in OciScript.h); 1 when it was read, 0 after a bad line
    // (ocistandin_error tells which), with the previous script kept.
    int ocistandin_load_script(const char* text);
    // Why the last script or statement was refused.
    const char* ocistandin_error(void);
    // Every call received since the last reset or clear, one line each: the entry point's name
    // and its arguments ("OCIStmtPrepare SELECT user FROM dual", "OCIBindByPos 1 size=4097"),
    // with "bind N VALUE" lines after each execute call and a line "statement TEXT" for each
    // statement that ran (not only described); line ends in texts are written "\n".
    // Valid until the next call of the stand-in.
    const char* ocistandin_record(void);
    void ocistandin_clear_record(void);
    // With 0 the stand-in records nothing until it is given 1 (or reset): for a benchmark's long
    // runs, whose record would grow without end.
    void ocistandin_set_recording(int on);
    // Runs SQLite statements on the stand-in's database (filling the dictionary, making tables);
    // 1 done, 0 failed (ocistandin_error tells why).
    int ocistandin_sql(const char* sql);
    // The rows of a SQLite query: values joined by '|', each row ended by '\n', NULL as "\N";
    // null after a failure. Valid until the next call of the stand-in.
    const char* ocistandin_query(const char* sql);
    // A test's call before row `row` (from 1) of a query is handed out, for every execution of a
    // query that `pattern` matches (as the script's patterns do). It is called without the
    // stand-in's lock, on the thread that fetches, so it may call the stand-in (OCIBreak: the
    // fetch then fails with 1013). A null pattern or hook removes it; the reset removes it too.
    typedef void (*ocistandin_row_hook)(void* context);
    void ocistandin_set_row_hook(const char* pattern, int row, ocistandin_row_hook hook, void* context);
    // How often OCIBreak and OCIReset were called since the reset.
    int ocistandin_break_count(void);
    int ocistandin_reset_count(void);
    // Forgets the script, the record and every handle, and makes the database anew.
    void ocistandin_reset(void);
}
