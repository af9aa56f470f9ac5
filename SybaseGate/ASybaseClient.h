// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SybaseGate: ASybaseClient, the DB-Library entry points the Sybase connection and cursor call,
// looked up by name in the library the connection loads. Private to SybaseGate: it includes
// FreeTDS's sybdb.h for the types, which the exported headers never do.
#pragma once

#include <sybdb.h>

#undef dbopen // FreeTDS maps it onto tdsdbopen; the library exports dbopen itself

struct ASybaseClient
{
    // Resolved in this order; the connection stops at the first one missing.
    EHANDLEFUNC (*errhandle)(EHANDLEFUNC handler) = nullptr;
    MHANDLEFUNC (*msghandle)(MHANDLEFUNC handler) = nullptr;
    RETCODE (*setlname)(LOGINREC* login, const char* value, int which) = nullptr;
    DBPROCESS* (*open)(LOGINREC* login, const char* server) = nullptr;
    void (*close)(DBPROCESS* dbproc) = nullptr;
    RETCODE (*canquery)(DBPROCESS* dbproc) = nullptr;
    RETCODE (*cmd)(DBPROCESS* dbproc, const char* text) = nullptr;
    STATUS (*nextrow)(DBPROCESS* dbproc) = nullptr;
    RETCODE (*sqlexec)(DBPROCESS* dbproc) = nullptr;
    RETCODE (*results)(DBPROCESS* dbproc) = nullptr;
    RETCODE (*bind)(DBPROCESS* dbproc, int column, int vartype, DBINT varlen, BYTE* varaddr) = nullptr;
    RETCODE (*cancel)(DBPROCESS* dbproc) = nullptr;
    LOGINREC* (*login)() = nullptr;
    RETCODE (*init)() = nullptr;
    // Frees a login record (it holds the user and password) and ends DB-Library's use in the
    // process (closes every process it still has, frees what dbinit set up).
    void (*loginfree)(LOGINREC* login) = nullptr;
    void (*exit)() = nullptr;
    // The column functions that describe the current result.
    int (*numcols)(DBPROCESS* dbproc) = nullptr;
    char* (*colname)(DBPROCESS* dbproc, int column) = nullptr;
    int (*coltype)(DBPROCESS* dbproc, int column) = nullptr;
    DBINT (*collen)(DBPROCESS* dbproc, int column) = nullptr;
};
