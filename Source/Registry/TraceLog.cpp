// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Registry layer of the program: TraceLog, the entry point of every trace line.
#include "Registry/TraceLog.h"

#include "Registry/ATraceFile.h"

void TraceLog(const char* text)
{
    if (ATraceFile* file = ATraceFile::GetCurrent())
        file->Print("%s", text);
}
