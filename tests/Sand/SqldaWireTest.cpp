// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of SQLDA sections on the wire: request descriptors and value areas for protocols 2 and 3
// in both byte orders, response descriptions and values (one row and rows mode), and responses
// whose lengths do not fit.
#include "Sand/SqldaWire.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace sand;

namespace
{
struct SqldaDeleter
{
    void operator()(SQLDA* p) const { Release(p); }
};
using SqldaPtr = std::unique_ptr<SQLDA, SqldaDeleter>;

// Builds expected or received bytes in a chosen byte order; padding counts from offset 0.
class Bytes
{
public:
    explicit Bytes(bool bigEndian) : m_big(bigEndian) {}
    Bytes& n(uint64_t value, int width)
    {
        for (int i = 0; i < width; ++i)
            data.push_back(static_cast<unsigned char>(value >> (8 * (m_big ? width - 1 - i : i))));
        return *this;
    }
    Bytes& raw(const std::string& text)
    {
        data.insert(data.end(), text.begin(), text.end());
        return *this;
    }
    Bytes& zeros(size_t count)
    {
        data.insert(data.end(), count, 0);
        return *this;
    }
    Bytes& pad8() { return zeros((8 - data.size() % 8) % 8); }
    Bytes& header(int rows, int n, int d)
    {
        return zeros(8).n(static_cast<uint32_t>(rows), 4).n(n, 2).n(d, 2);
    }

    std::vector<unsigned char> data;

private:
    bool m_big;
};

class SqldaWireTest : public testing::Test
{
protected:
    void SetUp() override { use(3, false); }

    void use(int protocol, bool bigEndian)
    {
        m_buffer.assign(4096, 0xAB);
        m_session = {};
        m_session.buffer = m_buffer.data();
        m_session.bufferSize = static_cast<int32_t>(m_buffer.size());
        m_session.protocolVersion = protocol;
        m_session.bigEndian = bigEndian;
        m_session.integerWidth = 4;
        m_session.serverKind = NUCLEUS_SERVER_NUCLEUS;
        std::strcpy(m_session.catalog, "DB1");
    }

    // Packs and checks that sqldaSize agreed; returns the bytes written.
    std::vector<unsigned char> pack(int command, int control, const SQLDA* sqlda, int start = 0)
    {
        m_record = {};
        m_record.Command = command;
        int position = start;
        const int size = sqldaSize(&m_session, &m_record, start, control, sqlda);
        EXPECT_EQ(packSqlda(&m_context, &m_session, &m_record, control, sqlda, &position), 0)
            << m_context.szError;
        EXPECT_EQ(position, size) << "sqldaSize agrees with the packer";
        return std::vector<unsigned char>(m_buffer.begin() + start, m_buffer.begin() + position);
    }

    // Puts a response into the buffer and unpacks it; the result and the bytes consumed.
    int unpack(int command, int control, const std::vector<unsigned char>& bytes, SQLDA* sqlda, int* used,
               int retcode = 0, int asked = 0)
    {
        std::copy(bytes.begin(), bytes.end(), m_buffer.begin());
        m_record = {};
        m_record.Command = command;
        m_record.Retcode = retcode;
        int position = 0;
        const int result = unpackSqlda(&m_context, &m_session, &m_record, control, sqlda, &position,
                                       static_cast<int>(bytes.size()), asked);
        *used = position;
        return result;
    }

    static SqldaPtr Make(int n) { return SqldaPtr(NewSqlda(n)); }

    std::vector<unsigned char> m_buffer;
    NucleusSession m_session = {};
    QueryValues m_record = {};
    ENGAPICA m_context = {};
};
} // namespace

TEST_F(SqldaWireTest, DescribeRequestsSendPlaceholderDescriptors)
{
    for (const bool big : {false, true})
        for (const int protocol : {2, 3})
        {
            use(protocol, big);
            SqldaPtr sqlda = Make(5);
            sqlda->sqld = 3;
            for (const int command : {NUCLEUS_API_DESCRIBECOLUMNS, NUCLEUS_API_DCDESCRIBE})
            {
                const int n = command == NUCLEUS_API_DCDESCRIBE ? 10 : 5;
                Bytes expected(big);
                expected.header(0, n, 0);
                for (int i = 0; i < n; ++i)
                    expected.n(6, 2).n(0, protocol == 3 ? 4 : 2).n(0, 4);
                EXPECT_EQ(pack(command, 0x12, sqlda.get()), expected.data)
                    << "protocol " << protocol << (big ? " big" : " little") << " command " << command;
            }
        }
}

