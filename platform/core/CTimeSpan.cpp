// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CTimeSpan formatting.
#include "core/CTimeSpan.h"

#include <cstdio>

// Expands the format in one pass, writing the span's parts for the codes and copying other text; a
// null format gives an empty string.
CString CTimeSpan::Format(LPCTSTR pFormat) const
{
    std::string out;
    char number[32];
    for (const char* p = pFormat ? pFormat : ""; *p; ++p)
    {
        // A '%' that ends the string is copied as text, so p never steps past the terminator.
        if (*p != '%' || !p[1])
        {
            out += *p;
            continue;
        }
        switch (*++p)
        {
        case 'D':
            std::snprintf(number, sizeof number, "%lld", static_cast<long long>(GetDays()));
            break;
        case 'H':
            std::snprintf(number, sizeof number, "%02ld", static_cast<long>(GetHours()));
            break;
        case 'M':
            // The sign shows in each part: -90 seconds is -1 minute and -30 seconds, so "%M:%S"
            // gives "-1:-30".
            std::snprintf(number, sizeof number, "%02ld", static_cast<long>(GetMinutes()));
            break;
        case 'S':
            std::snprintf(number, sizeof number, "%02ld", static_cast<long>(GetSeconds()));
            break;
        case '%':
            out += '%';
            continue;
        default:
            (out += '%') += *p;
            continue;
        }
        out += number;
    }
    return CString(std::move(out));
}
