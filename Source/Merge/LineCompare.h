// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: the line comparison engine. Two files compare line by line into an edit
// script (EditRun.h) — the identical beginning and end stripped, every other line given an
// equivalence class, lines without a partner discarded, a shortest script found by the
// linear-space middle-snake search with a cost cut-off, the runs slid into one canonical place —
// or, when either holds a NUL byte in its first 8192 bytes, byte for byte into "equal" or
// "different". The folder comparison and the merge document use it. Platform core only; any
// thread, one comparison per pair of records (the work state lives in the call).
//
// Order of use: fill desc, name and (optionally) status of two zeroed FileSide records;
// CompareSides; walk the runs with SummarizeRun and ToRealLines; free the runs; FreeSides; close
// the descriptors.
#pragma once

#include "Merge/EditRun.h"
#include "Merge/FileSide.h"

#include <cstddef>

// Reads both sides and compares them. Returns the edit script, null when there is no difference.
// Compared as binary, it returns null and stores in *binaryDiffers (when given) 1 for different,
// 0 for equal; a text comparison leaves *binaryDiffers untouched, so callers set it to 0 first.
// A read error or an allocation failure returns null with *failed (when given) set to 1 (the
// read error is also written to standard error by ReportFileError); otherwise *failed is 0.
// The records then hold prefixLines, missingNewline, lines and the rest for the caller;
// FreeSides releases them in every case.
EditRun* CompareSides(FileSide* sides, int* binaryDiffers, int* failed = nullptr);

// For a chain of runs (callers pass one run with next set to null and restore the link after):
// the first engine line on each side, the last engine line on each side of the last run (its
// first line plus its count minus 1, so below the first for an empty side) and the sums of deleted
// and inserted lines. Any out-pointer may be null.
void SummarizeRun(const EditRun* run, int* first0, int* last0, int* first1, int* last1, int* deleted,
                  int* inserted);

// Engine lines a and b of a side as real (1-based) line numbers: a + prefixLines + 1 and
// b + prefixLines + 1 (for an empty range realB stays one below realA).
void ToRealLines(const FileSide* side, int a, int b, int* realA, int* realB);

// Frees what CompareSides allocated in both records (the buffers once when both sides share one)
// and clears those fields. Leaves name, desc and the edit script alone.
void FreeSides(FileSide* sides);

// A new string: the folder, "/" unless the folder is non-empty and ends in "/" or "\", then the
// name. Null when memory is exhausted. The caller frees it.
char* JoinFolderPath(const char* folder, const char* name);

// malloc and realloc for the engine (a size of 0 counts as 1); null when memory is exhausted.
void* EngineAlloc(size_t size);
void* EngineRealloc(void* pointer, size_t size);
// A new string of the three strings one after another (null ones count as empty); null when memory
// is exhausted. The caller frees it.
char* EngineConcat(const char* a, const char* b, const char* c);

// Writes "<name>: <the system's text for errno>" and a line feed to standard error.
void ReportFileError(const char* name);
// Writes one formatted report line (printf format with up to four %s texts) to standard output.
void EngineReport(const char* format, const char* a, const char* b, const char* c = nullptr,
                  const char* d = nullptr);
