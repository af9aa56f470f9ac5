// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Simulated Nucleus server (tests only): request decoding and answer encoding.
#include "NucleusSimEncoder.h"

#include "NucleusSimBytes.h"

#include <cstring>

namespace
{
// Type codes as the engine numbers them.
enum
{
    kNull = 0,
    kSmallint = 1,
    kInteger = 2,
    kDouble = 3,
    kDate = 4,
    kChar = 6,
    kTime = 7,
    kDecimal = 8,
    kVarchar = 9,
    kTimestamp = 11,
    kReal = 15,
    kBigint = 21,
    kBinary = 22,
    kBlob = 23,
};

// Command numbers compared with the request's command field. Each one changes how the answer is
// laid out; any other command gets the plain section layout in putSection.
enum
{
    kDcDescribe = 48,
    kDescribeColumns = 27,
    kDescribeParameters = 53,
    kPrepareVar = 52,
    kSqlstates = 18,
};

// Adds the bytes with no padding. Where a block must start on a multiple of 8, the caller pads the
// packet itself first, since the alignment counts from the packet's first byte.
void Append(std::vector<uint8_t>& packet, const NucleusSimBytes& bytes)
{
    packet.insert(packet.end(), bytes.data.begin(), bytes.data.end());
}

// Direction bits are seen from the client: these two let the answer carry the slot back, so
// encodeAnswer tests them.
bool Receives(int control)
{
    return (control & 0x03) != 0;
}

// These bits say the request itself carries the slot, so decodeRequest tests them.
bool Sends(int control)
{
    return (control & 0x18) != 0;
}

// Rounds up to a multiple of 2: 5 gives 6, 6 stays 6.
int Even(int n)
{
    return (n + 1) / 2 * 2;
}
} // namespace

// Ten bytes, 2 + 4 + 4, the size encodeAnswer reserves at the front of its packet.
std::vector<uint8_t> NucleusSimEncoder::header(uint32_t payloadLength, int32_t status) const
{
    NucleusSimBytes b(m_big);
    b.put(static_cast<uint16_t>(m_protocol), 2).put(payloadLength, 4).put(static_cast<uint32_t>(status), 4);
    return b.data;
}

// Each read moves the cursor of b, so the statements must stay in wire order. Fields are stored as
// they are read, so q may be partly filled when the result is false. Descriptors are appended, not
// replaced: pass a fresh SimRequest.
bool NucleusSimEncoder::decodeRequest(const std::vector<uint8_t>& packet, SimRequest* q) const
{
    const bool p3 = m_protocol >= 3;
    NucleusSimBytes b(m_big);
    b.data = packet;
    q->packet = packet;
    q->headerVersion = static_cast<int>(b.getSigned(2));
    q->payloadLength = static_cast<uint32_t>(b.get(4));
    q->headerStatus = static_cast<int32_t>(b.get(4));
    q->fixed0 = static_cast<int>(b.get(2));
    q->queryId = static_cast<int>(b.getSigned(2));
    q->queryId2 = static_cast<int>(b.getSigned(2));
    q->command = static_cast<int>(b.getSigned(2));
    // Protocol 3 widens this field from 4 to 8 bytes, and the descriptor lengths further down from
    // 2 to 4.
    q->integer = b.getSigned(p3 ? 8 : 4);
    q->engineNotices = static_cast<int32_t>(b.get(4));
    q->retcode = static_cast<int>(b.getSigned(2));
    q->iInteger2 = static_cast<int>(b.getSigned(2));
    // Presence words take four bytes and count as set for any value but zero. They all come before
    // the contents they announce, which follow after the fixed part.
    for (bool& present : q->stringPresent)
        present = b.get(4) != 0;
    for (bool& present : q->sqldaPresent)
        present = b.get(4) != 0;
    q->cbData1 = static_cast<int32_t>(b.get(4));
    q->cbData2 = static_cast<int32_t>(b.get(4));
    for (bool& present : q->dataPresent)
        present = b.get(4) != 0;
    for (int& control : q->controls)
        control = static_cast<int>(b.get(1));
    q->receipt = static_cast<int32_t>(b.get(4));
    b.getRaw(2 + 32);
    // A string is in the packet only when its control sends it and its presence word is set.
    // Reading one in any other case would shift everything after it.
    for (int i = 0; i < 3; ++i)
        if (Sends(q->controls[i]) && q->stringPresent[i])
            q->strings[i] = b.getText();
    // The lengths are signed, and the test for more than zero below keeps a negative one from
    // becoming a huge size_t.
    const int32_t lengths[2] = {q->cbData1, q->cbData2};
    std::string* blocks[2] = {&q->data1, &q->data2};
    for (int i = 0; i < 2; ++i)
        if (Sends(q->controls[3 + i]) && q->dataPresent[i] && lengths[i] > 0)
        {
            b.skipPad8();
            *blocks[i] = b.getRaw(static_cast<size_t>(lengths[i]));
        }
    for (int i = 0; i < 2; ++i)
    {
        if (!Sends(q->controls[5 + i]) || !q->sqldaPresent[i])
            continue;
        SimSection& s = q->sqlda[i];
        s.present = true;
        b.getRaw(8);
        s.sqlrows = static_cast<int>(b.getSigned(4));
        s.n = static_cast<int>(b.getSigned(2));
        s.d = static_cast<int>(b.getSigned(2));
        // Stopping at the first failed read keeps a large descriptor count in a short packet from
        // filling the list with empty entries.
        for (int k = 0; k < s.n && !b.failed; ++k)
        {
            SimSection::Descriptor d;
            d.type = static_cast<int>(b.getSigned(2));
            d.length = b.getSigned(p3 ? 4 : 2);
            d.indicator = b.get(4) != 0;
            s.descriptors.push_back(d);
        }
        // The values stay undecoded and take the whole rest of the packet, so they have to be the
        // last thing in it.
        if (q->controls[5 + i] & 0x08)
            s.values = b.getRaw(b.data.size() - b.cursor);
    }
    // Left-over bytes count as a failure too: a good request is used up exactly.
    return !b.failed && b.cursor == b.data.size();
}

