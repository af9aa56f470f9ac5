// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in DB-Library: DbLibEntries, DB-Library's entry points as a client program
// calls them, resolved from the stand-in a link loaded (tests of the stand-in itself, and the
// benchmarks' plain DB-Library loops). Needs FreeTDS's sybdb.h for the types.
#pragma once

#include "DbLibStandInLink.h"

#include <sybdb.h>

#undef dbopen

struct DbLibEntries
{
    explicit DbLibEntries(const DbLibStandInLink& link)
    {
        errhandle = link.Entry<decltype(errhandle)>("dberrhandle");
        login = link.Entry<decltype(login)>("dblogin");
        open = link.Entry<decltype(open)>("dbopen");
        close = link.Entry<decltype(close)>("dbclose");
        cmd = link.Entry<decltype(cmd)>("dbcmd");
        sqlexec = link.Entry<decltype(sqlexec)>("dbsqlexec");
        results = link.Entry<decltype(results)>("dbresults");
        bind = link.Entry<decltype(bind)>("dbbind");
        nextrow = link.Entry<decltype(nextrow)>("dbnextrow");
        data = link.Entry<decltype(data)>("dbdata");
        datlen = link.Entry<decltype(datlen)>("dbdatlen");
        convert = link.Entry<decltype(convert)>("dbconvert");
        numcompute = link.Entry<decltype(numcompute)>("dbnumcompute");
        numalts = link.Entry<decltype(numalts)>("dbnumalts");
        alttype = link.Entry<decltype(alttype)>("dbalttype");
        adata = link.Entry<decltype(adata)>("dbadata");
        adlen = link.Entry<decltype(adlen)>("dbadlen");
    }

    EHANDLEFUNC (*errhandle)(EHANDLEFUNC);
    LOGINREC* (*login)();
    DBPROCESS* (*open)(LOGINREC*, const char*);
    void (*close)(DBPROCESS*);
    RETCODE (*cmd)(DBPROCESS*, const char*);
    RETCODE (*sqlexec)(DBPROCESS*);
    RETCODE (*results)(DBPROCESS*);
    RETCODE (*bind)(DBPROCESS*, int, int, DBINT, BYTE*);
    STATUS (*nextrow)(DBPROCESS*);
    BYTE* (*data)(DBPROCESS*, int);
    DBINT (*datlen)(DBPROCESS*, int);
    DBINT (*convert)(DBPROCESS*, int, const BYTE*, DBINT, int, BYTE*, DBINT);
    int (*numcompute)(DBPROCESS*);
    int (*numalts)(DBPROCESS*, int);
    int (*alttype)(DBPROCESS*, int, int);
    BYTE* (*adata)(DBPROCESS*, int, int);
    DBINT (*adlen)(DBPROCESS*, int, int);
};
