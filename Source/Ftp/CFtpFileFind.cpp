// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP client: the remote folder search and the readers of MLSD and LIST listings.
#include "Ftp/CFtpFileFind.h"

#include "Ftp/CFtpConnection.h"

#include "core/CFileFind.h"
#include "core/WinError.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

// Turns the text of a remote folder listing into entries and walks through those that match a
// mask. FindFile fetches the whole listing in one ListFolder call, has ParseListing cut it into
// lines and keeps the matching entries, so stepping and reading need no further traffic. A line
// goes to ParseMlsdLine, or through ParseListLine to ParseDos or ParseUnix, and one that its
// reader refuses is dropped without an error. The search then lives in m_entries and m_nIndex: the
// getters answer for the entry at that index, and there is none until FindNextFile has been called
// after FindFile.
IMPLEMENT_DYNAMIC(CFtpFileFind, CObject)

namespace
{
// Milliseconds since 1970 of a UTC date and time (the proleptic Gregorian calendar); 0 (unknown)
// for a field out of its range, as a server's listing may hold any number.
LONGLONG UtcMs(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    // Second 60 is let through for a leap second and counts as the first second of the next
    // minute.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 60)
        return 0;
    // Years are counted from March here, so January and February belong to the year before and a
    // leap day is the last day of its year.
    year -= month <= 2;
    const LONGLONG era = (year >= 0 ? year : year - 399) / 400;
    const LONGLONG yoe = year - era * 400;
    // Days since 1 March. With March as month 0, (153 * m + 2) / 5 is the number of days before
    // month m: 31 for April, 61 for May.
    const LONGLONG doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const LONGLONG doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years or 146097 days. For 1 January 1970 year is 1969, yoe 369, doy 306 and
    // doe 135080, so days is 4 * 146097 + 135080 - 719468 = 0.
    const LONGLONG days = era * 146097 + doe - 719468;
    return ((days * 24 + hour) * 60 + minute) * 60000LL + second * 1000LL;
}

bool AllDigits(const std::string& text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (!isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// The number of a run of at most six digits at the start of text (its length in nLength); -1 for
// none or a longer run, so no listing field overflows what it is computed with.
int SmallNumber(const char* text, size_t& nLength)
{
    nLength = 0;
    int value = 0;
    while (isdigit(static_cast<unsigned char>(text[nLength])))
    {
        if (++nLength > 6)
            return -1;
        value = value * 10 + (text[nLength - 1] - '0');
    }
    return nLength ? value : -1;
}

// The whole text must be the number: "12" gives 12, "12a" gives -1.
int SmallNumber(const std::string& text)
{
    size_t nLength = 0;
    const int value = SmallNumber(text.c_str(), nLength);
    return nLength == text.size() ? value : -1;
}

// 1 to 12 for an English month abbreviation in upper or lower case ("Mar" gives 3); 0 tells
// ParseUnix that the word is no month.
int MonthOf(const std::string& token)
{
    static const char* const kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                          "jul", "aug", "sep", "oct", "nov", "dec"};
    if (token.size() != 3)
        return 0;
    for (int i = 0; i < 12; ++i)
        if (strncasecmp(token.c_str(), kMonths[i], 3) == 0)
            return i + 1;
    return 0;
}

// The blank-separated words of a line with the offset of each.
struct Word
{
    std::string text;
    // Index in the line of the word's first character. The readers cut the name out of the line by
    // it, as joining words again would lose runs of blanks inside a name.
    size_t at;
};
std::vector<Word> Words(const std::string& line, size_t nMax)
{
    std::vector<Word> words;
    size_t i = 0;
    while (i < line.size() && words.size() < nMax)
    {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        if (i >= line.size())
            break;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        words.push_back({line.substr(start, i - start), start});
    }
    return words;
}

bool IsDotsName(const CString& name)
{
    return name == "." || name == "..";
}

// "ls -l": type and permissions, then (links, owner, group, size) in whatever number, the
// month, the day, the time or the year, and the name to the end of the line.
BOOL ParseUnix(const std::string& line, CFtpFileFind::Entry& entry, LONGLONG nowMs)
{
    // The first character is the entry's type; a "total" line fails here by its letter or its
    // length.
    if (line.size() < 10 || !std::strchr("-dlbcps", line[0]))
        return FALSE;
    const std::vector<Word> words = Words(line, 12);
    // The number of columns before the date varies, so the date is searched for: a month with a
    // number before it (the size) and after it (the day). In "-rw-r--r-- 1 owner group 1234 Mar 5
    // 12:30 a b.txt" that is m = 5. An owner called "may" is passed over unless numbers stand on
    // both sides of it.
    for (size_t m = 2; m + 3 < words.size() + 1 && m + 2 < words.size(); ++m)
    {
        const int month = MonthOf(words[m].text);
        if (month == 0 || !AllDigits(words[m - 1].text) || !AllDigits(words[m + 1].text))
            continue;
        const int day = SmallNumber(words[m + 1].text);
        if (day < 1 || day > 31)
            continue;
        const std::string& when = words[m + 2].text;
        int year = 0, hour = 0, minute = 0;
        // Four digits are a year, with the time left at 00:00; otherwise a colon makes it a time,
        // as in "9:05" or "12:30".
        if (when.size() == 4 && AllDigits(when))
            year = SmallNumber(when);
        else if (when.size() >= 4 && when.size() <= 5 && when.find(':') != std::string::npos)
        {
            hour = SmallNumber(when.substr(0, when.find(':')));
            minute = SmallNumber(when.substr(when.find(':') + 1));
            if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
                continue;
            const time_t now = time_t(nowMs / 1000);
            struct tm parts = {};
            gmtime_r(&now, &parts);
            year = parts.tm_year + 1900;
            // Read on 2 January 2026, "Dec 30 12:00" would lie in December 2026 and so becomes
            // 2025. The day of slack keeps a new file in this year when the server's clock or time
            // zone runs ahead.
            if (UtcMs(year, month, day, hour, minute) > nowMs + 86400000LL)
                --year;
        }
        else
            continue;
        // The name: after the blanks that follow the time or year.
        size_t at = words[m + 2].at + when.size();
        // Just one blank is the separator; further ones belong to the name.
        if (at < line.size() && line[at] == ' ')
            ++at;
        std::string name = line.substr(at);
        if (line[0] == 'l')
        {
            // A link is shown as "name -> target"; the entry is the link's own name.
            if (const size_t arrow = name.find(" -> "); arrow != std::string::npos)
                name.resize(arrow);
        }
        if (name.empty())
            return FALSE;
        entry.name = name.c_str();
        entry.size = std::strtoull(words[m - 1].text.c_str(), nullptr, 10);
        entry.writeMs = UtcMs(year, month, day, hour, minute);
        entry.directory = line[0] == 'd';
        return !IsDotsName(entry.name);
    }
    return FALSE;
}

// DOS: "MM-DD-YY  HH:MMAM  <DIR>  name" or "... size name".
BOOL ParseDos(const std::string& line, CFtpFileFind::Entry& entry)
{
    const std::vector<Word> words = Words(line, 3);
    if (words.size() < 3)
        return FALSE;
    const std::string& date = words[0].text;
    const std::string& time = words[1].text;
    // Each field a short number, its separator where the format puts it: "MM-DD-YY[YY]" and
    // "HH:MM" with an optional AM or PM.
    size_t n = 0, at = 0;
    // Reads the number at position at and steps over it and, unless cEnd is 0, over the separator
    // that must follow. -1 when either is not there.
    auto field = [&](const std::string& text, char cEnd)
    {
        const int value = SmallNumber(text.c_str() + at, n);
        at += n;
        if (value < 0 || (cEnd && text[at++] != cEnd))
            return -1;
        return value;
    };
    const int month = field(date, '-'), day = field(date, '-');
    int year = field(date, 0);
    // The date must be used up as well, so "03-05-26x" is refused.
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < 0 || year > 9999 || at != date.size())
        return FALSE;
    at = 0;
    int hour = field(time, ':');
    const int minute = field(time, 0);
    // What is left after the minutes; substr throws for a start past the end, hence the min.
    const std::string ampm = time.substr(std::min(at, time.size()));
    const bool bTwelveHours = strcasecmp(ampm.c_str(), "PM") == 0 || strcasecmp(ampm.c_str(), "AM") == 0;
    if (hour < 0 || minute < 0 || minute > 59 || (!ampm.empty() && !bTwelveHours) ||
        hour > (bTwelveHours ? 12 : 23))
        return FALSE;
    // Two-digit years pivot at 70: 69 is 2069, 70 is 1970.
    if (year < 100)
        year += year < 70 ? 2000 : 1900;
    // 01:15PM becomes 13:15, 12:15PM stays 12:15 and 12:15AM becomes 0:15.
    if (strcasecmp(ampm.c_str(), "PM") == 0 && hour < 12)
        hour += 12;
    else if (strcasecmp(ampm.c_str(), "AM") == 0 && hour == 12)
        hour = 0;
    // What follows the time: "<DIR>" or the size, then the name.
    at = words[2].at;
    // A line that ends with the size or "<DIR>" has no name and is refused.
    const size_t end = line.find_first_of(" \t", at);
    if (end == std::string::npos)
        return FALSE;
    const std::string kind = line.substr(at, end - at);
    // All blanks before the name are column padding in this format; those inside the name are
    // kept.
    at = line.find_first_not_of(" \t", end);
    if (at == std::string::npos)
        return FALSE;
    if (kind == "<DIR>")
        entry.directory = true;
    else if (AllDigits(kind))
    {
        entry.directory = false;
        entry.size = std::strtoull(kind.c_str(), nullptr, 10);
    }
    else
        return FALSE;
    entry.name = line.substr(at).c_str();
    entry.writeMs = UtcMs(year, month, day, hour, minute);
    return !IsDotsName(entry.name);
}
} // namespace

