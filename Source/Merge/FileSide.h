// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: FileSide, the working record of one side of the line comparison engine
// (LineCompare.h). The engine works on an array of two: index 0 the left (old) file, index 1 the
// right (new) file. Platform core only; one comparison per pair of records.
//
// Engine lines are 0-based and count from the first line after the identical prefix (the prefix
// lines have negative indexes in `lines`); real lines are 1-based from the start of the file
// (ToRealLines).
#pragma once

#include <cstddef>
#include <sys/stat.h>

struct FileSide
{
    int desc;                // read-only descriptor; -1 a missing side (an empty file); -2 not opened yet
    const char* name;        // path of the file, for report lines (the caller's)
    struct stat status;      // the file's status, all zero when the caller did not query it
    int isFolder;            // 1 when the entry is a folder (folder comparison)
    char* buffer;            // the whole text, an added line feed where the last line lacks one, 4 zero bytes
    size_t bufferSize;       // allocated size of buffer
    size_t bufferedBytes;    // bytes of text in buffer, an added final line feed included
    const char** lines;      // start of each line from index linesBase up to validLines (one more entry
                             // marks the end of the last line, less an added line feed)
    int linesBase;           // lowest valid index of lines: minus the prefix lines
    int bufferedLines;       // lines between the identical prefix and suffix (the ones with classes)
    int validLines;          // entries of lines from index 0 that are filled, suffix lines included
    int allocLines;          // allocated entries of lines counted from index 0
    const char* prefixEnd;   // first byte after the identical prefix
    int prefixLines;         // lines in the identical prefix
    const char* suffixBegin; // first byte of the identical suffix (the end of the text without one)
    int* classes;            // equivalence class of each of the bufferedLines lines
    int* kept;               // classes of the lines that survive discarding, in order
    int* keptIndex;          // for each kept line, its engine line
    int keptCount;           // number of kept lines
    char* changed;           // per engine line: 1 deleted (side 0) or inserted (side 1); [-1] and
                             // [bufferedLines] exist and stay 0
    int missingNewline;      // 1 when the last line had no line feed (one was added in buffer)
    int classCount;          // one more than the highest class used by either side
};