TEST_F(SqldaWireTest, FetchOfManyColumnsSendsAZeroFilledValueArea)
{
    use(2, true);
    SqldaPtr sqlda = Make(120);
    sqlda->sqld = 120;
    std::vector<int32_t> indicators(120, -1);
    std::vector<int32_t> values(120, 77);
    for (int i = 0; i < 120; ++i)
    {
        sqlda->sqlvar[i].sqltype = NUCLEUS_TYPE_INTEGER;
        sqlda->sqlvar[i].sqllen = 4;
        sqlda->sqlvar[i].sqldata = &values[i];
        if (i % 2 == 0)
            sqlda->sqlvar[i].sqlind = &indicators[i];
    }
    Bytes expected(true);
    expected.header(0, 120, 120);
    for (int i = 0; i < 120; ++i)
        expected.n(NUCLEUS_TYPE_INTEGER, 2).n(4, 2).n(i % 2 == 0 ? 0xFFFFFFFF : 0, 4);
    const std::vector<unsigned char> descriptors = expected.data;
    for (int i = 0; i < 120; ++i)
    {
        if (i % 2 == 0)
            expected.pad8().n(0, 2);
        expected.pad8().n(0, 4);
    }
    EXPECT_EQ(pack(NUCLEUS_API_FETCH, 0x1B, sqlda.get()), expected.data);

    sqlda->sqln = sqlda->sqld = 99;
    Bytes fewer(true);
    fewer.header(0, 99, 99);
    for (int i = 0; i < 99; ++i)
        fewer.n(NUCLEUS_TYPE_INTEGER, 2).n(4, 2).n(i % 2 == 0 ? 0xFFFFFFFF : 0, 4);
    EXPECT_EQ(pack(NUCLEUS_API_FETCH, 0x33, sqlda.get()), fewer.data) << "no value area without bit 0x08";
}