// Builds the fixed part, the variable part, the data blocks and the sections in that order, then
// the header, whose payload length is known only at the end.
std::vector<uint8_t> NucleusSimEncoder::encodeAnswer(const SimRequest& q, const SimResponse& a) const
{
    const bool p3 = m_protocol >= 3;
    // The answer repeats the request's control bytes unless the response brings its own set, and
    // from here on only this copy decides what is written.
    const std::array<int, 7> controls = a.controls ? *a.controls : q.controls;
    std::string data1 = a.data1;
    int iInteger2 = a.iInteger2;
    // Diagnostics replace the response's data1, and their number replaces iInteger2, as the block
    // holds no count itself. With no diagnostics both keep the response's values.
    if (q.command == kSqlstates && !a.diagnostics.empty())
    {
        data1 = diagnosticsBlock(a.diagnostics);
        iInteger2 = static_cast<int>(a.diagnostics.size());
    }
    // A negative retcode or 100 suppresses the sections even when a result table is set.
    const bool sections = a.result.has_value() && a.retcode >= 0 && a.retcode != 100;

    // Reserving the ten bytes now also keeps packet.size() a true offset for the padding to 8
    // below.
    std::vector<uint8_t> packet(10, 0); // the header is written last
    NucleusSimBytes f(m_big);
    // The fixed part has the same fields in the same order as decodeRequest reads: 105 bytes under
    // protocol 3, 101 below it. A width changed here must change there too.
    f.put(4, 2).put(static_cast<uint16_t>(a.queryId), 2).put(static_cast<uint16_t>(a.queryId), 2);
    f.put(static_cast<uint16_t>(q.command), 2);
    f.put(static_cast<uint64_t>(a.integer1), p3 ? 8 : 4);
    f.put(static_cast<uint32_t>(a.engineNotices), 4).put(static_cast<uint16_t>(a.retcode), 2);
    f.put(static_cast<uint16_t>(iInteger2), 2);
    // Only the flag depends on the text being non-empty; the text itself is written below for each
    // slot with a receive bit, even when empty.
    for (int i = 0; i < 3; ++i)
        f.put(a.strings[i].empty() ? 0 : 0xFFFFFFFFu, 4);
    for (int i = 0; i < 2; ++i)
        f.put(sections && Receives(controls[5 + i]) ? 0xFFFFFFFFu : 0, 4);
    f.put(static_cast<uint32_t>(data1.size()), 4).put(static_cast<uint32_t>(a.data2.size()), 4);
    f.put(data1.empty() ? 0 : 0xFFFFFFFFu, 4).put(a.data2.empty() ? 0 : 0xFFFFFFFFu, 4);
    for (int control : controls)
        f.put(static_cast<uint8_t>(control), 1);
    f.put(static_cast<uint32_t>(a.receipt), 4).zeros(2);
    // Cutting at 31 leaves at least one zero in the 32-byte field: 40 characters become 31 and one
    // zero, "abc" becomes 3 and 29 zeros.
    std::string message = a.message.substr(0, 31);
    f.putRaw(message).zeros(32 - message.size());
    Append(packet, f);

    NucleusSimBytes v(m_big);
    v.putText(a.errorText)
        .put(static_cast<uint16_t>(a.parameters), 2)
        .put(static_cast<uint16_t>(a.columns), 2);
    v.putText(a.skipped).put(static_cast<uint32_t>(a.stateV), 4).put(static_cast<uint64_t>(a.rows), 8);
    v.put(static_cast<uint32_t>(a.stateC), 4);
    for (int i = 0; i < 3; ++i)
        if (Receives(controls[i]))
            v.putText(a.strings[i]);
    Append(packet, v);
    const std::string* blocks[2] = {&data1, &a.data2};
    for (int i = 0; i < 2; ++i)
        if (Receives(controls[3 + i]) && !blocks[i]->empty())
        {
            // Counted from the start of the header: a packet of 117 bytes gets 3 zeros and the
            // block starts at 120.
            while (packet.size() % 8)
                packet.push_back(0);
            packet.insert(packet.end(), blocks[i]->begin(), blocks[i]->end());
        }
    if (sections)
        for (int i = 0; i < 2; ++i)
            if (Receives(controls[5 + i]))
                putSection(packet, q, a, i, controls[5 + i]);
    // Filler after the last section, included in the computed payload length. The count must not
    // be negative, as the cast would make it huge.
    packet.insert(packet.end(), static_cast<size_t>(a.extraBytes), 0x5A);

    // A payloadLength of zero or more is sent as given, whether or not it matches the packet; a
    // negative one means the real size without the ten header bytes.
    const uint32_t payload = a.payloadLength >= 0 ? static_cast<uint32_t>(a.payloadLength)
                                                  : static_cast<uint32_t>(packet.size() - 10);
    const std::vector<uint8_t> head = header(payload, a.headerStatus);
    std::memcpy(packet.data(), head.data(), head.size());
    return packet;
}

