// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: classifying and tidying the paths a user types into the compare open
// dialog. A separator is "/" or "\" (a "\" a user types still counts as one); a colon is an
// ordinary character, and there are no drives or network roots. Platform core only; any thread.
#pragma once

#include "core/CString.h"

// What ClassifyPath finds.
enum PathKind
{
    PATH_NONE = 0,   // nothing usable: missing or malformed
    PATH_FILE = 1,   // an existing file
    PATH_FOLDER = 2, // an existing folder
};

// True for "/" and "\".
bool IsPathSeparator(char c);
// True when the path is not empty and ends in a separator.
bool HasTrailingSeparator(const CString& path);
// A null or empty path: none. A lone separator: the root folder. One trailing separator is
// dropped; two at the end: none. Otherwise the file status of the path decides.
PathKind ClassifyPath(const char* path);
// Empty stays empty; "/" stays "/" and a lone "\" becomes "/"; any other path ending in a
// separator loses that one last character.
void TidyPath(CString& path);
