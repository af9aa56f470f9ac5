// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Pure helpers: AProgramVersion, the program's version block (product and file version).
// The settings class appends the product version to its versioned value names, so stored
// settings (XMLPath_1.41, Syntax_1.41 ...) depend on it; project files and syntax definitions
// record it. The build's own project version is kept apart for the about dialog.
#pragma once

#include "core/CString.h"

class AProgramVersion
{
public:
    // Copies the product and the file version of the version block into the out strings (both
    // "1.41"). Any thread.
    static void GetVersionStrings(CString& productVersion, CString& fileVersion);
    // The product version alone, in the shape of ARegistry's version query, so the application
    // can install it there at start.
    static CString GetProductVersion();
    // The project version this build was made from (such as "0.1.0"); shown beside the product
    // version, never used in setting names or files.
    static CString GetBuildVersion();
};