BOOL CFtpFileFind::ParseMlsdLine(const CString& line, Entry& entry)
{
    const std::string text = line.GetString();
    // The first blank ends the facts, so the name may hold blanks and semicolons.
    const size_t blank = text.find(' ');
    if (blank == std::string::npos || blank + 1 >= text.size())
        return FALSE;
    // Clears what an earlier line left. The entry is changed even when the line is refused below,
    // so it counts only after TRUE.
    entry = Entry();
    entry.name = text.substr(blank + 1).c_str();
    bool known = false;
    size_t start = 0;
    while (start < blank)
    {
        size_t end = text.find(';', start);
        // The last fact ends at the blank, whether or not it has its own semicolon.
        if (end == std::string::npos || end > blank)
            end = blank;
        const std::string fact = text.substr(start, end - start);
        start = end + 1;
        const size_t eq = fact.find('=');
        if (eq == std::string::npos)
            continue;
        std::string key = fact.substr(0, eq);
        for (char& c : key)
            c = char(tolower(static_cast<unsigned char>(c)));
        std::string value = fact.substr(eq + 1);
        if (key == "type")
        {
            for (char& c : value)
                c = char(tolower(static_cast<unsigned char>(c)));
            // The listed folder itself and its parent, whatever name the server gives them.
            if (value == "cdir" || value == "pdir")
                return FALSE;
            // Every type other than "dir", a link for instance, counts as a file.
            entry.directory = value == "dir";
            known = true;
        }
        else if (key == "size" || key == "sizd")
            entry.size = std::strtoull(value.c_str(), nullptr, 10);
        else if (key == "modify" && value.size() >= 14 && AllDigits(value.substr(0, 14)))
        {
            // In "20260305101112" the parts are 2026, 3, 5, 10, 11 and 12, in UTC. Anything after
            // the 14 digits, such as a fraction of a second, is ignored.
            auto part = [&](size_t at, size_t n) { return std::atoi(value.substr(at, n).c_str()); };
            entry.writeMs = UtcMs(part(0, 4), part(4, 2), part(6, 2), part(8, 2), part(10, 2), part(12, 2));
        }
    }
    // Without a type fact the line cannot tell a file from a folder and is refused.
    return known && !IsDotsName(entry.name);
}