// Needs a.result to be set, which encodeAnswer checks before calling. The request's section of the
// same index gives the descriptor count and the indicators the answer follows.
void NucleusSimEncoder::putSection(std::vector<uint8_t>& packet, const SimRequest& q, const SimResponse& a,
                                   int index, int control) const
{
    const bool p3 = m_protocol >= 3;
    const SimTable& table = *a.result;
    const SimSection& asked = q.sqlda[index];
    const int command = q.command;
    const bool describe =
        command == kDescribeColumns || command == kDescribeParameters || command == kPrepareVar;
    const bool rowsMode = (control & 0x40) != 0;
    int d = static_cast<int>(table.columns.size());

    std::vector<std::string> domains;
    if (command == kDcDescribe)
        for (const SimColumn& c : table.columns)
            if (!c.domain.empty())
                domains.push_back(c.domain);
    // For kDcDescribe the request's count is halved to get the column slots. With asked.n 10 and a
    // table of 3 columns, 2 of them with a domain, sqln is 5 and d is 7: five column entries, the
    // last two blank, then two domain entries.
    const int sqln = asked.n / (command == kDcDescribe ? 2 : 1);
    if (command == kDcDescribe)
        d = sqln + static_cast<int>(domains.size());

    NucleusSimBytes s(m_big);
    // The describing commands announce zero rows even when the table has some, because no values
    // follow.
    const int rows = describe || command == kDcDescribe ? 0 : static_cast<int>(table.rows.size());
    s.zeros(8).put(static_cast<uint32_t>(rows), 4).put(static_cast<uint16_t>(asked.n), 2);
    s.put(static_cast<uint16_t>(d), 2);
    if (command == kDcDescribe)
    {
        size_t domainIndex = 0;
        for (int k = 0; k < sqln; ++k)
        {
            const SimColumn c = k < static_cast<int>(table.columns.size()) ? table.columns[k] : SimColumn{};
            // The low three bits are the column's own flags; the domain's index sits above them.
            // Flags 1 with the second domain (index 1) gives 1 | 8 = 9.
            int flags = c.flags & 7;
            if (!c.domain.empty())
                flags |= static_cast<int>(domainIndex++) << 3;
            s.put(static_cast<uint16_t>(flags), 2).put(static_cast<uint16_t>(c.type), 2);
            s.put(static_cast<uint32_t>(c.length), 4);
            s.putText(c.name + '"' + c.tableColumn + '"' + c.table + '"' + c.schema + '"' + c.catalog);
        }
        // Walks the columns in the same order as the loop above, so the index stored in a column's
        // flags matches the position of its domain entry.
        for (size_t j = 0, k = 0; k < table.columns.size(); ++k)
            if (!table.columns[k].domain.empty())
            {
                s.put(static_cast<uint16_t>(40 + j++), 2).put(static_cast<uint16_t>(kChar), 2);
                s.put(static_cast<uint32_t>(table.columns[k].domainId), 4).putText(table.columns[k].domain);
            }
    }
    else
        for (const SimColumn& c : table.columns)
        {
            // Each branch writes the same width for its protocol, 8 bytes from 3 on and 4 before,
            // so the name starts at the same place whether or not the column is described.
            if (describe && p3)
                s.put(static_cast<uint16_t>(c.flags), 2)
                    .put(static_cast<uint16_t>(c.type), 2)
                    .put(static_cast<uint32_t>(c.length), 4);
            else if (describe)
                s.put(static_cast<uint16_t>(c.type), 2).put(static_cast<uint16_t>(c.length), 2);
            else
                s.zeros(p3 ? 8 : 4);
            s.putText(c.name);
        }
    Append(packet, s);
    if (!describe && command != kDcDescribe && (control & 0x01))
        putValues(packet, table, asked, rowsMode);
}

