// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: CompareItem, one entry of a folder comparison's result list (a name found
// in either folder with the result of comparing its pair), and the CompareResult codes. Platform
// core only; a plain value, copied freely.
#pragma once

#include "core/CString.h"

#include <cstdint>

// The result of one pair, stored as a byte.
enum CompareResult : unsigned char
{
    ResultLeftOnly = 0,        // a file only on the left
    ResultRightOnly = 1,       // a file only on the right
    ResultDifferent = 2,       // text files differ, or the entries are of different kinds
    ResultIdentical = 3,       // text files are identical
    ResultError = 4,           // the pair could not be examined
    ResultBinaryIdentical = 5, // binary files are identical
    ResultBinaryDifferent = 6, // binary files differ
    ResultLeftFolderOnly = 7,  // a folder only on the left
    ResultRightFolderOnly = 8, // a folder only on the right
};

struct CompareItem
{
    CString name;          // the entry's name (the left side's when both have it)
    CString extension;     // text after the last "." of the name in lower case, or empty
    CString leftFolder;    // the left folder that was listed (empty for an item about a root)
    CString rightFolder;   // the right folder that was listed
    int64_t leftTime = 0;  // modification time of the left entry (seconds since 1970, UTC); 0 if none
    int64_t rightTime = 0; // the same for the right entry
    unsigned char result = ResultError;
};
