// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Simulated Nucleus server (tests only): the plain records of a script (hello, answers, result
// tables, diagnostics, faults) and of the log of what the server received.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// How the server answers a hello.
struct SimHello
{
    int protocol = 3;      // offers above it are refused with byte 0
    std::set<int> refused; // offers refused with byte 0 whatever the protocol
    int acceptAs = 0;      // non-zero: byte 0 of an accepted answer (1 is "accepted" but too old)
    int kind = 1;          // 1 Nucleus, 2 Octopus, 4 SSA; bits 8-15 go to byte 9
    int major = 4, minor = 0, build = 7, revision = 0;
    int widthByte = 8 << 3; // byte 10; bits 3-7 hold the integer width
    int orderByte = 'L';    // byte 11; 'B' makes every later number big-endian
    std::array<uint8_t, 16> sessionBytes{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}};
    bool closeInstead = false;  // read the hello and close without answering
    bool silent = false;        // read the hello and never answer (the link stays open)
    std::vector<uint8_t> after; // sent right after the answer, before any request
};

// One value of a result row; the column's type picks the member that is sent.
struct SimValue
{
    bool null = false;
    int64_t integer = 0;        // SMALLINT, INTEGER, BIGINT
    double real = 0;            // REAL, DOUBLE
    std::string text;           // CHAR, VARCHAR, BINARY, BLOB bytes; DECIMAL as "-12.50"
    std::array<int, 7> parts{}; // DATE y m d; TIME h m s; TIMESTAMP y m d h m s fraction

    static SimValue Int(int64_t v)
    {
        SimValue value;
        value.integer = v;
        return value;
    }
    static SimValue Real(double v)
    {
        SimValue value;
        value.real = v;
        return value;
    }
    static SimValue Text(std::string v)
    {
        SimValue value;
        value.text = std::move(v);
        return value;
    }
    static SimValue Null()
    {
        SimValue value;
        value.null = true;
        return value;
    }
    static SimValue Parts(std::array<int, 7> v)
    {
        SimValue value;
        value.parts = v;
        return value;
    }
};

struct SimColumn
{
    std::string name;
    int type = 2;   // NUCLEUS_TYPE_* code
    int length = 4; // the wire length of a describe (precision * 256 + scale for DECIMAL)
    int flags = 0;  // protocol 3 flag word of a describe
    std::string tableColumn, table, schema, catalog; // DCDESCRIBE only
    std::string domain;                              // DCDESCRIBE: the column's domain, if any
    int domainId = 0;
};

struct SimTable
{
    std::vector<SimColumn> columns;
    std::vector<std::vector<SimValue>> rows;
};

// One diagnostics record of a SQLSTATES answer: texts[0] is the SQLSTATE, texts[14] the message
// (see the diagnostics entries 1 to 15), then a number and parameter and database names.
struct SimDiagnostic
{
    int number = 0;
    std::array<std::string, 15> texts;
    int32_t number2 = 0;
    std::string parameter, database;
};

// One scripted answer. Fields left alone give a plain success.
struct SimResponse
{
    int command = 0; // the command it is meant for; 0 any. A mismatch is logged.
    int retcode = 0;
    int queryId = 10000;
    int64_t integer1 = 0;
    int iInteger2 = 0;
    int engineNotices = 0;
    int receipt = 0;
    std::string message, errorText, skipped = "x";
    int parameters = 0, columns = 0;
    int stateV = 0, stateC = 0;
    int64_t rows = 0;
    std::optional<std::array<int, 7>> controls; // default: the request's direction words
    std::array<std::string, 3> strings;         // returned when their direction word says so
    std::string data1, data2;                   // returned blocks (SQLSTATES builds data1)
    std::vector<SimDiagnostic> diagnostics;     // SQLSTATES records (count into iInteger2)
    std::optional<SimTable> result;             // describe: its columns; fetch: its rows in one section

    // Faults
    bool closeInstead = false;  // close the connection instead of answering
    bool silent = false;        // never answer; the link stays open until the client closes it
    bool held = false;          // answered only once the test releases it (NucleusSimServer::release)
    int headerStatus = 0;       // status word of the header (1: exclusive mode)
    int64_t payloadLength = -1; // announce this payload length instead of the real one
    int extraBytes = 0;         // bytes of junk added to the payload (and counted)
    std::vector<uint8_t> after; // sent right after this answer, before the next request
    int closeAfterMs = -1;      // close this many milliseconds after answering
};

// A request section as the server read it.
struct SimSection
{
    bool present = false;
    int sqlrows = 0, n = 0, d = 0;
    struct Descriptor
    {
        int type = 0;
        int64_t length = 0;
        bool indicator = false;
    };
    std::vector<Descriptor> descriptors;
    std::string values; // the value area, undecoded (the rest of the packet)
};

// The password check of LOGIN and GETRCPT: the block is unscrambled with the key of the
// connection identifier (the upper-cased connection name, or for SSA the host's dotted address);
// a block that is not the expected password's answers -96 (wrong user or password).
struct SimLogin
{
    std::string password;
    std::string identifier;
};

// One request as the server received it.
struct SimRequest
{
    int connection = 0;
    int headerVersion = 0;
    uint32_t payloadLength = 0;
    int32_t headerStatus = 0;
    int fixed0 = 0;
    int queryId = 0, queryId2 = 0, command = 0;
    int64_t integer = 0; // 4 bytes with protocol 2, 8 with protocol 3
    int32_t engineNotices = 0;
    int retcode = 0, iInteger2 = 0;
    std::array<bool, 3> stringPresent{};
    std::array<bool, 2> sqldaPresent{};
    int32_t cbData1 = 0, cbData2 = 0;
    std::array<bool, 2> dataPresent{};
    std::array<int, 7> controls{};
    int32_t receipt = 0;
    std::array<std::string, 3> strings;
    std::string data1, data2;
    std::array<SimSection, 2> sqlda;
    std::string passwordBlock;   // LOGIN, GETRCPT with a password check: Data2 unscrambled
    std::vector<uint8_t> packet; // the whole packet, header included
    bool unexpected = false;     // the scripted answer was meant for another command
};
