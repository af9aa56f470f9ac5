// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: SQLDA allocation, element sizes, copying a description to the caller and
// converting one buffered row into the types the caller asked for.
#include "Sqlda.h"

#include "EngApi.h"
#include "SandOs.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace sand
{
// Builds SQLDA records, sizes their elements and carries descriptions and fetched rows from the
// library's SQLDA to the caller's. ConvertRowValues walks the columns of one buffered row;
// ConvertColumn settles NULLs, missing arrays and permitted type pairs, locates both elements with
// ElementSize, and ConvertValue hands them to the converter for the source type. The target's sqld
// is the running column position throughout, so it also gives the column number in error messages.
// A failure stops the row at once, leaving the earlier columns already stored.
SQLDA* NewSqlda(int n)
{
    auto* sqlda = static_cast<SQLDA*>(Allocate(static_cast<long long>(SQLDA_SIZE(n))));
    if (sqlda)
        sqlda->sqln = n;
    return sqlda;
}

int ElementSize(int sqltype, int sqllen)
{
    // A negative sqllen counts as 0, so the result stays negative for unknown type codes alone.
    const int length = std::max(sqllen, 0);
    switch (sqltype)
    {
    case NUCLEUS_TYPE_NULL:
        return 0;
    case NUCLEUS_TYPE_SMALLINT:
        return 2;
    case NUCLEUS_TYPE_INTEGER:
    case NUCLEUS_TYPE_REAL:
        return 4;
    case NUCLEUS_TYPE_DOUBLE:
    case NUCLEUS_TYPE_BIGINT:
        return 8;
    case NUCLEUS_TYPE_DATE:
    case NUCLEUS_TYPE_TIME:
        return 12;
    case NUCLEUS_TYPE_TIMESTAMP:
        return 28;
    case NUCLEUS_TYPE_CHAR:
    case NUCLEUS_TYPE_BINARY:
        return length;
    case NUCLEUS_TYPE_DECIMAL:
    {
        // Precision 5 and scale 2 are sqllen 0x0502 and give 7 bytes; precision 5 and scale 5 give
        // 8.
        const int precision = NUCLEUS_DECIMAL_PRECISION(length);
        return precision + (precision == NUCLEUS_DECIMAL_SCALE(length) ? 3 : 2);
    }
    case NUCLEUS_TYPE_VARCHAR:
    case NUCLEUS_TYPE_BLOB:
        // The padding keeps the int32 length word of the next row aligned: sqllen 10 gives 4 + 12
        // = 16 bytes.
        return 4 + (length + 3) / 4 * 4;
    default:
        return -1;
    }
}

const char* TypeName(int sqltype)
{
    switch (sqltype)
    {
    case NUCLEUS_TYPE_NULL:
        return "NUCLEUS_TYPE_NULL";
    case NUCLEUS_TYPE_SMALLINT:
        return "NUCLEUS_TYPE_SMALLINT";
    case NUCLEUS_TYPE_INTEGER:
        return "NUCLEUS_TYPE_INTEGER";
    case NUCLEUS_TYPE_DOUBLE:
        return "NUCLEUS_TYPE_DOUBLE";
    case NUCLEUS_TYPE_DATE:
        return "NUCLEUS_TYPE_DATE";
    case NUCLEUS_TYPE_CHAR:
        return "NUCLEUS_TYPE_CHAR";
    case NUCLEUS_TYPE_TIME:
        return "NUCLEUS_TYPE_TIME";
    case NUCLEUS_TYPE_DECIMAL:
        return "NUCLEUS_TYPE_DECIMAL";
    case NUCLEUS_TYPE_VARCHAR:
        return "NUCLEUS_TYPE_VARCHAR";
    case NUCLEUS_TYPE_TIMESTAMP:
        return "NUCLEUS_TYPE_TIMESTAMP";
    case NUCLEUS_TYPE_REAL:
        return "NUCLEUS_TYPE_REAL";
    case NUCLEUS_TYPE_BIGINT:
        return "NUCLEUS_TYPE_BIGINT";
    case NUCLEUS_TYPE_BINARY:
        return "NUCLEUS_TYPE_BINARY";
    case NUCLEUS_TYPE_BLOB:
        return "NUCLEUS_TYPE_BLOB";
    default:
        return "UNKNOWN";
    }
}

namespace
{
// Wipes the description but keeps the two array pointers, which belong to the caller and may have
// been bound before the description is copied.
void ClearEntry(SQLVAR& entry)
{
    int32_t* indicators = entry.sqlind;
    void* data = entry.sqldata;
    std::memset(&entry, 0, sizeof entry);
    entry.sqlind = indicators;
    entry.sqldata = data;
}

void CopyName(char (&to)[129], const char (&from)[129])
{
    std::memcpy(to, from, sizeof to);
    // Ends the name even if the source filled all 129 bytes.
    to[128] = '\0';
}
} // namespace

int CopyDescription(const SQLDA* source, SQLDA* target, bool bookmarks)
{
    if (!source)
    {
        if (target)
            target->sqld = 0;
        return 0;
    }
    const int described = std::max(source->sqld, 0);
    // The bookmark takes entry 0 and shifts the described columns by one. With 5 columns,
    // bookmarks and sqln 3, the bookmark and columns 0 and 1 are copied and the result is 3.
    int count = bookmarks ? 1 : 0;
    if (!target)
        return count + described;
    target->nNoticeFlags = source->nNoticeFlags;
    if (bookmarks) // every SQLDA has room for one entry
    {
        ClearEntry(target->sqlvar[0]);
        std::strcpy(target->sqlvar[0].sqlname, ".index.");
        target->sqlvar[0].sqltype = NUCLEUS_TYPE_BIGINT;
        target->sqlvar[0].sqllen = 8;
    }
    // A record with no declared entries reports the needed size in sqld, so the caller can
    // allocate and call again. The notice flags and the bookmark entry have been written by then.
    if (target->sqln <= 0)
    {
        target->sqld = count + described;
        return target->sqld;
    }
    // Fields are copied one by one so that the caller's sqlind and sqldata survive; a plain
    // structure assignment would replace them with the library's own arrays.
    for (int j = 0; j < described && count < target->sqln; ++j, ++count)
    {
        const SQLVAR& from = source->sqlvar[j];
        SQLVAR& to = target->sqlvar[count];
        CopyName(to.sqlcatalog, from.sqlcatalog);
        CopyName(to.sqldomain, from.sqldomain);
        CopyName(to.sqlschema, from.sqlschema);
        CopyName(to.sqltable, from.sqltable);
        CopyName(to.sqlcolumn, from.sqlcolumn);
        CopyName(to.sqlname, from.sqlname);
        to.sqltype = from.sqltype;
        to.sqllen = from.sqllen;
        to.sqldomainid = from.sqldomainid;
        to.sqlcollation = from.sqlcollation;
        to.sqlflags = from.sqlflags;
    }
    target->sqld = count;
    return count;
}

namespace
{
enum Failure
{
    Ok = 0,
    Failed = -10000
};

// The format goes to snprintf with the column as its argument, so it may hold at most one %ld; a
// message without it simply ignores the number. The fixed result lets callers write return
// Fail(...).
int Fail(ENGAPICA* context, const char* format, long column)
{
    if (context)
        std::snprintf(context->szError, sizeof context->szError, format, column);
    return Failed;
}

bool IsInteger(int type)
{
    return type == NUCLEUS_TYPE_SMALLINT || type == NUCLEUS_TYPE_INTEGER || type == NUCLEUS_TYPE_BIGINT;
}

bool IsFloating(int type)
{
    return type == NUCLEUS_TYPE_DOUBLE || type == NUCLEUS_TYPE_REAL;
}

bool IsCharacter(int type)
{
    return type == NUCLEUS_TYPE_CHAR || type == NUCLEUS_TYPE_VARCHAR;
}

// Decides on type codes alone, before any byte is read. CHAR accepts all but BINARY and BLOB;
// otherwise both sides must be equal, or both character, both integer or both floating types.
// INTEGER to DOUBLE is therefore refused, while INTEGER to CHAR is allowed.
bool IsAllowed(int from, int to)
{
    if (from == to)
        return true;
    if (to == NUCLEUS_TYPE_CHAR)
        return from != NUCLEUS_TYPE_BINARY && from != NUCLEUS_TYPE_BLOB;
    if (IsCharacter(from) && IsCharacter(to))
        return true;
    if (IsInteger(from) && IsInteger(to))
        return true;
    return IsFloating(from) && IsFloating(to);
}

// Copies instead of casting the pointer, so the bytes need no particular alignment.
template <typename T> T Load(const unsigned char* p)
{
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

template <typename T> void Store(unsigned char* p, T value)
{
    std::memcpy(p, &value, sizeof value);
}

// A text into a CHAR element: blank filled to sqllen, then the text cut at sqllen.
void PutText(unsigned char* element, int sqllen, const char* text, size_t length)
{
    // The blanks go first and the text over them, which leaves no terminator: "42" with sqllen 5
    // becomes "42" and three blanks. sqllen must not be negative; ConvertColumn has checked that.
    std::memset(element, ' ', static_cast<size_t>(sqllen));
    std::memcpy(element, text, std::min(length, static_cast<size_t>(sqllen)));
}

void PutText(unsigned char* element, int sqllen, const std::string& text)
{
    PutText(element, sqllen, text.data(), text.size());
}

// Length word, the bytes, zero bytes up to the element's end (4 + sqllen rounded up to 4).
void PutVarying(unsigned char* element, int sqllen, const unsigned char* bytes, int length)
{
    // Clearing the whole element first leaves no bytes of an earlier row behind the text. The
    // caller must keep length within 0 to sqllen, as ConvertBytes does.
    const int size = ElementSize(NUCLEUS_TYPE_VARCHAR, sqllen);
    std::memset(element, 0, static_cast<size_t>(size));
    Store<int32_t>(element, length);
    std::memcpy(element + 4, bytes, static_cast<size_t>(length));
}

// An integer of any width into the caller's integer type, cut to that width.
void PutInteger(unsigned char* element, int type, int64_t value)
{
    // The type must be one of the three integer types; anything that is not BIGINT or INTEGER is
    // stored as SMALLINT. The value 70000 becomes 4464 there (70000 - 65536).
    if (type == NUCLEUS_TYPE_BIGINT)
        Store<int64_t>(element, value);
    else if (type == NUCLEUS_TYPE_INTEGER)
        Store<int32_t>(element, static_cast<int32_t>(value));
    else
        Store<int16_t>(element, static_cast<int16_t>(value));
}

std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Printf(const char* format, ...)
{
    char buffer[128];
    va_list args;
    va_start(args, format);
    // A text longer than 127 characters is cut. The va_list is ended before the buffer is turned
    // into the returned string.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

// One value on its way between two descriptors. It holds references and pointers into both SQLDAs,
// so it must not outlive the ConvertColumn call that makes it.
struct Conversion
{
    const SQLVAR& from;
    const unsigned char* value;
    int fromSize; // the server's element size
    SQLVAR& to;
    unsigned char* element;
    const RowSource& source;
};

// The value is loaded in its own type, then stored as a related number or printed into a CHAR. The
// print widths fit the longest text of the type: 6 for -32768, 11 for -2147483648, 22 for a DOUBLE
// with a three-digit exponent, 12 for a REAL. Shorter numbers are right-aligned, but BIGINT is
// printed without a width and starts at the left.
int ConvertNumber(ENGAPICA* context, const Conversion& c, long column)
{
    const int to = c.to.sqltype;
    switch (c.from.sqltype)
    {
    case NUCLEUS_TYPE_SMALLINT:
    {
        const int16_t v = Load<int16_t>(c.value);
        if (IsInteger(to))
            PutInteger(c.element, to, v);
        else if (to == NUCLEUS_TYPE_CHAR)
            PutText(c.element, c.to.sqllen, Printf("%6d", v));
        else
            return Fail(context, "Unsupported SMALLINT conversion (column %ld)", column);
        return Ok;
    }
    case NUCLEUS_TYPE_INTEGER:
    {
        const int32_t v = Load<int32_t>(c.value);
        if (IsInteger(to))
            PutInteger(c.element, to, v);
        else if (to == NUCLEUS_TYPE_CHAR)
            PutText(c.element, c.to.sqllen, Printf("%11d", v));
        else
            return Fail(context, "Unsupported INTEGER conversion (column %ld)", column);
        return Ok;
    }
    case NUCLEUS_TYPE_BIGINT:
    {
        const int64_t v = Load<int64_t>(c.value);
        if (IsInteger(to))
            PutInteger(c.element, to, v);
        else if (to == NUCLEUS_TYPE_CHAR)
            PutText(c.element, c.to.sqllen, Printf("%lld", static_cast<long long>(v)));
        else
            return Fail(context, "Unsupported BIGINT conversion (column %ld)", column);
        return Ok;
    }
    case NUCLEUS_TYPE_DOUBLE:
    {
        const double v = Load<double>(c.value);
        if (to == NUCLEUS_TYPE_DOUBLE)
            Store<double>(c.element, v);
        else if (to == NUCLEUS_TYPE_REAL)
            Store<float>(c.element, static_cast<float>(v));
        else if (to == NUCLEUS_TYPE_CHAR)
            PutText(c.element, c.to.sqllen, Printf("%22.14e", v));
        else
            return Fail(context, "Unsupported DOUBLE PRECISION conversion (column %ld)", column);
        return Ok;
    }
    // ConvertValue sends five types here and the other four have their own cases, so REAL is what
    // remains.
    default: // REAL
    {
        const float v = Load<float>(c.value);
        if (to == NUCLEUS_TYPE_REAL)
            Store<float>(c.element, v);
        else if (to == NUCLEUS_TYPE_DOUBLE)
            Store<double>(c.element, static_cast<double>(v));
        else if (to == NUCLEUS_TYPE_CHAR)
            PutText(c.element, c.to.sqllen, Printf("%12.5e", static_cast<double>(v)));
        else
            return Fail(context, "Unsupported REAL conversion (column %ld)", column);
        return Ok;
    }
    }
}

int ConvertCalendar(ENGAPICA* context, const Conversion& c, long column)
{
    const int from = c.from.sqltype;
    if (c.to.sqltype == from)
    {
        // Both sides have the same fixed layout, so the element is copied whole: 12 bytes for DATE
        // or TIME, 28 for TIMESTAMP.
        std::memcpy(c.element, c.value, static_cast<size_t>(c.fromSize));
        return Ok;
    }
    if (c.to.sqltype != NUCLEUS_TYPE_CHAR)
    {
        const char* message = from == NUCLEUS_TYPE_DATE   ? "Unsupported DATE conversion (column %ld)"
                              : from == NUCLEUS_TYPE_TIME ? "Unsupported TIME conversion (column %ld)"
                                                          : "Unsupported TIMESTAMP conversion (column %ld)";
        return Fail(context, message, column);
    }
    char text[128] = "";
    const int32_t* v = reinterpret_cast<const int32_t*>(c.value);
    int32_t parts[7];
    // Seven parts hold the largest element, the 28 bytes of a TIMESTAMP; DATE and TIME fill the
    // first three.
    std::memcpy(parts, v, static_cast<size_t>(c.fromSize));
    if (from == NUCLEUS_TYPE_DATE)
    {
        const NucDate date = {parts[0], parts[1], parts[2]};
        // Without a session picture, one is parsed from a null text and lives on the stack for
        // this call.
        NUC_DATE_PICTURE fallback;
        if (!c.source.datePicture)
            ParseDatePicture(&fallback, nullptr);
        FormatDate(text, &date, c.source.datePicture ? c.source.datePicture : &fallback);
    }
    else if (from == NUCLEUS_TYPE_TIME)
    {
        const NucTime time = {parts[0], parts[1], parts[2]};
        NUC_TIME_PICTURE fallback;
        if (!c.source.timePicture)
            ParseTimePicture(&fallback, nullptr);
        FormatTime(text, &time, c.source.timePicture ? c.source.timePicture : &fallback);
    }
    else
    {
        // Timestamps ignore the session's pictures and use a fixed form, for example
        // 2024-03-05-14.07.09.000123, 26 characters. Negative microseconds print as zeros.
        const std::string fraction = Printf(".%06d", parts[6] < 0 ? 0 : parts[6]);
        std::snprintf(text, sizeof text, "%04d-%02d-%02d-%02d.%02d.%02d%s", parts[0], parts[1], parts[2],
                      parts[3], parts[4], parts[5], fraction.c_str());
    }
    PutText(c.element, c.to.sqllen, text, std::strlen(text));
    return Ok;
}

int ConvertDecimal(ENGAPICA* context, const Conversion& c, long column)
{
    if (c.to.sqltype == NUCLEUS_TYPE_DECIMAL)
    {
        const int size = ElementSize(NUCLEUS_TYPE_DECIMAL, c.to.sqllen);
        // DECIMAL travels as text here, so the copy neither rescales nor rounds; the caller's
        // element just has to be large enough. A source of precision 5, scale 2 takes 7 bytes and
        // does not fit precision 3, scale 1 with 5 bytes.
        if (size < c.fromSize)
            return Fail(context, "Cannot convert DECIMAL because of invalid sqllen (column %ld)", column);
        std::memcpy(c.element, c.value, static_cast<size_t>(c.fromSize));
        std::memset(c.element + c.fromSize, 0, static_cast<size_t>(size - c.fromSize));
        return Ok;
    }
    if (c.to.sqltype != NUCLEUS_TYPE_CHAR)
        return Fail(context, "Unsupported DECIMAL conversion (column %ld)", column);
    const char* text = reinterpret_cast<const char*>(c.value);
    // The text may fill its element without a zero byte, so the search for its end stops at the
    // element size.
    PutText(c.element, c.to.sqllen, text, strnlen(text, static_cast<size_t>(c.fromSize)));
    return Ok;
}

// Handles CHAR, VARCHAR, BINARY and BLOB sources. It cannot fail: the type pair has been checked,
// and lengths are limited to both sides instead of being refused.
int ConvertBytes(const Conversion& c)
{
    const int from = c.from.sqltype;
    const int to = c.to.sqltype;
    const int callerLength = c.to.sqllen;
    if (from == NUCLEUS_TYPE_BINARY)
    {
        // The shorter of the two lengths is copied, and zero bytes fill the rest of the caller's
        // element.
        const int n = std::max(0, std::min(c.from.sqllen, callerLength));
        std::memset(c.element, 0, static_cast<size_t>(callerLength));
        std::memcpy(c.element, c.value, static_cast<size_t>(n));
        return Ok;
    }
    const unsigned char* bytes = c.value;
    int length = std::max(c.from.sqllen, 0);
    if (from == NUCLEUS_TYPE_VARCHAR || from == NUCLEUS_TYPE_BLOB)
    {
        // The stored length comes from the wire: never past either side's room.
        length = std::min(Load<int32_t>(c.value), length);
        bytes = c.value + 4;
    }
    // A VARCHAR of 10 characters going to sqllen 4 is cut to 4, and PutVarying then stores 4 as
    // the length word.
    length = std::max(0, std::min(length, callerLength));
    if (to == NUCLEUS_TYPE_CHAR)
        PutText(c.element, callerLength, reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
    else
        PutVarying(c.element, callerLength, bytes, length);
    return Ok;
}

int ConvertValue(ENGAPICA* context, const Conversion& c, long column)
{
    switch (c.from.sqltype)
    {
    case NUCLEUS_TYPE_SMALLINT:
    case NUCLEUS_TYPE_INTEGER:
    case NUCLEUS_TYPE_BIGINT:
    case NUCLEUS_TYPE_DOUBLE:
    case NUCLEUS_TYPE_REAL:
        return ConvertNumber(context, c, column);
    case NUCLEUS_TYPE_DATE:
    case NUCLEUS_TYPE_TIME:
    case NUCLEUS_TYPE_TIMESTAMP:
        return ConvertCalendar(context, c, column);
    case NUCLEUS_TYPE_DECIMAL:
        return ConvertDecimal(context, c, column);
    default:
        return ConvertBytes(c);
    }
}

int StoreBookmark(ENGAPICA* context, SQLVAR& entry, int r, int64_t rowNumber)
{
    const int type = entry.sqltype;
    // The caller chooses the width of the row number by setting SMALLINT, INTEGER or BIGINT in
    // entry 0. Both array pointers are optional, so a caller may leave the bookmark unbound.
    if (!IsInteger(type))
        return Fail(context, "Invalid sqltype for \".index.\" column", 0);
    if (entry.sqldata)
        PutInteger(static_cast<unsigned char*>(entry.sqldata) + static_cast<long>(r) * ElementSize(type, 0),
                   type, rowNumber);
    if (entry.sqlind)
        entry.sqlind[r] = 0;
    return Ok;
}

bool NeedsLength(int type)
{
    return type == NUCLEUS_TYPE_CHAR || type == NUCLEUS_TYPE_VARCHAR || type == NUCLEUS_TYPE_BINARY ||
           type == NUCLEUS_TYPE_BLOB;
}

// One column of the row; the caller's entry is target->sqlvar[target->sqld].
int ConvertColumn(ENGAPICA* context, const RowSource& source, int j, SQLDA* target, int r)
{
    const long column = target->sqld;
    const SQLVAR& from = source.columns->sqlvar[j];
    SQLVAR& to = target->sqlvar[column];
    // A value is NULL when the column has the NULL type, no buffered data, or -1 as its indicator.
    // source.row counts in the library's arrays and r in the caller's; the two are independent.
    const bool null =
        from.sqltype == NUCLEUS_TYPE_NULL || !from.sqldata || (from.sqlind && from.sqlind[source.row] == -1);
    // Comes before the type checks, so a NULL is accepted whatever type the caller asked for,
    // provided there is an indicator to report it in.
    if (null)
    {
        if (!to.sqlind)
            return Fail(context, "sqlind is null for NULL data (column %ld)", column);
        to.sqlind[r] = -1;
        return Ok;
    }
    if (to.sqlind)
        to.sqlind[r] = 0;
    // A caller may bind the indicator alone: it is set and the value skipped, without any check of
    // type or length.
    if (!to.sqldata)
        return Ok;
    if (NeedsLength(to.sqltype) && to.sqllen < 0)
        return Fail(context, "Invalid sqllen for sqltype (column %ld)", column);
    if (!IsAllowed(from.sqltype, to.sqltype))
        return Fail(context, "Invalid type conversion (column %ld)", column);
    // Sizes come from each side's own type, so the same row number leads to different offsets: row
    // 3 of a SMALLINT array starts at byte 6, of a BIGINT array at byte 24.
    const int fromSize = ElementSize(from.sqltype, from.sqllen);
    const int toSize = ElementSize(to.sqltype, to.sqllen);
    if (fromSize < 0 || toSize < 0)
        return Fail(context, "Internal error: invalid datatype (column %ld)", j + 1);
    const auto* value =
        static_cast<const unsigned char*>(from.sqldata) + static_cast<long>(source.row) * fromSize;
    auto* element = static_cast<unsigned char*>(to.sqldata) + static_cast<long>(r) * toSize;
    return ConvertValue(context, Conversion{from, value, fromSize, to, element, source}, column);
}
} // namespace

int ConvertRowValues(ENGAPICA* context, const RowSource& source, SQLDA* target, int r)
{
    // Serves as the cursor of the loop below and ends as the number of entries filled. After a
    // failure it is the index of the column that failed.
    target->sqld = 0;
    if (source.bookmarks && target->sqln > 0)
    {
        if (StoreBookmark(context, target->sqlvar[0], r, source.rowNumber) != Ok)
            return Failed;
        target->sqld = 1;
    }
    const int columns = source.columns ? source.columns->sqld : 0;
    // Columns beyond the caller's sqln are left out without an error.
    for (int j = 0; j < columns && target->sqld < target->sqln; ++j)
    {
        if (ConvertColumn(context, source, j, target, r) != Ok)
            return Failed;
        ++target->sqld;
    }
    target->sqlrows = 1;
    return Ok;
}
} // namespace sand
