// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AProgramVersion, the program's version block (product and file version).
// The settings class appends the product version to its versioned value names; project files and
// syntax definitions record it. The numbers are the build's project version, compiled in.
#pragma once

#include "core/CString.h"

class AProgramVersion
{
public:
    // Copies the product and the file version into the out strings (both the project version,
    // such as "0.1.0"). Any thread.
    static void GetVersionStrings(CString& productVersion, CString& fileVersion);
    // The product version alone, in the shape of ARegistry's version query, so the application
    // can install it there at start.
    static CString GetProductVersion();
};
