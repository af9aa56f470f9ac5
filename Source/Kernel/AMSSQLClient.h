// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: AMSSQLClient, the DB-Library entry points (FreeTDS's libsybdb) the SQL Server
// connection and cursor call, looked up by name in the library the connection loads. The types
// are DB-Library's, declared here by their sizes so that no client header is needed.
#pragma once

#include <cstdint>

struct AMSSQLClient
{
    using Process = void;  // DBPROCESS
    using LoginRec = void; // LOGINREC
    using ErrorHandler = int (*)(Process*, int severity, int dberr, int oserr, char* dberrstr,
                                 char* oserrstr);
    using MessageHandler = int (*)(Process*, std::int32_t msgno, int state, int severity, char* text,
                                   char* server, char* procedure, int line);
    // dbsetinterrupt's pair: while the process waits for the server, the library asks the check
    // (non-zero: break off) and then takes the handler's answer (kContinue or kCancel).
    using InterruptCheck = int (*)(Process*);
    using InterruptHandler = int (*)(Process*);

    // DB-Library's codes used here.
    static constexpr int kSucceed = 1;
    static constexpr int kRegularRow = -1;
    static constexpr int kNoMoreRows = -2;
    static constexpr int kFail = 0;
    static constexpr int kBufferFull = -3;
    static constexpr int kCharType = 47;
    static constexpr int kVarCharType = 39;
    static constexpr int kTextType = 35;
    static constexpr int kTinyIntType = 48; // unsigned, one byte
    static constexpr int kBitType = 50;     // one byte, 0 or 1
    static constexpr int kSmallIntType = 52;
    static constexpr int kIntType = 56;
    static constexpr int kBigIntType = 127;
    static constexpr int kExit = 0;
    static constexpr int kContinue = 1;
    static constexpr int kCancel = 2;
    static constexpr int kTimeout = 3; // an error handler's answer to a timeout: cancel, keep the session
    static constexpr int kTimeoutError = 20003;
    static constexpr int kSetUser = 2;
    static constexpr int kSetPassword = 3;
    static constexpr int kSetApplication = 5;
    static constexpr int kSetNetworkAuth = 101;

    ErrorHandler (*errhandle)(ErrorHandler) = nullptr;
    MessageHandler (*msghandle)(MessageHandler) = nullptr;
    int (*init)() = nullptr;
    int (*setlogintime)(int seconds) = nullptr;
    LoginRec* (*login)() = nullptr;
    int (*setlname)(LoginRec*, const char* value, int which) = nullptr;
    int (*setlbool)(LoginRec*, int value, int which) = nullptr;
    void (*loginfree)(LoginRec*) = nullptr;
    Process* (*open)(LoginRec*, const char* server) = nullptr;
    void (*close)(Process*) = nullptr;
    unsigned char (*dead)(Process*) = nullptr;
    int (*cmd)(Process*, const char* text) = nullptr;
    int (*sqlexec)(Process*) = nullptr;
    int (*results)(Process*) = nullptr;
    int (*canquery)(Process*) = nullptr;
    int (*cancel)(Process*) = nullptr;
    void (*setinterrupt)(Process*, InterruptCheck, InterruptHandler) = nullptr;
    int (*numcols)(Process*) = nullptr;
    int (*numcompute)(Process*) = nullptr;
    char* (*colname)(Process*, int column) = nullptr;
    int (*coltype)(Process*, int column) = nullptr;
    std::int32_t (*collen)(Process*, int column) = nullptr;
    int (*nextrow)(Process*) = nullptr;
    unsigned char* (*data)(Process*, int column) = nullptr;
    std::int32_t (*datlen)(Process*, int column) = nullptr;
    unsigned char* (*adata)(Process*, int computeId, int column) = nullptr;
    std::int32_t (*adlen)(Process*, int computeId, int column) = nullptr;
    int (*alttype)(Process*, int computeId, int column) = nullptr;
    int (*numalts)(Process*, int computeId) = nullptr;
    std::int32_t (*convert)(Process*, int srctype, const unsigned char* src, std::int32_t srclen,
                            int desttype, unsigned char* dest, std::int32_t destlen) = nullptr;
};