TEST_F(SqldaWireTest, RequestValuesTakeTheWireLayoutOfTheirType)
{
    for (const bool big : {false, true})
    {
        use(3, big);
        SqldaPtr sqlda = Make(6);
        sqlda->sqld = 6;
        int32_t integer = -2, date[3] = {2006, 11, 30}, nullIndicator = -1, valueIndicator = 0;
        int64_t skipped = 5;
        unsigned char varchar[12] = {3, 0, 0, 0, 'a', 'b', 'c'};
        char decimal[7] = {'-', '1', '2', '.', '5'};
        int32_t timestamp[7] = {2006, 11, 30, 7, 5, 9, 12};
        const struct
        {
            int type, length;
            void* data;
            int32_t* indicator;
        } vars[] = {{NUCLEUS_TYPE_INTEGER, 4, &integer, &valueIndicator},
                    {NUCLEUS_TYPE_BIGINT, 8, &skipped, &nullIndicator},
                    {NUCLEUS_TYPE_VARCHAR, 5, varchar, nullptr},
                    {NUCLEUS_TYPE_DATE, 12, date, nullptr},
                    {NUCLEUS_TYPE_DECIMAL, 0x0501, decimal, nullptr},
                    {NUCLEUS_TYPE_TIMESTAMP, 28, timestamp, nullptr}};
        for (int i = 0; i < 6; ++i)
        {
            sqlda->sqlvar[i].sqltype = vars[i].type;
            sqlda->sqlvar[i].sqllen = vars[i].length;
            sqlda->sqlvar[i].sqldata = vars[i].data;
            sqlda->sqlvar[i].sqlind = vars[i].indicator;
        }
        Bytes expected(big);
        expected.zeros(3).header(0, 6, 6);
        expected.n(NUCLEUS_TYPE_INTEGER, 2).n(4, 4).n(0xFFFFFFFF, 4);
        expected.n(NUCLEUS_TYPE_BIGINT, 2).n(8, 4).n(0xFFFFFFFF, 4);
        expected.n(NUCLEUS_TYPE_VARCHAR, 2).n(5, 4).n(0, 4);
        expected.n(NUCLEUS_TYPE_DATE, 2).n(6, 4).n(0, 4);
        expected.n(NUCLEUS_TYPE_DECIMAL, 2).n(0x0501, 4).n(0, 4);
        expected.n(NUCLEUS_TYPE_TIMESTAMP, 2).n(12, 4).n(0, 4);
        expected.pad8().n(0, 2).pad8().n(0xFFFFFFFE, 4);
        expected.pad8().n(0xFFFF, 2) /* NULL: no value follows */;
        expected.pad8().n(3, 2).raw("abc").zeros(2);
        expected.pad8().n(2006, 2).n(11, 2).n(30, 2);
        expected.pad8().n(0x00, 1).n(0x12, 1).n(0x5D, 1);
        expected.pad8().n(2006, 2).n(11, 1).n(30, 1).n(7, 1).n(5, 1).n(9, 1).zeros(1).n(12, 4);
        std::vector<unsigned char> packed = pack(NUCLEUS_API_FETCH, 0x18, sqlda.get(), 3);
        packed.insert(packed.begin(), 3, 0);
        EXPECT_EQ(packed, expected.data) << (big ? "big" : "little");

        // Rows mode: one indicator per row, a slot of sqllen rounded up to even per VARCHAR row.
        sqlda->sqld = 1;
        sqlda->sqlrows = 2;
        int32_t two[2] = {0, -1};
        unsigned char rows[2][12] = {{1, 0, 0, 0, 'x'}, {0}};
        sqlda->sqlvar[0] = {};
        sqlda->sqlvar[0].sqltype = NUCLEUS_TYPE_VARCHAR;
        sqlda->sqlvar[0].sqllen = 5;
        sqlda->sqlvar[0].sqldata = rows;
        sqlda->sqlvar[0].sqlind = two;
        Bytes rowsMode(big);
        rowsMode.header(2, 6, 1).n(NUCLEUS_TYPE_VARCHAR, 2).n(5, 4).n(0xFFFFFFFF, 4);
        for (int i = 1; i < 6; ++i)
            rowsMode.n(6, 2).n(0, 4).n(0, 4);
        rowsMode.pad8().n(0, 2).n(0xFFFF, 2).pad8().n(1, 2).raw("x").zeros(5).n(0, 2).zeros(6);
        EXPECT_EQ(pack(NUCLEUS_API_BLOCKFETCH, 0x58, sqlda.get()), rowsMode.data);
    }
}

TEST_F(SqldaWireTest, CallerLengthsThatDoNotFitAreRefused)
{
    SqldaPtr sqlda = Make(1);
    sqlda->sqld = 1;
    unsigned char varchar[12] = {200, 0, 0, 0};
    sqlda->sqlvar[0].sqltype = NUCLEUS_TYPE_VARCHAR;
    sqlda->sqlvar[0].sqllen = 5;
    sqlda->sqlvar[0].sqldata = varchar;
    m_record.Command = NUCLEUS_API_FETCH;
    int position = 0;
    EXPECT_EQ(packSqlda(&m_context, &m_session, &m_record, 0x18, sqlda.get(), &position), -10000);
    EXPECT_STREQ(m_context.szError, "Invalid data length (column 0)");

    varchar[0] = 2;
    std::fill(m_buffer.begin(), m_buffer.end(), 0xAB);
    m_session.bufferSize = 20;
    EXPECT_EQ(packSqlda(&m_context, &m_session, &m_record, 0x18, sqlda.get(), &position), -10000)
        << "a section larger than the buffer is never written past it";
    EXPECT_EQ(m_buffer[20], 0xAB);
}

