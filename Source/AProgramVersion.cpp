// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AProgramVersion over the version numbers the build compiles in.
#include "AProgramVersion.h"

#ifndef TARVIK_PRODUCT_VERSION
#error "The build defines TARVIK_PRODUCT_VERSION and TARVIK_FILE_VERSION for this file"
#endif

void AProgramVersion::GetVersionStrings(CString& productVersion, CString& fileVersion)
{
    productVersion = TARVIK_PRODUCT_VERSION;
    fileVersion = TARVIK_FILE_VERSION;
}

CString AProgramVersion::GetProductVersion()
{
    return CString(TARVIK_PRODUCT_VERSION);
}
