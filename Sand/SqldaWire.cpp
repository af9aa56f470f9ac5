// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: packing SQLDA sections into requests and unpacking them from responses.
#include "SqldaWire.h"

#include "PackedDecimal.h"
#include "SandTrace.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace sand
{
namespace
{
// Turns an SQLDA into a section of a request packet and reads such a section back from a response.
// A section is a 16-byte header, the descriptors and, if the control bits ask for them, the
// indicators and values of the variables, aligned to 8 bytes counted from the start of the packet.
// sqldaSize and packSqlda run the same PackSection, first with a writer that counts and then with
// one that writes, so a layout change reaches both. WireWriter and WireReader remember the first
// overrun in a flag, which lets long runs of fields go unchecked until the end. For describe
// commands unpackSqlda fills in the descriptors; for others it skips them and decodes values by
// the types already in the SQLDA.
constexpr int kFailed = -10000;
// Type sent, with length 0, for entries that the SQLDA has room for but does not describe.
constexpr int kPlaceholderType = NUCLEUS_TYPE_CHAR;
// Bytes of the widest packed DECIMAL (precision 255, the high byte of sqllen).
constexpr int kLargestPackedDecimal = PackedDecimalSize(255);

// Writes numbers in the server's byte order; without a buffer it only counts.
class WireWriter
{
public:
    WireWriter(unsigned char* base, long capacity, long position, bool bigEndian)
        : pos(position), m_base(base), m_capacity(capacity), m_big(bigEndian)
    {
    }

    // Takes the value apart by shifting, so the byte order of this machine does not matter. 0x1234
    // in width 2 goes out as 12 34 for a big-endian server and 34 12 otherwise. Width is at most
    // 8.
    void integer(uint64_t value, int width)
    {
        unsigned char bytes[8];
        for (int i = 0; i < width; ++i)
            bytes[m_big ? width - 1 - i : i] = static_cast<unsigned char>(value >> (8 * i));
        this->bytes(bytes, width);
    }
    void bytes(const void* data, long n)
    {
        if (room(n))
            std::memcpy(m_base + pos, data, static_cast<size_t>(n));
        // The position advances even when nothing was written, so counting and writing reach the
        // same figure.
        pos += n;
    }
    void fill(unsigned char byte, long n)
    {
        if (room(n))
            std::memset(m_base + pos, byte, static_cast<size_t>(n));
        pos += n;
    }
    // Position 13 gets three zero bytes and 16 gets none. The start of the buffer is the
    // reference, so a counting writer must begin at the section's real offset.
    void pad8() { fill(0, (8 - pos % 8) % 8); }
    bool counting() const { return m_base == nullptr; }

    long pos;
    // Once set it stays set; packSqlda tests it after the whole section.
    bool overflow = false;

private:
    // Counting is not an overflow: without a buffer the answer is no, but the flag stays clear.
    bool room(long n)
    {
        if (!m_base)
            return false;
        if (n < 0 || pos + n > m_capacity)
        {
            overflow = true;
            return false;
        }
        return true;
    }

    unsigned char* m_base;
    long m_capacity;
    bool m_big;
};

// Reads numbers in the server's byte order; never past the end of the packet.
class WireReader
{
public:
    WireReader(const unsigned char* base, long end, long position, bool bigEndian)
        : pos(position), m_base(base), m_end(end), m_big(bigEndian)
    {
    }

    // Returns 0 once the packet has run out, so callers can read several fields and test bad
    // afterwards.
    uint64_t unsignedInteger(int width)
    {
        const unsigned char* p = take(width);
        uint64_t value = 0;
        for (int i = 0; p && i < width; ++i)
            value |= static_cast<uint64_t>(p[m_big ? width - 1 - i : i]) << (8 * i);
        return value;
    }
    // The casts restore the sign: FF FF read through i16 is -1, the NULL indicator.
    int16_t i16() { return static_cast<int16_t>(unsignedInteger(2)); }
    int32_t i32() { return static_cast<int32_t>(unsignedInteger(4)); }
    int64_t i64() { return static_cast<int64_t>(unsignedInteger(8)); }
    unsigned u8() { return static_cast<unsigned>(unsignedInteger(1)); }
    const unsigned char* take(long n)
    {
        // After one failed read the later ones fail too, so no field is taken from a wrong
        // position. A length of 0 at the very end still succeeds and gives a pointer that is not
        // null.
        if (bad || n < 0 || pos + n > m_end)
        {
            bad = true;
            return nullptr;
        }
        const unsigned char* p = m_base + pos;
        pos += n;
        return p;
    }
    void pad8() { take((8 - pos % 8) % 8); }
    // A zero-terminated text; its terminator must lie inside the packet.
    std::string text()
    {
        if (bad)
            return {};
        // The terminator is looked for inside the packet first, because the string constructor
        // below reads on until it finds a zero byte.
        const void* zero =
            pos < m_end ? std::memchr(m_base + pos, 0, static_cast<size_t>(m_end - pos)) : nullptr;
        if (!zero)
        {
            bad = true;
            return {};
        }
        std::string value(reinterpret_cast<const char*>(m_base + pos));
        pos += static_cast<long>(value.size()) + 1;
        return value;
    }

    bool bad = false;
    long pos;

private:
    const unsigned char* m_base;
    // One past the last readable byte, counted from the start of the buffer.
    long m_end;
    bool m_big;
};

// Requests of these commands announce no variables in use. unpackSqlda makes its own choice for
// responses, where PREPAREVAR also counts as a describe and DCDESCRIBE has its own format.
bool IsDescribe(int command)
{
    return command == NUCLEUS_API_DESCRIBECOLUMNS || command == NUCLEUS_API_DCDESCRIBE ||
           command == NUCLEUS_API_DESCRIBEPARAMETERS;
}

// The message is used as an snprintf format with the column as its argument. sqldaSize passes no
// context, so only the code comes back there.
int Fail(ENGAPICA* context, const char* message, long column)
{
    if (context)
        std::snprintf(context->szError, sizeof context->szError, message, column);
    return kFailed;
}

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

// The length a request descriptor announces for a variable.
int WireLength(int type, int sqllen)
{
    switch (type)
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
    // Wire sizes differ from ElementSize: a DATE is three 2-byte numbers, against 12 bytes in the
    // caller's array.
    case NUCLEUS_TYPE_DATE:
        return 6;
    case NUCLEUS_TYPE_TIME:
        return 3;
    // Year 2, five single bytes, one filler byte and 4 for the microseconds make 12.
    case NUCLEUS_TYPE_TIMESTAMP:
        return 12;
    default:
        // For DECIMAL this is the combined precision and scale word, not a byte count.
        return sqllen;
    }
}

int RoundUp(int value, int multiple)
{
    // RoundUp(5, 2) is 6 and RoundUp(10, 8) is 16; exact multiples stay as they are.
    return (value + multiple - 1) / multiple * multiple;
}

bool IsSsa(const NucleusSession* session)
{
    return session->serverKind == NUCLEUS_SERVER_SSA;
}

int Width(const NucleusSession* session)
{
    // Any setting other than 4 is taken as 8.
    return session->integerWidth == 4 ? 4 : 8;
}

std::string Hex(const void* p)
{
    char text[32];
    std::snprintf(text, sizeof text, "0x%llx",
                  static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(p)));
    return text;
}