TEST_F(SqldaWireTest, DescribeResponsesFillNamesTypesAndFlags)
{
    for (const bool big : {false, true})
    {
        use(3, big);
        Bytes response(big);
        response.header(0, 3, 3);
        response.n(0x02 | 0x10, 2).n(NUCLEUS_TYPE_INTEGER, 2).n(99, 4).raw("ID  ").zeros(1);
        response.n(0x01 | 0x04 | 0x08, 2).n(NUCLEUS_TYPE_DATE, 2).n(6, 4).zeros(1);
        response.n(0, 2).n(NUCLEUS_TYPE_BLOB, 2).n(0, 4).zeros(1);
        SqldaPtr sqlda = Make(3);
        int32_t indicator = 0;
        sqlda->sqlvar[1].sqlind = &indicator;
        std::strcpy(sqlda->sqlvar[1].sqltable, "OLD");
        int used = 0;
        ASSERT_EQ(unpack(NUCLEUS_API_DESCRIBECOLUMNS, 0x12, response.data, sqlda.get(), &used), 0);
        EXPECT_EQ(used, static_cast<int>(response.data.size()));
        EXPECT_EQ(sqlda->sqld, 3);
        EXPECT_STREQ(sqlda->sqlvar[0].sqlname, "ID");
        EXPECT_EQ(sqlda->sqlvar[0].sqllen, 4);
        EXPECT_EQ(sqlda->sqlvar[0].sqlflags, NUCLEUS_FLAG_NULLABLE | NUCLEUS_FLAG_SEARCHABLE);
        EXPECT_STREQ(sqlda->sqlvar[1].sqlname, "2");
        EXPECT_EQ(sqlda->sqlvar[1].sqllen, 12);
        EXPECT_EQ(sqlda->sqlvar[1].sqlflags,
                  NUCLEUS_FLAG_REFERENCE | NUCLEUS_FLAG_UPDATABLE | NUCLEUS_FLAG_HASDEFAULT);
        EXPECT_EQ(sqlda->sqlvar[1].sqltable[0], '\0');
        EXPECT_EQ(sqlda->sqlvar[1].sqlind, &indicator);
        EXPECT_EQ(sqlda->sqlvar[2].sqllen, 8388608);
    }

    use(2, false);
    Bytes response(false);
    response.header(0, 3, 3);
    for (const char* name : {"", "", "C"})
        response.n(NUCLEUS_TYPE_CHAR, 2).n(10, 2).raw(name).zeros(1);
    SqldaPtr two = Make(2);
    int used = 0;
    ASSERT_EQ(unpack(NUCLEUS_API_DESCRIBEPARAMETERS, 0x12, response.data, two.get(), &used), 0);
    EXPECT_EQ(used, static_cast<int>(response.data.size())) << "surplus descriptors are read past";
    EXPECT_EQ(two->sqld, 2);
    EXPECT_STREQ(two->sqlvar[0].sqlname, "1");
    EXPECT_STREQ(two->sqlvar[1].sqlname, "2");
    EXPECT_EQ(two->sqlvar[1].sqllen, 10);
}

TEST_F(SqldaWireTest, FullDescriptionLinksColumnsToTheirDomains)
{
    Bytes response(false);
    response.header(0, 4, 4);
    response.n((1 << 3) | 0x03, 2).n(NUCLEUS_TYPE_CHAR, 2).n(8, 4).raw("NAME\"NAME\"T\"S").zeros(1);
    response.n(0, 2).n(NUCLEUS_TYPE_INTEGER, 2).n(4, 4).raw("N\"N\"T\"S\"CAT").zeros(1);
    response.n(7, 2).n(0, 2).n(5, 4).raw("D_ID").zeros(1);
    response.n(42, 2).n(0, 2).n(17, 4).raw("D_NAME").zeros(1);
    SqldaPtr sqlda = Make(2);
    int used = 0;
    ASSERT_EQ(unpack(NUCLEUS_API_DCDESCRIBE, 0x12, response.data, sqlda.get(), &used), 0);
    EXPECT_EQ(sqlda->sqld, 2);
    const SQLVAR& first = sqlda->sqlvar[0];
    EXPECT_STREQ(first.sqlname, "NAME");
    EXPECT_STREQ(first.sqltable, "T");
    EXPECT_STREQ(first.sqlschema, "S");
    EXPECT_STREQ(first.sqlcatalog, "DB1") << "a schema without catalog takes the session's";
    EXPECT_EQ(first.sqlflags, 3);
    EXPECT_STREQ(first.sqldomain, "D_NAME");
    EXPECT_EQ(first.sqldomainid, 17);
    EXPECT_EQ(first.sqlcollation, 42);
    EXPECT_STREQ(sqlda->sqlvar[1].sqlcatalog, "CAT");
    EXPECT_STREQ(sqlda->sqlvar[1].sqldomain, "D_ID");
    EXPECT_EQ(sqlda->sqlvar[1].sqldomainid, 5);
    EXPECT_EQ(sqlda->sqlvar[1].sqlcollation, 7);
}

