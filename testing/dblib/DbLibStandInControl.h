// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in DB-Library: what a test calls on the stand-in besides DB-Library's own entry
// points. Tests reach these through DbLibStandInLink, which loads the stand-in by path, so the
// program's code under test and the test share the one copy of the stand-in's state.
#pragma once

extern "C"
{
    // Replaces the script (layout in DbLibScript.h); 1 when it was read, 0 after a bad line
    // (sybdbstandin_error tells which), with the previous script kept.
    int sybdbstandin_load_script(const char* text);
    // Why the last script was refused: "line N: reason".
    const char* sybdbstandin_error(void);
    // Every call received since the last reset, one line each: the entry point's name and its
    // arguments ("dbsetlname 2 sa", "dbsqlexec select 1"); line ends in texts are written "\n".
    // Valid on the calling thread until its next call of this function.
    const char* sybdbstandin_record(void);
    // Empties the record only.
    void sybdbstandin_clear_record(void);
    // Forgets the script, the record and the installed handlers.
    void sybdbstandin_reset(void);
}