// The communication trace's dump of a section's descriptors (level 3).
void TraceSection(const SQLDA* sqlda, int variables, bool request, int command)
{
    // Tested before the text is built, so calls without this trace level cost next to nothing.
    if (!TraceLevelOn(CommTrace(), 3))
        return;
    char line[320];
    std::snprintf(line, sizeof line, "SQLDA\n  sqlrows: %ld\n  sqln: %ld\n  sqld: %ld\n",
                  long{sqlda->sqlrows}, long{sqlda->sqln}, long{sqlda->sqld});
    std::string text = line;
    for (int i = 0; i < variables; ++i)
    {
        const SQLVAR& entry = sqlda->sqlvar[i];
        std::snprintf(line, sizeof line, "sqlvar[%ld]\n\tsqltype: %s\n\tsqllen:  %ld\n", long{i},
                      TypeName(entry.sqltype), long{entry.sqllen});
        text += line;
        // Requests show the address of the indicator array, not the indicators in it.
        if (request)
            text += "\tsqlind:  " + Hex(entry.sqlind) + "\n";
        else if (command == NUCLEUS_API_DESCRIBECOLUMNS || command == NUCLEUS_API_DCDESCRIBE)
            text += std::string("\tsqlname: ") + entry.sqlname;
        text += "\n"; // ends the variable's lines
    }
    text += "\n";
    TraceWrite(CommTrace(), 3, text);
}
} // namespace

