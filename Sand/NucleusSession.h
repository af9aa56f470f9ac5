// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: the session record, one per logged-in session. The session table makes it
// (zero-filled, socket -1), gives it its number, lock and query list, and frees it at logout;
// the program only ever holds the number. Internal to the library.
#pragma once

#include "NucPicture.h"
#include "NumberedList.h"
#include "SandOs.h"

#include <cstdint>

struct NucleusSession
{
    int32_t number;  // handle given to the caller
    int32_t receipt; // the server's number, from LOGIN or GETRCPT
    int32_t bufferSize;
    unsigned char* buffer; // 8-aligned address inside allocation; packets are built here
    void* allocation;      // bufferSize + 8 bytes
    sand::SandMutex lock;  // held for a whole request
    char connection[129];  // upper-cased at login
    char catalog[129];
    char user[129];
    char password[129]; // zero bytes once scrambled
    char host[257];
    int32_t port;
    int32_t socket; // -1: none
    char serverKindName[257];
    int32_t serverKind; // 1 Nucleus, 2 Octopus, 4 SSA
    int32_t major, minor, revision, build;
    int32_t timezone;
    NUC_DATE_PICTURE datePicture;
    NUC_TIME_PICTURE timePicture;
    int32_t bigEndian;    // the server's byte order
    int32_t decryption;   // values starting with 0x06 are delivered, not blanked
    int32_t bulkLoad[2];  // no request sets them
    int32_t fullDescribe; // describe with DCDESCRIBE
    int32_t autorefresh;  // 0 off, 8 commit, 2 rollback
    int32_t autocommit;   // switch
    int64_t maxRows;      // MAXROWS
    int32_t pendingCommit;
    int32_t stateA, stateB, stateC; // server state words
    int32_t integerWidth;           // 4 or 8: the server's integer width
    int32_t protocolVersion;        // 2 or 3
    int32_t fetchBufferSize;        // FETCHBUFFER
    int32_t insertBufferSize;       // INSERTBUFFER; nothing uses it
    sand::NumberedList* queries;
    // Kept by the session table under its own lock: calls holding or waiting for this record, and
    // 1 once it left the table (a waiter that wakes then finds the session gone).
    int32_t users;
    int32_t closed;
    // Bounds of a wait for the server's answer (SandTransport.h). Set only while a connection is
    // opened and the login is answered: the caller's time-out (0: none) and cancel flag.
    int32_t answerSeconds;
    const volatile int* answerCancel;
    int32_t waitEnd; // why the last wait for an answer ended early (SAND_WAIT_*), 0 when it did not
    // The session's time-out, kept from the login (seconds, 0: none): how long a logout from
    // another thread lets the call holding the session wait for its answers.
    int32_t sessionSeconds;
    // Logouts from other threads waiting for this session (read and written atomically), and the
    // tick count by which the answers of the call they wait for must have come (0: no limit; set
    // when the first of them begins). wakeFd (an eventfd, valid when hasWake) wakes a wait in
    // progress so that it takes the new bound.
    int32_t interrupts;
    uint64_t logoutDeadline;
    int32_t wakeFd;
    int32_t hasWake;
};
