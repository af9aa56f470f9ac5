// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: URL paths (see UrlPaths.h).
#include "core/UrlPaths.h"

#include <cctype>

CString AfxEncodeUrlPath(const CString& path)
{
    static const char kHex[] = "0123456789ABCDEF";
    CString result;
    for (int i = 0; i < path.GetLength(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(path[i]);
        if (isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/')
            result += static_cast<char>(c);
        else
        {
            result += '%';
            result += kHex[c >> 4];
            result += kHex[c & 15];
        }
    }
    return result;
}