TEST_F(SqldaWireTest, FetchResponsesDeliverValuesByType)
{
    for (const bool big : {false, true})
    {
        use(2, big);
        SqldaPtr sqlda = Make(6);
        sqlda->sqld = 6;
        unsigned char chars[5], encrypted[3], varchar[12], decimal[6];
        int32_t time[3], indicators[6] = {};
        double number = 0;
        const struct
        {
            int type, length;
            void* data;
        } vars[] = {{NUCLEUS_TYPE_CHAR, 5, chars},      {NUCLEUS_TYPE_CHAR, 3, encrypted},
                    {NUCLEUS_TYPE_VARCHAR, 8, varchar}, {NUCLEUS_TYPE_DECIMAL, 0x0402, decimal},
                    {NUCLEUS_TYPE_TIME, 12, time},      {NUCLEUS_TYPE_DOUBLE, 8, &number}};
        for (int i = 0; i < 6; ++i)
        {
            sqlda->sqlvar[i].sqltype = vars[i].type;
            sqlda->sqlvar[i].sqllen = vars[i].length;
            sqlda->sqlvar[i].sqldata = vars[i].data;
        }
        sqlda->sqlvar[5].sqlind = &indicators[5];
        Bytes response(big);
        response.header(1, 6, 6);
        for (int i = 0; i < 6; ++i)
            response.n(0, 4).zeros(1);
        response.pad8().raw("ab").zeros(3);
        response.pad8().n(6, 1).raw("xy");
        response.pad8().n(3, 2).raw("abc");
        response.pad8().n(0x02, 1).n(0x34, 1).n(0x5C, 1);
        response.pad8().n(7, 1).n(5, 1).n(9, 1);
        response.pad8().n(0xFFFF, 2);
        int used = 0;
        ASSERT_EQ(unpack(NUCLEUS_API_FETCH, 0x33, response.data, sqlda.get(), &used), 0) << m_context.szError;
        EXPECT_EQ(used, static_cast<int>(response.data.size()));
        EXPECT_EQ(sqlda->sqlrows, 1);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(chars), 5), "ab   ");
        EXPECT_EQ(std::string(reinterpret_cast<char*>(encrypted), 3), "   ") << "not decrypted: blanks";
        EXPECT_EQ(std::vector<unsigned char>(varchar, varchar + 12),
                  (std::vector<unsigned char>{3, 0, 0, 0, 'a', 'b', 'c', 0, 0, 0, 0, 0}));
        EXPECT_STREQ(reinterpret_cast<char*>(decimal), "23.45");
        EXPECT_EQ(time[0], 7);
        EXPECT_EQ(time[2], 9);
        EXPECT_EQ(indicators[5], -1);

        m_session.decryption = 1;
        ASSERT_EQ(unpack(NUCLEUS_API_FETCH, 0x33, response.data, sqlda.get(), &used), 0);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(encrypted), 3), "\x06xy");

        ASSERT_EQ(unpack(NUCLEUS_API_FETCH, 0x33, response.data, sqlda.get(), &used, 100), 0);
        EXPECT_LT(used, static_cast<int>(response.data.size())) << "no values after the end of the rows";
    }
}

