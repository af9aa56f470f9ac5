// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Registry layer of the program: TraceLog, the one function through which every part of the
// program writes to the trace log. Callers other than the application object test
// CTarvikApp::IsTraceActive first. Any thread.
#pragma once

// Writes one trace entry whose text is text exactly as given (a '%' in it is written as it
// stands; it is never used as a format) when the trace file exists (ATraceFile::GetCurrent);
// does nothing otherwise. Callers build the whole text first: "Class::Method -> message".
void TraceLog(const char* text);
