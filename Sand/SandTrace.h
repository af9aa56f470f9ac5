// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: the two trace files (the API trace "api.trc" and the communication trace
// "comm.trc"), switched on by the Trace keys of the configuration, and the time routines the
// traces use. Every time is read from the platform's clock, so tests fix it through
// core/TestHooks.h.
#pragma once

#include "SandOs.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace sand
{
struct SandTrace
{
    SandMutex mutex; // held for each write
    FILE* file;
    int level; // 0 off, 1 to 3
};

// The process-wide trace records; open once, at the library's first call.
SandTrace* ApiTrace();
SandTrace* CommTrace();

// Opens a trace as the Trace section says: the level key ("APITrace", "COMMTrace") switches it
// on with "1" to "3"; TraceAppend, TraceTimestamp and TraceDestination shape the file. A folder
// that cannot be made or a file that cannot be opened leaves the trace off.
void OpenTraceFile(SandTrace* trace, const char* levelKey, const char* fileName);
// Closes the file and switches the trace off.
void CloseTraceFile(SandTrace* trace);
// 1 when the file is open and the level is not 0.
int TraceOn(const SandTrace* trace);
// 1 when the trace is on at the given level or above.
int TraceLevelOn(const SandTrace* trace, int level);
// Writes the text in one piece when the trace is on at that level and the text is not empty.
void TraceWrite(SandTrace* trace, int level, const char* text);
inline void TraceWrite(SandTrace* trace, int level, const std::string& text)
{
    TraceWrite(trace, level, text.c_str());
}

struct SandTimestamp
{
    int year, month, day, hour, minute, second;
    int micros; // milliseconds times 1000
};

// The local time now.
void GetLocalTimestamp(SandTimestamp* time);
// Microseconds since the epoch of that local time.
int64_t TimestampToMicros(const SandTimestamp* time);
// "%04d-%02d-%02d-%02d.%02d.%02d" and, for 1 to 6 digits, '.' and the microseconds "%06d"
// (negative as 0) with the digits beyond the asked number set to '0'.
std::string FormatTimestampName(const SandTimestamp* time, int digits);
} // namespace sand
