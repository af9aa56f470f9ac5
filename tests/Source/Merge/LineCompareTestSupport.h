// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the line comparison engine: the comparison of two files on disk through CompareSides,
// kept as plain values (the runs, the binary finding, the error flag and the side records'
// figures), and the edit script written as the hunk headers of diff's normal format ("2c2",
// "0a1,2", "4,5d5").
#pragma once

#include "Merge/LineCompare.h"

#include <string>
#include <vector>

namespace tarvik::test
{
struct CompareOutcome
{
    std::vector<EditRun> runs; // next pointers cleared
    int binaryDiffers = -1;    // -1: untouched (a text comparison)
    int failed = 0;
    int prefixLines[2] = {0, 0};
    int bufferedLines[2] = {0, 0};
    int validLines[2] = {0, 0};
    int missingNewline[2] = {0, 0};
    long long offsetAfter[2] = {0, 0};     // each descriptor's file offset after the comparison
    std::vector<std::string> realLines[2]; // every line from the records' line tables
};

// Compares the two files; an empty path is a missing side (descriptor -1). With sameDesc the
// right side is the left one's descriptor.
CompareOutcome CompareFiles(const std::string& left, const std::string& right, bool sameDesc = false);

// The runs as normal-format hunk headers, one a line.
std::string HunkHeaders(const CompareOutcome& outcome);
} // namespace tarvik::test