// ---- Requests -----------------------------------------------------------------------------------
namespace
{
// What the packing helpers need to know of one variable. With zeroed set, the caller's arrays are
// not read and zero bytes of the usual size go out in their place. column is zero-based and serves
// the messages.
struct PackVariable
{
    const NucleusSession* session;
    const SQLVAR& entry;
    int rows;
    bool rowsMode;
    bool zeroed;
    long column;
};

// The element of row k, or nullptr when zero bytes are sent instead.
const unsigned char* Element(const PackVariable& v, int k)
{
    if (v.zeroed || !v.entry.sqldata)
        return nullptr;
    // Rows are spaced by the caller's element size, not by the size on the wire.
    const int size = std::max(ElementSize(v.entry.sqltype, v.entry.sqllen), 0);
    return static_cast<const unsigned char*>(v.entry.sqldata) + static_cast<long>(k) * size;
}

void PackCalendar(WireWriter& w, const PackVariable& v, const unsigned char* e)
{
    // Stays all zero when there is no element, so the same code sends the zero bytes.
    int32_t parts[7] = {};
    if (e)
        std::memcpy(parts, e, static_cast<size_t>(ElementSize(v.entry.sqltype, 0)));
    if (v.entry.sqltype == NUCLEUS_TYPE_DATE)
    {
        for (int i = 0; i < 3; ++i)
            w.integer(static_cast<uint16_t>(parts[i]), 2);
    }
    else if (v.entry.sqltype == NUCLEUS_TYPE_TIME)
    {
        for (int i = 0; i < 3; ++i)
            w.integer(static_cast<uint8_t>(parts[i]), 1);
    }
    else
    {
        w.integer(static_cast<uint16_t>(parts[0]), 2);
        for (int i = 1; i < 6; ++i)
            w.integer(static_cast<uint8_t>(parts[i]), 1);
        // The filler brings the microseconds to offset 8 of the value (2 + 5 + 1).
        w.fill(0, 1);
        w.integer(static_cast<uint32_t>(parts[6]), 4);
    }
}

// A length word and the bytes of a VARCHAR or BLOB element, in a slot of the given size.
int PackVarying(ENGAPICA* context, WireWriter& w, const PackVariable& v, const unsigned char* e,
                int lengthWidth, int slot)
{
    const int32_t length = e ? Load<int32_t>(e) : 0;
    // The length word comes from the caller's array, so it is checked before any byte is copied.
    // It must fit both the declared sqllen and the slot, or slot - length below would be negative.
    if (length < 0 || length > v.entry.sqllen || length > slot)
        return Fail(context, "Invalid data length (column %ld)", v.column);
    w.integer(static_cast<uint64_t>(static_cast<int64_t>(length)), lengthWidth);
    if (e)
        w.bytes(e + 4, length);
    else
        w.fill(0, length);
    // Fills the slot, so the space taken does not depend on the text. In rows mode sqllen 5 has a
    // slot of 6: a text of 3 characters takes 2 + 3 + 3 = 8 bytes.
    w.fill(0, slot - length);
    return 0;
}

void PackDecimal(WireWriter& w, const PackVariable& v, const unsigned char* e)
{
    const int precision = NUCLEUS_DECIMAL_PRECISION(v.entry.sqllen);
    const int scale = NUCLEUS_DECIMAL_SCALE(v.entry.sqllen);
    const int textSize = ElementSize(NUCLEUS_TYPE_DECIMAL, v.entry.sqllen);
    // This kind of server gets the number as text in the caller's own layout; the others get it
    // packed.
    if (IsSsa(v.session))
    {
        if (e)
            w.bytes(e, textSize);
        else
            w.fill(0, textSize);
        return;
    }
    unsigned char packed[kLargestPackedDecimal] = {};
    if (e)
    {
        // The longest element is 255 + 3 = 258 bytes, so the zero-filled array always ends the
        // text with a zero byte.
        char text[260] = {};
        std::memcpy(text, e, static_cast<size_t>(textSize));
        textToDecimal(text, precision, scale, packed);
    }
    w.bytes(packed, PackedDecimalSize(precision));
}

int PackValues(ENGAPICA* context, WireWriter& w, const PackVariable& v)
{
    const int type = v.entry.sqltype;
    const int sqllen = v.entry.sqllen;
    // Checked before the rows are walked, because sqllen is used as a byte count below and a
    // negative one would make no sense as a size.
    if ((type == NUCLEUS_TYPE_CHAR || type == NUCLEUS_TYPE_BINARY || type == NUCLEUS_TYPE_VARCHAR ||
         type == NUCLEUS_TYPE_BLOB || type == NUCLEUS_TYPE_DECIMAL) &&
        sqllen < 0)
        return Fail(context, "Invalid sqllen for sqltype (column %ld)", v.column);
    if (type == NUCLEUS_TYPE_NULL)
        return 0;
    if (ElementSize(type, sqllen) < 0)
    {
        // A code without an element layout: its sqllen bytes as the caller gave them.
        const auto* data = static_cast<const unsigned char*>(v.entry.sqldata);
        if (data && !v.zeroed)
            w.bytes(data, std::max(sqllen, 0));
        else
            w.fill(0, std::max(sqllen, 0));
        return 0;
    }
    for (int k = 0; k < v.rows; ++k)
    {
        const unsigned char* e = Element(v, k);
        int result = 0;
        switch (type)
        {
        case NUCLEUS_TYPE_SMALLINT:
            w.integer(e ? static_cast<uint16_t>(Load<int16_t>(e)) : 0, 2);
            break;
        case NUCLEUS_TYPE_INTEGER:
        case NUCLEUS_TYPE_REAL:
            // A REAL is loaded as its 32 bits and sent like an integer, so it gets the server's
            // byte order without being converted to a number. DOUBLE below works the same way with
            // 64 bits.
            w.integer(e ? Load<uint32_t>(e) : 0, 4);
            break;
        case NUCLEUS_TYPE_DOUBLE:
        case NUCLEUS_TYPE_BIGINT:
            w.integer(e ? Load<uint64_t>(e) : 0, 8);
            break;
        case NUCLEUS_TYPE_DATE:
        case NUCLEUS_TYPE_TIME:
        case NUCLEUS_TYPE_TIMESTAMP:
            PackCalendar(w, v, e);
            break;
        case NUCLEUS_TYPE_CHAR:
        case NUCLEUS_TYPE_BINARY:
            if (e)
                w.bytes(e, sqllen);
            else
                w.fill(0, sqllen);
            break;
        case NUCLEUS_TYPE_VARCHAR:
            // In rows mode the slot is rounded to the width of the length word, so the length word
            // of the next row is aligned as well. BLOB does the same with a width of 4 or 8.
            result = PackVarying(context, w, v, e, 2, v.rowsMode ? RoundUp(sqllen, 2) : sqllen);
            break;
        case NUCLEUS_TYPE_BLOB:
            result = PackVarying(context, w, v, e, Width(v.session),
                                 v.rowsMode ? RoundUp(sqllen, Width(v.session)) : sqllen);
            break;
        default: // DECIMAL
            PackDecimal(w, v, e);
            break;
        }
        if (result != 0)
            return result;
    }
    return 0;
}

int PackVariableArea(ENGAPICA* context, WireWriter& w, const PackVariable& v)
{
    // Indicators are sent just when the caller bound an array, which agrees with the mark that
    // PackSection puts in the descriptor.
    if (v.entry.sqlind)
    {
        w.pad8();
        const int indicators = v.rowsMode ? v.rows : 1;
        for (int k = 0; k < indicators; ++k)
            w.integer(v.zeroed ? 0 : static_cast<uint16_t>(v.entry.sqlind[k]), 2);
        // A single NULL ends the area here and no value follows. In rows mode the values of NULL
        // rows are still sent, so every row keeps its place.
        if (!v.rowsMode && !v.zeroed && v.entry.sqlind[0] == -1)
            return 0;
    }
    // Two-byte indicators can end at any even offset: three of them starting at 16 end at 22, and
    // the values begin at 24.
    w.pad8();
    return PackValues(context, w, v);
}

int PackSection(ENGAPICA* context, const NucleusSession* session, const QueryValues* record, int control,
                const SQLDA* sqlda, WireWriter& w)
{
    const int command = record ? record->Command : 0;
    const bool p3 = session->protocolVersion >= 3;
    // A DCDESCRIBE asks for twice as many entries because its answer has two groups, the columns
    // and then the entries with their domains; see ReadDcDescribe.
    const int n = command == NUCLEUS_API_DCDESCRIBE ? 2 * sqlda->sqln : sqlda->sqln;
    // Never describe more variables than the SQLDA holds.
    const int d = IsDescribe(command) ? 0 : std::clamp(sqlda->sqld, 0, std::max(sqlda->sqln, 0));
    // The header takes 8 + 4 + 2 + 2 = 16 bytes. A descriptor then takes 10 bytes from protocol 3
    // on, where the length is 4 bytes wide, and 8 before.
    w.fill(0, 8);
    w.integer(static_cast<uint32_t>(sqlda->sqlrows), 4);
    w.integer(static_cast<uint16_t>(n), 2);
    w.integer(static_cast<uint16_t>(d), 2);
    for (int i = 0; i < n; ++i)
    {
        const bool described = i < d;
        const SQLVAR* entry = described ? &sqlda->sqlvar[i] : nullptr;
        const int type = described ? entry->sqltype : kPlaceholderType;
        int length = described ? WireLength(type, entry->sqllen) : 0;
        // From protocol 3 on, the descriptor of a BLOB announces 0 whatever its sqllen; the value
        // area still uses the real sqllen.
        if (p3 && type == NUCLEUS_TYPE_BLOB)
            length = 0;
        w.integer(static_cast<uint16_t>(type), 2);
        w.integer(static_cast<uint32_t>(length), p3 ? 4 : 2);
        w.fill(described && entry->sqlind ? 0xFF : 0, 4);
    }
    // The counting pass stays silent, or each section would be traced twice.
    if (!w.counting())
        TraceSection(sqlda, d, true, command);
    if (!(control & NUCLEUS_CONTROL_VALUES))
        return 0;
    const bool rowsMode = (control & NUCLEUS_CONTROL_ROWS) != 0;
    // Outside rows mode sqlrows is ignored and the first element alone is sent; a negative count
    // in rows mode sends no rows.
    const int rows = rowsMode ? std::max(sqlda->sqlrows, 0) : 1;
    for (int i = 0; i < d; ++i)
    {
        const PackVariable v = {
            session, sqlda->sqlvar[i], rows, rowsMode, (control & NUCLEUS_CONTROL_RECEIVE) != 0, i};
        const int result = PackVariableArea(context, w, v);
        if (result != 0)
            return result;
    }
    return 0;
}
} // namespace

