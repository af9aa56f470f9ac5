// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fuzz target of the FTP folder listing readers: byte 0 picks MLSD (bit 0) or LIST and the time
// the listing is read at (bits 1-2: an ordinary day, the start of 1970, New Year's Eve of 1999 and
// the last day of 9999, so that a Unix line without a year falls around the turn of a year); the
// rest is the listing as a server sends it. Every entry found must have a name that is neither
// empty nor "." or "..", and a time that is unknown or lies within the years 1 to 9999.
#include "FuzzSupport.h"

#include "Ftp/CFtpFileFind.h"

#include <cstring>

namespace
{
constexpr long long kDayMs = 86400000LL;
// 2026-07-04 12:00, 1970-01-01 00:00, 1999-12-31 23:59 and 9999-12-31 23:59 UTC.
const long long kNow[] = {1783166400000LL, 0LL, 946684740000LL, 253402300740000LL};
// 0001-01-01 and the end of 9999-12-31 in milliseconds since 1970.
constexpr long long kFirstMs = -62135596800000LL;
constexpr long long kLastMs = 253402300800000LL;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const BOOL bMlsd = (data[0] & 1) ? TRUE : FALSE;
    const long long nowMs = kNow[(data[0] >> 1) & 3];
    const char* listing = reinterpret_cast<const char*>(data + 1);
    const std::vector<CFtpFileFind::Entry> entries =
        CFtpFileFind::ParseListing(listing, size - 1, bMlsd, nowMs);
    for (const CFtpFileFind::Entry& entry : entries)
    {
        if (entry.name.IsEmpty() || entry.name == "." || entry.name == "..")
            fuzz::Fail("an entry named \"%s\"", entry.name.GetString());
        if (entry.writeMs != 0 && (entry.writeMs < kFirstMs || entry.writeMs >= kLastMs + kDayMs))
            fuzz::Fail("entry \"%s\" dated %lld ms", entry.name.GetString(),
                       static_cast<long long>(entry.writeMs));
        if (std::strpbrk(entry.name.GetString(), "\n"))
            fuzz::Fail("entry \"%s\" holds a line end", entry.name.GetString());
    }
    return 0;
}