// Values go column by column, not row by row: a column's indicators for all rows, then its values
// for all rows, each group starting on a multiple of 8. Columns past the number asked for are left
// out. Each row must hold a value for every column written, since the index is not checked.
void NucleusSimEncoder::putValues(std::vector<uint8_t>& packet, const SimTable& table,
                                  const SimSection& asked, bool rowsMode) const
{
    const auto pad = [&packet]
    {
        while (packet.size() % 8)
            packet.push_back(0);
    };
    for (size_t c = 0; c < table.columns.size() && c < static_cast<size_t>(asked.n); ++c)
    {
        const SimColumn& column = table.columns[c];
        const bool indicator = c < asked.descriptors.size() && asked.descriptors[c].indicator;
        // Outside rows mode only the first row is sent.
        const size_t rows = rowsMode ? table.rows.size() : std::min<size_t>(table.rows.size(), 1);
        if (indicator)
        {
            pad();
            NucleusSimBytes ind(m_big);
            for (size_t r = 0; r < rows; ++r)
                ind.put(table.rows[r][c].null ? 0xFFFF : 0, 2);
            Append(packet, ind);
            // A single NULL is its indicator alone. In rows mode a NULL still writes a value, so
            // the rows after it keep their places.
            if (!rowsMode && rows == 1 && table.rows[0][c].null)
                continue;
        }
        pad();
        for (size_t r = 0; r < rows; ++r)
            putValue(packet, column, table.rows[r][c], rowsMode);
    }
}