int packSqlda(ENGAPICA* context, NucleusSession* session, const QueryValues* record, int control,
              const SQLDA* sqlda, int* position)
{
    // Without an SQLDA there is no section, and the position stays as it was.
    if (!sqlda)
        return 0;
    WireWriter w(session->buffer, session->bufferSize, *position, session->bigEndian != 0);
    const int result = PackSection(context, session, record, control, sqlda, w);
    // Returned before the overflow test, so the more exact message with the column number is kept.
    if (result != 0)
        return result;
    // Without a buffer the writer has merely counted, which must not pass for a written section.
    // *position changes on success only.
    if (w.overflow || !session->buffer)
        return Fail(context, "Internal error (invalid pack size)", 0);
    *position = static_cast<int>(w.pos);
    return 0;
}

int sqldaSize(const NucleusSession* session, const QueryValues* record, int sizeSoFar, int control,
              const SQLDA* sqlda)
{
    if (!sqlda)
        return sizeSoFar;
    // Starts at sizeSoFar because the padding depends on the offset in the packet; a count from 0
    // could come out a few bytes different. The result is the new running total, not the size of
    // this section.
    WireWriter w(nullptr, 0, sizeSoFar, session->bigEndian != 0);
    // The result is dropped: a bad length or sqllen cuts the count short, and packSqlda meets the
    // same error and reports it.
    PackSection(nullptr, session, record, control, sqlda, w);
    return static_cast<int>(w.pos);
}
} // namespace sand