TEST_F(SqldaWireTest, BlockFetchResponseFillsEveryRow)
{
    for (const bool big : {false, true})
    {
        use(3, big);
        SqldaPtr sqlda = Make(2);
        sqlda->sqld = 2;
        std::vector<int32_t> values(20), indicators(20, 5);
        std::vector<unsigned char> varchars(20 * 12);
        sqlda->sqlvar[0].sqltype = NUCLEUS_TYPE_INTEGER;
        sqlda->sqlvar[0].sqllen = 4;
        sqlda->sqlvar[0].sqldata = values.data();
        sqlda->sqlvar[0].sqlind = indicators.data();
        sqlda->sqlvar[1].sqltype = NUCLEUS_TYPE_VARCHAR;
        sqlda->sqlvar[1].sqllen = 5;
        sqlda->sqlvar[1].sqldata = varchars.data();
        Bytes response(big);
        response.header(20, 2, 2).n(0, 8).zeros(1).n(0, 8).zeros(1);
        response.pad8();
        const size_t indicatorStart = response.data.size();
        for (int k = 0; k < 20; ++k)
            response.n(k == 3 ? 0xFFFF : 0, 2);
        EXPECT_EQ(response.data.size() - indicatorStart, 40u);
        response.pad8();
        for (int k = 0; k < 20; ++k)
            response.n(static_cast<uint32_t>(k * 10), 4);
        response.pad8();
        for (int k = 0; k < 20; ++k)
            response.n(2, 2).raw("hi").zeros(4);
        int used = 0;
        ASSERT_EQ(unpack(NUCLEUS_API_BLOCKFETCH, 0x53, response.data, sqlda.get(), &used, 0, 20), 0)
            << m_context.szError;
        EXPECT_EQ(used, static_cast<int>(response.data.size()));
        EXPECT_EQ(sqlda->sqlrows, 20);
        EXPECT_EQ(values[19], 190);
        EXPECT_EQ(indicators[3], -1);
        EXPECT_EQ(indicators[4], 0);
        EXPECT_EQ(varchars[19 * 12], 2);
        EXPECT_EQ(varchars[19 * 12 + 5], 'i');

        EXPECT_EQ(unpack(NUCLEUS_API_BLOCKFETCH, 0x53, response.data, sqlda.get(), &used, 0, 19), -10000)
            << "more rows than were asked for would overrun the arrays";
    }
}

TEST_F(SqldaWireTest, ResponsesThatDoNotFitAreRefused)
{
    SqldaPtr sqlda = Make(1);
    sqlda->sqld = 1;
    unsigned char varchar[12] = {};
    sqlda->sqlvar[0].sqltype = NUCLEUS_TYPE_VARCHAR;
    sqlda->sqlvar[0].sqllen = 5;
    sqlda->sqlvar[0].sqldata = varchar;
    Bytes tooLong(false);
    tooLong.header(1, 1, 1).n(0, 8).zeros(1).pad8().n(300, 2).raw(std::string(300, 'z'));
    Bytes truncated(false);
    truncated.header(1, 1, 1).n(0, 8).zeros(1).pad8().n(4, 2).raw("ab");
    Bytes noTerminator(false);
    noTerminator.header(0, 1, 1).n(0, 2).n(NUCLEUS_TYPE_CHAR, 2).n(4, 4).raw("NAME");
    const struct
    {
        const char* id;
        int command;
        const std::vector<unsigned char>& bytes;
    } cases[] = {{"VARCHAR longer than its column", NUCLEUS_API_FETCH, tooLong.data},
                 {"values cut short", NUCLEUS_API_FETCH, truncated.data},
                 {"name without terminator", NUCLEUS_API_DESCRIBECOLUMNS, noTerminator.data},
                 {"header cut short", NUCLEUS_API_FETCH, std::vector<unsigned char>(10, 0)}};
    for (const auto& c : cases)
    {
        int used = 0;
        std::memset(m_context.szError, 0, sizeof m_context.szError);
        EXPECT_EQ(unpack(c.command, 0x33, c.bytes, sqlda.get(), &used), -10000) << c.id;
        EXPECT_STREQ(m_context.szError, "Internal error (invalid unpack size)") << c.id;
        EXPECT_EQ(varchar[4 + 5], 0) << c.id << ": nothing written past the element";
    }
}
