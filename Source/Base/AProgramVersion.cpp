// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Pure helpers: AProgramVersion, the version block's fields and the build's own version.
#include "Base/AProgramVersion.h"

#ifndef TARVIK_BUILD_VERSION
#error "The build defines TARVIK_BUILD_VERSION for this file"
#endif

namespace
{
// The version block's ProductVersion and FileVersion. Stored setting names carry the product
// version, so it changes only with the program's settings, never with a rebuild.
constexpr const char* kProductVersion = "1.41";
constexpr const char* kFileVersion = "1.41";
} // namespace

void AProgramVersion::GetVersionStrings(CString& productVersion, CString& fileVersion)
{
    productVersion = kProductVersion;
    fileVersion = kFileVersion;
}

CString AProgramVersion::GetProductVersion()
{
    return CString(kProductVersion);
}

CString AProgramVersion::GetBuildVersion()
{
    return CString(TARVIK_BUILD_VERSION);
}