BOOL CFtpFileFind::ParseListLine(const CString& line, Entry& entry, LONGLONG nowMs)
{
    entry = Entry();
    const std::string text = line.GetString();
    // A DOS line begins with the digits of its date, a Unix line with a type character that is
    // never a digit.
    if (!text.empty() && isdigit(static_cast<unsigned char>(text[0])))
        return ParseDos(text, entry);
    return ParseUnix(text, entry, nowMs);
}

std::vector<CFtpFileFind::Entry> CFtpFileFind::ParseListing(const char* data, size_t size, BOOL bMlsd,
                                                            LONGLONG nowMs)
{
    std::vector<Entry> entries;
    size_t start = 0;
    while (start < size)
    {
        size_t end = start;
        // The last line counts even when no line feed ends it.
        while (end < size && data[end] != '\n')
            ++end;
        size_t stop = end;
        if (stop > start && data[stop - 1] == '\r')
            --stop;
        const CString line(std::string(data + start, stop - start).c_str());
        Entry entry;
        if (!line.IsEmpty() && (bMlsd ? ParseMlsdLine(line, entry) : ParseListLine(line, entry, nowMs)))
            entries.push_back(entry);
        start = end + 1;
    }
    return entries;
}

CFtpFileFind::CFtpFileFind(CFtpConnection* pConnection, DWORD_PTR) : m_pConnection(pConnection) {}