// ---- Responses ----------------------------------------------------------------------------------
namespace sand
{
namespace
{
// One less than the name arrays, which leaves room for the terminator.
constexpr int kMaxName = 128;

// Clears all allocated entries, not just those in use, and keeps the caller's array pointers.
// ReadDcDescribe depends on it, since it adds to sqlflags and leaves missing names empty.
void ClearVariables(SQLDA* sqlda)
{
    for (int i = 0; i < sqlda->sqln; ++i)
    {
        SQLVAR& entry = sqlda->sqlvar[i];
        int32_t* indicators = entry.sqlind;
        void* data = entry.sqldata;
        std::memset(&entry, 0, sizeof entry);
        entry.sqlind = indicators;
        entry.sqldata = data;
    }
}

void SetName(char (&to)[129], const std::string& from)
{
    // A longer name is cut at 128 bytes without an error.
    const size_t length = std::min(from.size(), static_cast<size_t>(kMaxName));
    std::memcpy(to, from.data(), length);
    to[length] = '\0';
}

// The wire orders its bits differently from sqlflags, so they are mapped one by one: 0x12
// (nullable 0x02 and searchable 0x10) becomes 1 + 4 = 5.
int FlagsOf(unsigned wireFlags)
{
    int flags = 0;
    if (wireFlags & 0x02)
        flags |= NUCLEUS_FLAG_NULLABLE;
    if (wireFlags & 0x04)
        flags |= NUCLEUS_FLAG_UPDATABLE;
    if (wireFlags & 0x10)
        flags |= NUCLEUS_FLAG_SEARCHABLE;
    if (wireFlags & 0x01)
        flags |= NUCLEUS_FLAG_REFERENCE;
    if (wireFlags & 0x08)
        flags |= NUCLEUS_FLAG_HASDEFAULT;
    return flags;
}

// sqllen becomes the element length of the type; names lose trailing blanks; an empty name
// becomes the column's number.
void PostProcess(SQLVAR& entry, int index)
{
    switch (entry.sqltype)
    {
    case NUCLEUS_TYPE_CHAR:
    case NUCLEUS_TYPE_VARCHAR:
    case NUCLEUS_TYPE_DECIMAL:
    case NUCLEUS_TYPE_BINARY:
        break;
    case NUCLEUS_TYPE_BLOB:
        // A BLOB described without a length gets 8 MiB, so a caller sizing its array from sqllen
        // has a usable figure.
        if (entry.sqllen == 0)
            entry.sqllen = 8388608;
        break;
    default:
    {
        // The server's length is replaced for fixed-size types: a DATE, 6 bytes on the wire, gets
        // 12. Unknown codes get 0.
        const int size = ElementSize(entry.sqltype, 0);
        entry.sqllen = size < 0 ? 0 : size;
    }
    }
    char* names[] = {entry.sqlcatalog, entry.sqldomain, entry.sqlschema,
                     entry.sqltable,   entry.sqlcolumn, entry.sqlname};
    // Done before the test below, so a name made of blanks alone counts as empty.
    for (char* name : names)
        TrimRight(name, static_cast<int>(std::strlen(name)));
    if (!entry.sqlname[0])
        std::snprintf(entry.sqlname, sizeof entry.sqlname, "%ld", static_cast<long>(index + 1));
}

// Consumes one descriptor even when entry is null, which keeps the reader in step. Before protocol
// 3 there is no flags word and the length has 2 bytes; sqlflags then keeps the 0 from
// ClearVariables.
void ReadDescribe(WireReader& r, SQLVAR* entry, bool p3)
{
    unsigned flags = 0;
    int type = 0;
    int length = 0;
    if (p3)
    {
        flags = static_cast<uint16_t>(r.i16());
        type = r.i16();
        length = r.i32();
    }
    else
    {
        type = r.i16();
        length = r.i16();
    }
    const std::string name = r.text();
    if (!entry)
        return; // a variable beyond the SQLDA's room
    entry->sqltype = type;
    entry->sqllen = length;
    if (p3)
        entry->sqlflags = FlagsOf(flags);
    SetName(entry->sqlname, name);
}

// The '"'-separated names of a DCDESCRIBE column entry.
void SetColumnNames(SQLVAR& entry, const std::string& text)
{
    // The order on the wire. The text A"B"T gives sqlname A, sqlcolumn B and sqltable T, and
    // leaves the schema and catalog untouched.
    char(*targets[])[129] = {&entry.sqlname, &entry.sqlcolumn, &entry.sqltable, &entry.sqlschema,
                             &entry.sqlcatalog};
    size_t start = 0;
    for (auto* target : targets)
    {
        if (start > text.size())
            break;
        const size_t quote = text.find('"', start);
        SetName(*target, text.substr(start, quote == std::string::npos ? std::string::npos : quote - start));
        // Without a further quote, start moves past the end and stops the loop. A quote as the
        // last character leaves start equal to the size, which gives one more, empty, name.
        start = quote == std::string::npos ? text.size() + 1 : quote + 1;
    }
}

// The first sqln entries are columns, the later ones describe domains that columns refer to by
// number. It relies on that order, since a domain entry is matched against references stored while
// the columns were read.
void ReadDcDescribe(WireReader& r, const NucleusSession* session, SQLDA* sqlda, int entries)
{
    for (int k = 0; k < entries && !r.bad; ++k)
    {
        const unsigned flags = static_cast<uint16_t>(r.i16());
        const int type = r.i16();
        const int length = r.i32();
        const std::string text = r.text();
        if (k < sqlda->sqln)
        {
            SQLVAR& entry = sqlda->sqlvar[k];
            entry.sqltype = type;
            entry.sqllen = length;
            // These three bits already have the values of the nullable, updatable and searchable
            // flags, so they need no FlagsOf.
            entry.sqlflags |= static_cast<int>(flags & 7);
            // Holds for now the index of the column's domain entry; the real collation replaces it
            // when that entry arrives. With sqln 4 and flags 11, the low bits are 3 and 11 >> 3 is
            // 1, so entry 5 is meant.
            entry.sqlcollation = sqlda->sqln + static_cast<int>(flags >> 3);
            SetColumnNames(entry, text);
            // A schema without a catalog is taken to be in the session's own catalog.
            if (entry.sqlschema[0] && !entry.sqlcatalog[0])
                SetName(entry.sqlcatalog, session->catalog);
            continue;
        }
        // All columns are searched, without stopping at the first match, because several may share
        // one domain.
        for (int c = 0; c < sqlda->sqln; ++c)
        {
            SQLVAR& column = sqlda->sqlvar[c];
            if (column.sqlcollation != k)
                continue;
            column.sqldomainid = length;
            column.sqlcollation = static_cast<int>(flags);
            SetName(column.sqldomain, text);
        }
    }
}

struct UnpackVariable
{
    const NucleusSession* session;
    SQLVAR& entry;
    int rows;
    bool rowsMode;
};

// The element of row k in the variable's data array.
unsigned char* Element(const UnpackVariable& v, int k)
{
    const int size = ElementSize(v.entry.sqltype, v.entry.sqllen);
    return static_cast<unsigned char*>(v.entry.sqldata) + static_cast<long>(k) * size;
}

bool IsNullRow(const UnpackVariable& v, int k)
{
    // Valid only after UnpackVariableArea has read the indicators, which come before the values.
    return v.entry.sqlind && v.entry.sqlind[v.rowsMode ? k : 0] == -1;
}

void UnpackCalendar(WireReader& r, const UnpackVariable& v, unsigned char* e)
{
    int32_t parts[7] = {};
    if (v.entry.sqltype == NUCLEUS_TYPE_DATE)
        for (int i = 0; i < 3; ++i)
            parts[i] = r.i16();
    else if (v.entry.sqltype == NUCLEUS_TYPE_TIME)
        for (int i = 0; i < 3; ++i)
            parts[i] = static_cast<int32_t>(r.u8());
    else
    {
        parts[0] = r.i16();
        for (int i = 1; i < 6; ++i)
            parts[i] = static_cast<int32_t>(r.u8());
        // Passes over the filler byte that precedes the microseconds.
        r.take(1);
        parts[6] = r.i32();
    }
    std::memcpy(e, parts, static_cast<size_t>(ElementSize(v.entry.sqltype, 0)));
}

// A CHAR row: blanks for NULL or an undecrypted value, else the bytes up to the first zero byte.
void UnpackChar(WireReader& r, const UnpackVariable& v, int k, unsigned char* e)
{
    const int length = v.entry.sqllen;
    // Taken before the NULL test, as a NULL row also occupies its bytes in the packet.
    const unsigned char* p = r.take(length);
    if (!p)
        return;
    if (IsNullRow(v, k) || (length > 0 && p[0] == 0x06 && !v.session->decryption))
    {
        std::memset(e, ' ', static_cast<size_t>(length));
        return;
    }
    const void* zero = std::memchr(p, 0, static_cast<size_t>(length));
    const size_t kept = zero ? static_cast<size_t>(static_cast<const unsigned char*>(zero) - p) : length;
    std::memcpy(e, p, kept);
    std::memset(e + kept, ' ', static_cast<size_t>(length) - kept);
}

// A VARCHAR or BLOB row: a length word of the given width and the bytes, in a fixed slot in rows
// mode. The length from the wire must fit the variable.
bool UnpackVarying(WireReader& r, const UnpackVariable& v, int k, unsigned char* e, int lengthWidth, int slot)
{
    const int64_t wireLength =
        lengthWidth == 2 ? r.i16() : (lengthWidth == 4 ? r.i32() : static_cast<int32_t>(r.i64()));
    const int32_t length = static_cast<int32_t>(wireLength);
    const bool null = IsNullRow(v, k);
    // The length of a NULL row is not checked, since it is never used. For other rows the check
    // comes before the copy, so the caller's element cannot be overrun.
    if (!null && (length < 0 || length > v.entry.sqllen))
        return false;
    // In rows mode the full slot is consumed whatever the length. A single value is followed by no
    // filler, unlike in a request, so just its own bytes are taken.
    const unsigned char* p = r.take(v.rowsMode ? slot : (null ? 0 : length));
    if (!p)
        return false;
    // Cleared first, so NULL rows and values that cannot be decrypted end as length 0, and short
    // values have zero bytes behind them.
    std::memset(e, 0, static_cast<size_t>(ElementSize(v.entry.sqltype, v.entry.sqllen)));
    if (null)
        return true;
    if (v.entry.sqltype == NUCLEUS_TYPE_VARCHAR && length > 0 && p[0] == 0x06 && !v.session->decryption)
        return true;
    Store<int32_t>(e, length);
    std::memcpy(e + 4, p, static_cast<size_t>(length));
    return true;
}

void UnpackDecimal(WireReader& r, const UnpackVariable& v, int k, unsigned char* e)
{
    const int precision = NUCLEUS_DECIMAL_PRECISION(v.entry.sqllen);
    const int scale = NUCLEUS_DECIMAL_SCALE(v.entry.sqllen);
    const int elementSize = ElementSize(NUCLEUS_TYPE_DECIMAL, v.entry.sqllen);
    const bool ssa = IsSsa(v.session);
    const unsigned char* p = r.take(ssa ? elementSize : PackedDecimalSize(precision));
    // The bytes of a NULL row have been consumed, but the caller's element keeps its old content.
    // A failed read is noticed by UnpackRow through the reader's flag.
    if (!p || IsNullRow(v, k))
        return;
    unsigned char packed[kLargestPackedDecimal] = {};
    if (ssa)
    {
        char text[260] = {};
        std::memcpy(text, p, static_cast<size_t>(elementSize));
        // Text from this kind of server is packed and then unpacked again, so decimalToText gives
        // the caller's text for both kinds.
        textToDecimal(text, precision, scale, packed);
        p = packed;
    }
    char text[260];
    decimalToText(p, precision, scale, text);
    std::memset(e, 0, static_cast<size_t>(elementSize));
    std::memcpy(e, text, std::min(std::strlen(text), static_cast<size_t>(elementSize)));
}

bool UnpackRow(WireReader& r, const UnpackVariable& v, int k)
{
    unsigned char* e = Element(v, k);
    switch (v.entry.sqltype)
    {
    case NUCLEUS_TYPE_SMALLINT:
        Store<int16_t>(e, r.i16());
        break;
    case NUCLEUS_TYPE_INTEGER:
    case NUCLEUS_TYPE_REAL:
        Store<uint32_t>(e, static_cast<uint32_t>(r.unsignedInteger(4)));
        break;
    case NUCLEUS_TYPE_DOUBLE:
    case NUCLEUS_TYPE_BIGINT:
        Store<uint64_t>(e, r.unsignedInteger(8));
        break;
    case NUCLEUS_TYPE_DATE:
    case NUCLEUS_TYPE_TIME:
    case NUCLEUS_TYPE_TIMESTAMP:
        UnpackCalendar(r, v, e);
        break;
    case NUCLEUS_TYPE_CHAR:
        UnpackChar(r, v, k, e);
        break;
    case NUCLEUS_TYPE_VARCHAR:
        return UnpackVarying(r, v, k, e, 2, RoundUp(v.entry.sqllen, 2));
    case NUCLEUS_TYPE_BLOB:
        return UnpackVarying(r, v, k, e, Width(v.session), RoundUp(v.entry.sqllen, Width(v.session)));
    case NUCLEUS_TYPE_DECIMAL:
        UnpackDecimal(r, v, k, e);
        break;
    default:
        break;
    }
    // Reads past the end gave zeros above; this is where they turn into a failure.
    return !r.bad;
}

bool UnpackVariableArea(WireReader& r, const UnpackVariable& v)
{
    SQLVAR& entry = v.entry;
    // The section is expected to hold indicators exactly when the caller bound an array, as the
    // request announced.
    if (entry.sqlind)
    {
        r.pad8();
        const int indicators = v.rowsMode ? v.rows : 1;
        for (int k = 0; k < indicators; ++k)
        {
            const int16_t indicator = r.i16();
            // For a single value any indicator but -1 becomes 0; rows mode stores what the server
            // sent.
            entry.sqlind[k] = (v.rowsMode || indicator == -1) ? indicator : 0;
        }
        // A single NULL has no value bytes, so reading on would take those of the next variable.
        if (!v.rowsMode && entry.sqlind[0] == -1)
            return !r.bad;
    }
    r.pad8();
    const int type = entry.sqltype;
    if (type == NUCLEUS_TYPE_NULL)
        return !r.bad;
    if (type == NUCLEUS_TYPE_BINARY)
    {
        // Multiplied as long: 100000 bytes by 30000 rows is 3000000000, more than an int holds.
        // BINARY has no length words or filler, so all rows are copied in one piece.
        const long size = static_cast<long>(std::max(entry.sqllen, 0)) * v.rows;
        const unsigned char* p = r.take(size);
        if (p && entry.sqldata)
            std::memcpy(entry.sqldata, p, static_cast<size_t>(size));
        return !r.bad;
    }
    if (ElementSize(type, entry.sqllen) < 0 || !entry.sqldata)
    {
        // No element layout (or no array): the bytes are passed over.
        r.take(static_cast<long>(std::max(entry.sqllen, 0)) * v.rows);
        return !r.bad;
    }
    for (int k = 0; k < v.rows; ++k)
        if (!UnpackRow(r, v, k))
            return false;
    return true;
}
} // namespace

int unpackSqlda(ENGAPICA* context, NucleusSession* session, const QueryValues* record, int control,
                SQLDA* sqlda, int* position, int end, int rowRoom)
{
    if (!sqlda)
        return 0;
    const int command = record ? record->Command : 0;
    const bool p3 = session->protocolVersion >= 3;
    // The reader stops at the end of the packet or of the buffer, whichever comes first.
    WireReader r(session->buffer, std::min(end, session->bufferSize), *position, session->bigEndian != 0);
    r.take(8);
    const int32_t rows = r.i32();
    r.take(2);
    // A negative count becomes 0, and variables is then limited to the entries that the SQLDA has.
    const int announced = std::max<int>(r.i16(), 0);
    const int variables = std::min(std::max(sqlda->sqln, 0), announced);
    const bool describe = command == NUCLEUS_API_DESCRIBECOLUMNS ||
                          command == NUCLEUS_API_DESCRIBEPARAMETERS || command == NUCLEUS_API_PREPAREVAR;
    if (command == NUCLEUS_API_DCDESCRIBE)
    {
        ClearVariables(sqlda);
        ReadDcDescribe(r, session, sqlda, announced);
        sqlda->sqld = variables;
        // Runs over all sqln entries, so ones the server did not send still get a number as their
        // name.
        for (int i = 0; i < sqlda->sqln; ++i)
            PostProcess(sqlda->sqlvar[i], i);
        sqlda->sqlrows = 0;
    }
    else if (describe)
    {
        ClearVariables(sqlda);
        // Descriptors beyond the SQLDA's room are read and dropped, so the section stays in step.
        for (int i = 0; i < announced && !r.bad; ++i)
            ReadDescribe(r, i < variables ? &sqlda->sqlvar[i] : nullptr, p3);
        for (int i = 0; i < variables; ++i)
            PostProcess(sqlda->sqlvar[i], i);
        sqlda->sqld = variables;
        sqlda->sqlrows = 0;
    }
    else
    {
        for (int i = 0; i < announced && !r.bad; ++i)
        {
            // Type and length of a descriptor, with the flags from protocol 3 on (2 + 2 + 4
            // bytes), are passed over; the types the caller set decide how the values are decoded.
            r.take(p3 ? 8 : 4);
            r.text();
        }
    }
    // Tested before the row count and the values are used, as both would be meaningless after an
    // overrun.
    if (r.bad)
        return Fail(context, "Internal error (invalid unpack size)", 0);
    TraceSection(sqlda, variables, false, command);

    const bool rowsMode = (control & NUCLEUS_CONTROL_ROWS) != 0;
    if (!describe && command != NUCLEUS_API_DCDESCRIBE)
    {
        // Rows mode fills as many rows as the arrays hold; more would be written past them.
        if (rowsMode && (rows < 0 || rows > rowRoom))
            return Fail(context, "Internal error (invalid unpack size)", 0);
        sqlda->sqlrows = rowsMode ? rows : 1;
    }
    // Without a record the request counts as successful.
    const int retcode = record ? record->Retcode : 0;
    // Values are read only if the control bits ask for them and the return code is neither
    // negative nor 100; otherwise the caller's arrays stay untouched.
    if ((control & NUCLEUS_CONTROL_RECEIVE) && retcode >= 0 && retcode != 100)
        for (int i = 0; i < variables; ++i)
        {
            const UnpackVariable v = {session, sqlda->sqlvar[i], rowsMode ? rows : 1, rowsMode};
            if (!UnpackVariableArea(r, v))
                return Fail(context, "Internal error (invalid unpack size)", 0);
        }
    *position = static_cast<int>(r.pos);
    return 0;
}
} // namespace sand
