// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: opening and writing the API and communication traces; local time stamps.
#include "SandTrace.h"

#include "NucleusConfig.h"

#include "core/WinTime.h"

#include <cstring>
#include <ctime>

namespace sand
{
SandTrace* ApiTrace()
{
    static SandTrace trace = {};
    return &trace;
}

SandTrace* CommTrace()
{
    static SandTrace trace = {};
    return &trace;
}

namespace
{
// A Trace key that is on only when it reads "1".
bool TraceSwitch(const char* key)
{
    char value[kConfigValueSize];
    return GetConfigText(value, "Trace", key) == CONFIG_OK && std::strcmp(value, "1") == 0;
}

// The trace folder with a trailing '/'; empty when it cannot be made.
std::string TraceFolder()
{
    char folder[kConfigValueSize];
    if (GetConfigText(folder, "Trace", "TraceDestination") != CONFIG_OK || !folder[0])
    {
        char current[256];
        CurrentDirectory(current);
        std::strcpy(folder, current);
    }
    std::string path = folder;
    if (path.empty() || path.back() != '/')
        path += '/';
    return DirectoryEnsure(path.c_str()) ? path : std::string();
}
} // namespace

void OpenTraceFile(SandTrace* trace, const char* levelKey, const char* fileName)
{
    trace->level = 0;
    trace->file = nullptr;
    char value[kConfigValueSize];
    if (GetConfigText(value, "Trace", levelKey) != CONFIG_OK)
        return;
    if (std::strcmp(value, "1") != 0 && std::strcmp(value, "2") != 0 && std::strcmp(value, "3") != 0)
        return;
    const int level = value[0] - '0';
    const bool append = TraceSwitch("TraceAppend");
    const bool stamped = TraceSwitch("TraceTimestamp");
    std::string path = TraceFolder();
    if (path.empty())
        return;
    SandTimestamp now;
    GetLocalTimestamp(&now);
    if (stamped)
        path += FormatTimestampName(&now, 6) + "-";
    path += fileName;
    FILE* file = FileOpen(path.c_str(), append ? 4 : 1);
    if (!file)
        return;
    FileSetBuffering(file, 0);
    if (!trace->mutex.valid)
        MutexCreate(&trace->mutex);
    char banner[96];
    std::snprintf(banner, sizeof banner, "Tracing started on %04d-%02d-%02d %02d:%02d:%02d.%03d\n\n",
                  now.year, now.month, now.day, now.hour, now.minute, now.second, now.micros / 1000);
    FileWrite(file, banner);
    trace->file = file;
    trace->level = level;
}

void CloseTraceFile(SandTrace* trace)
{
    MutexLock(&trace->mutex);
    FileClose(trace->file);
    trace->file = nullptr;
    trace->level = 0;
    MutexUnlock(&trace->mutex);
}

int TraceOn(const SandTrace* trace)
{
    return trace && trace->file && trace->level != 0 ? 1 : 0;
}

int TraceLevelOn(const SandTrace* trace, int level)
{
    return TraceOn(trace) && trace->level >= level ? 1 : 0;
}

void TraceWrite(SandTrace* trace, int level, const char* text)
{
    if (!text || !*text || !TraceLevelOn(trace, level))
        return;
    MutexLock(&trace->mutex);
    FileWrite(trace->file, text);
    MutexUnlock(&trace->mutex);
}

void GetLocalTimestamp(SandTimestamp* time)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    time->year = now.wYear;
    time->month = now.wMonth;
    time->day = now.wDay;
    time->hour = now.wHour;
    time->minute = now.wMinute;
    time->second = now.wSecond;
    time->micros = now.wMilliseconds * 1000;
}

int64_t TimestampToMicros(const SandTimestamp* time)
{
    std::tm local = {};
    local.tm_year = time->year - 1900;
    local.tm_mon = time->month - 1;
    local.tm_mday = time->day;
    local.tm_hour = time->hour;
    local.tm_min = time->minute;
    local.tm_sec = time->second;
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local)) * 1000000 + time->micros;
}

std::string FormatTimestampName(const SandTimestamp* time, int digits)
{
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d-%02d.%02d.%02d", time->year, time->month, time->day,
                  time->hour, time->minute, time->second);
    std::string name = text;
    if (digits <= 0)
        return name;
    char fraction[16];
    std::snprintf(fraction, sizeof fraction, "%06d", time->micros < 0 ? 0 : time->micros % 1000000);
    for (int i = digits; i < 6; ++i)
        fraction[i] = '0';
    return name + "." + fraction;
}
} // namespace sand