void NucleusSimEncoder::putValue(std::vector<uint8_t>& packet, const SimColumn& column, const SimValue& value,
                                 bool rowsMode) const
{
    NucleusSimBytes b(m_big);
    const auto& p = value.parts;
    switch (column.type)
    {
    case kSmallint:
        b.put(static_cast<uint64_t>(value.integer), 2);
        break;
    case kInteger:
        b.put(static_cast<uint64_t>(value.integer), 4);
        break;
    case kBigint:
        b.put(static_cast<uint64_t>(value.integer), 8);
        break;
    case kReal:
    {
        // Narrowed to float before the bits are taken, as the first four bytes of a double are not
        // a float. Going through an integer lets put apply the byte order.
        const float f = static_cast<float>(value.real);
        uint32_t bits;
        std::memcpy(&bits, &f, 4);
        b.put(bits, 4);
        break;
    }
    case kDouble:
    {
        uint64_t bits;
        std::memcpy(&bits, &value.real, 8);
        b.put(bits, 8);
        break;
    }
    case kDate:
        b.put(static_cast<uint16_t>(p[0]), 2)
            .put(static_cast<uint16_t>(p[1]), 2)
            .put(static_cast<uint16_t>(p[2]), 2);
        break;
    case kTime:
        b.put(static_cast<uint8_t>(p[0]), 1)
            .put(static_cast<uint8_t>(p[1]), 1)
            .put(static_cast<uint8_t>(p[2]), 1);
        break;
    case kTimestamp:
        // 2 + 5 + 1 + 4 = 12 bytes; the zero byte brings the last part to offset 8.
        b.put(static_cast<uint16_t>(p[0]), 2);
        for (int i = 1; i < 6; ++i)
            b.put(static_cast<uint8_t>(p[i]), 1);
        b.zeros(1).put(static_cast<uint32_t>(p[6]), 4);
        break;
    case kChar:
    case kBinary:
    {
        // Cut or filled with zeros to exactly the column's length, so the subtraction below cannot
        // wrap.
        std::string bytes = value.text.substr(0, static_cast<size_t>(column.length));
        b.putRaw(bytes).zeros(static_cast<size_t>(column.length) - bytes.size());
        break;
    }
    case kVarchar:
    {
        const std::string bytes = value.text.substr(0, static_cast<size_t>(column.length));
        // The prefix holds the real size. In rows mode the text area is filled to an even width so
        // that all rows are equally long: length 5 with "abc" takes 2 + 3 + 3 = 8 bytes.
        b.put(static_cast<uint16_t>(bytes.size()), 2).putRaw(bytes);
        if (rowsMode)
            b.zeros(static_cast<size_t>(Even(column.length)) - bytes.size());
        break;
    }
    case kBlob:
    {
        const std::string bytes = value.text.substr(0, static_cast<size_t>(column.length));
        // Like kVarchar, but the prefix is m_width bytes and the filling goes to a multiple of
        // m_width: length 10 gives 12 for a width of 4, 16 for 8.
        b.put(bytes.size(), m_width).putRaw(bytes);
        if (rowsMode)
            b.zeros(static_cast<size_t>((column.length + m_width - 1) / m_width * m_width) - bytes.size());
        break;
    }
    case kDecimal:
    {
        // The length packs two numbers, precision in the high byte and scale in the low: 0x0A02 is
        // precision 10, scale 2.
        const int precision = (column.length >> 8) & 0xFF;
        const int scale = column.length & 0xFF;
        if (m_ssa)
        {
            // Decimals travel as text here, in a fixed width: precision 10, scale 2 takes 12
            // bytes; precision 5, scale 5 takes 8. The min below keeps a longer text from wrapping
            // the count of zeros.
            const size_t size = static_cast<size_t>(precision + (precision == scale ? 3 : 2));
            b.putRaw(value.text.substr(0, size)).zeros(size - std::min(size, value.text.size()));
        }
        else
            b.putRaw(packDecimal(value.text, precision, scale));
        break;
    }
    case kNull:
        break;
    default:
        // A type without a case still fills its column's length, which keeps the values after it
        // in place.
        b.zeros(static_cast<size_t>(column.length));
        break;
    }
    Append(packet, b);
}

// The result is precision / 2 + 1 bytes. "-12.5" with precision 5 and scale 2 becomes the digits
// 01250, then the sign nibble D: 01 25 0D. Characters other than digits, '-' and '.' are skipped,
// and an empty text gives zero.
std::vector<uint8_t> NucleusSimEncoder::packDecimal(const std::string& text, int precision, int scale)
{
    bool negative = false;
    std::string whole, fraction;
    bool inFraction = false;
    for (char ch : text)
    {
        if (ch == '-')
            negative = true;
        else if (ch == '.')
            inFraction = true;
        else if (ch >= '0' && ch <= '9')
            (inFraction ? fraction : whole).push_back(ch);
    }
    // Fills or cuts without rounding: at scale 2, "5" becomes "50" and "567" becomes "56".
    fraction.resize(static_cast<size_t>(scale), '0');
    std::string digits = whole + fraction;
    if (digits.size() < static_cast<size_t>(precision))
        digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
    // Too many digits lose the leading ones without an error: 12345 with precision 5 and scale 2
    // is 1234500, kept as 34500.
    digits = digits.substr(digits.size() - static_cast<size_t>(precision));
    // Nibbles: a pad nibble when the count of digits is even, the digits, then the sign.
    std::vector<int> nibbles;
    // Makes the total with the sign even; the pairing loop below would otherwise drop the sign
    // nibble.
    if (precision % 2 == 0)
        nibbles.push_back(0);
    for (char ch : digits)
        nibbles.push_back(ch - '0');
    nibbles.push_back(negative ? 0xD : 0xC);
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < nibbles.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(nibbles[i] << 4 | nibbles[i + 1]));
    return bytes;
}

// Records follow each other with no count or padding between them.
std::string NucleusSimEncoder::diagnosticsBlock(const std::vector<SimDiagnostic>& records) const
{
    NucleusSimBytes b(m_big);
    for (const SimDiagnostic& r : records)
    {
        b.put(static_cast<uint16_t>(r.number), 2);
        for (const std::string& text : r.texts)
            b.putText(text);
        b.put(static_cast<uint32_t>(r.number2), 4).putText(r.parameter).putText(r.database);
    }
    return std::string(b.data.begin(), b.data.end());
}