BOOL CFtpFileFind::FindFile(LPCTSTR pstrName, DWORD)
{
    // The old results go first, so a search that fails leaves none of them behind.
    Close();
    CString name = pstrName ? pstrName : "";
    CString folder;
    CString mask = name;
    if (const int slash = name.ReverseFind('/'); slash >= 0)
    {
        folder = name.Left(slash == 0 ? 1 : slash);
        mask = name.Mid(slash + 1);
    }
    // "pub/" asks for everything in the folder. "*.*" is widened so that names without a dot are
    // found too.
    if (mask.IsEmpty() || mask == "*.*")
        mask = "*";
    m_strRoot = m_pConnection->ResolvePath(folder);
    std::string data;
    BOOL bMlsd = FALSE;
    if (const DWORD dwError = m_pConnection->ListFolder(m_strRoot, data, bMlsd))
    {
        SetLastError(dwError);
        return FALSE;
    }
    // Without a wildcard the name is compared exactly instead of as a pattern.
    const bool wildcard = mask.FindOneOf("*?") >= 0;
    // The present time is needed for LIST lines that give no year.
    for (Entry& entry : ParseListing(data.data(), data.size(), bMlsd,
                                     AfxFileTimeToUnixMs(
                                         []
                                         {
                                             FILETIME now;
                                             GetSystemTimeAsFileTime(&now);
                                             return now;
                                         }())))
    {
        if (wildcard ? CFileFind::MatchWildcard(mask, entry.name) : entry.name == mask)
            m_entries.push_back(std::move(entry));
    }
    if (m_entries.empty())
    {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    return TRUE;
}

BOOL CFtpFileFind::FindNextFile()
{
    // With two entries the first call steps to entry 0 and returns TRUE, the second steps to entry
    // 1 and returns FALSE, though entry 1 is still to be read. A further call stays there.
    if (m_nIndex + 1 >= int(m_entries.size()))
        return FALSE;
    ++m_nIndex;
    return m_nIndex + 1 < int(m_entries.size());
}

void CFtpFileFind::Close()
{
    // m_strRoot is kept, so GetRoot still tells the folder last searched.
    m_entries.clear();
    m_nIndex = -1;
}

const CFtpFileFind::Entry* CFtpFileFind::current() const
{
    // Points into m_entries: valid until the next FindFile or Close.
    return m_nIndex >= 0 && m_nIndex < int(m_entries.size()) ? &m_entries[size_t(m_nIndex)] : nullptr;
}

CString CFtpFileFind::GetFileName() const
{
    const Entry* p = current();
    return p ? p->name : CString();
}

CString CFtpFileFind::GetFilePath() const
{
    const Entry* p = current();
    if (!p)
        return CString();
    // The root folder already ends in "/", which must not be doubled.
    return m_strRoot.Right(1) == "/" ? m_strRoot + p->name : m_strRoot + "/" + p->name;
}

ULONGLONG CFtpFileFind::GetLength() const
{
    const Entry* p = current();
    return p ? p->size : 0;
}

BOOL CFtpFileFind::GetLastWriteTime(CTime& refTime) const
{
    const Entry* p = current();
    if (!p)
        return FALSE;
    // The milliseconds are dropped. An unknown time (0) comes out as the start of 1970, still with
    // TRUE.
    refTime = CTime(time_t(p->writeMs / 1000));
    return TRUE;
}

BOOL CFtpFileFind::GetLastWriteTime(FILETIME* pTimeStamp) const
{
    const Entry* p = current();
    if (!p || !pTimeStamp)
        return FALSE;
    *pTimeStamp = AfxFileTimeFromUnixMs(p->writeMs);
    return TRUE;
}

BOOL CFtpFileFind::IsDirectory() const
{
    const Entry* p = current();
    return p && p->directory;
}

BOOL CFtpFileFind::MatchesMask(DWORD dwMask) const
{
    const Entry* p = current();
    if (!p)
        return FALSE;
    // A mask with both bits matches every entry, a mask of 0 none.
    return (dwMask & (p->directory ? 0x10u : 0x80u)) != 0;
}
