// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in Velocis client: what a test calls on the stand-in besides the client's entry
// points. Tests reach these through VelocisStandInLink (or dlsym), which loads the stand-in by the
// path the code under test is given, so both share the one copy of the stand-in's state.
#pragma once

extern "C"
{
    // Replaces the script (layout in VelocisScript.h); 1 when it was read, 0 after a bad line
    // (velocisstandin_error tells which), with the previous script kept.
    int velocisstandin_load_script(const char* text);
    // Why the last script was refused.
    const char* velocisstandin_error(void);
    // Every connect, statement and disconnect since the last reset or clear, one line each:
    // "SQLConnect <source> <user>" (never the password), "SQLExecDirect <statement>",
    // "SQLDisconnect". Valid until the next call of the stand-in.
    const char* velocisstandin_record(void);
    void velocisstandin_clear_record(void);
    // Forgets the script, the record and the fetch answers.
    void velocisstandin_reset(void);
    // Answers the next count fetches of SQLite's results in one of the ways the real client may
    // (see README.md); 0 and 0 go back to plain answers.
    void velocisstandin_answer_fetch(int answer, int count);
}
