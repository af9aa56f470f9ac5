// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of SQLDA descriptors: element sizes, copying a description to the caller, and the
// conversion of a buffered row into the caller's types, including refused conversions and
// lengths from the wire that do not fit.
#include "Sand/EngApi.h"
#include "Sand/SandOs.h"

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

SqldaPtr Make(int n)
{
    return SqldaPtr(NewSqlda(n));
}

template <typename T> std::vector<unsigned char> Bytes(T value)
{
    std::vector<unsigned char> bytes(sizeof value);
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

std::vector<unsigned char> Varying(int32_t length, const std::string& text, int sqllen)
{
    std::vector<unsigned char> bytes(static_cast<size_t>(ElementSize(NUCLEUS_TYPE_VARCHAR, sqllen)));
    std::memcpy(bytes.data(), &length, 4);
    std::memcpy(bytes.data() + 4, text.data(), text.size());
    return bytes;
}

std::vector<unsigned char> Text(const std::string& text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

// One server column holding one buffered value, converted into a caller entry of the given type.
struct OneColumn
{
    int serverType;
    int serverLength;
    std::vector<unsigned char> value;
    int callerType;
    int callerLength;

    int run(std::vector<unsigned char>* element, std::string* error) const
    {
        SqldaPtr server = Make(1);
        server->sqld = 1;
        std::vector<unsigned char> stored = value;
        stored.resize(static_cast<size_t>(std::max(ElementSize(serverType, serverLength), 1)));
        int32_t serverIndicator = 0;
        server->sqlvar[0].sqltype = serverType;
        server->sqlvar[0].sqllen = serverLength;
        server->sqlvar[0].sqldata = stored.data();
        server->sqlvar[0].sqlind = &serverIndicator;

        SqldaPtr caller = Make(1);
        const int size = std::max(ElementSize(callerType, callerLength), 1);
        element->assign(static_cast<size_t>(size), 0xEE);
        int32_t indicator = 7;
        caller->sqlvar[0].sqltype = callerType;
        caller->sqlvar[0].sqllen = callerLength;
        caller->sqlvar[0].sqldata = element->data();
        caller->sqlvar[0].sqlind = &indicator;

        ENGAPICA context = {};
        RowSource source = {server.get(), 0, false, 1, nullptr, nullptr};
        const int result = ConvertRowValues(&context, source, caller.get(), 0);
        *error = context.szError;
        return result;
    }
};
} // namespace

TEST(SqldaTest, ElementSizesFollowTheTypeTable)
{
    struct Case
    {
        int type, length, size;
    };
    const Case cases[] = {
        {NUCLEUS_TYPE_NULL, 9, 0},
        {NUCLEUS_TYPE_SMALLINT, 0, 2},
        {NUCLEUS_TYPE_INTEGER, 0, 4},
        {NUCLEUS_TYPE_DOUBLE, 0, 8},
        {NUCLEUS_TYPE_DATE, 0, 12},
        {NUCLEUS_TYPE_CHAR, 7, 7},
        {NUCLEUS_TYPE_TIME, 0, 12},
        {NUCLEUS_TYPE_DECIMAL, 0x0A02, 12},
        {NUCLEUS_TYPE_DECIMAL, 0x0303, 6},
        {NUCLEUS_TYPE_VARCHAR, 5, 12},
        {NUCLEUS_TYPE_VARCHAR, 8, 12},
        {NUCLEUS_TYPE_TIMESTAMP, 0, 28},
        {NUCLEUS_TYPE_REAL, 0, 4},
        {NUCLEUS_TYPE_BIGINT, 0, 8},
        {NUCLEUS_TYPE_BINARY, 3, 3},
        {NUCLEUS_TYPE_BLOB, 1, 8},
        {5, 4, -1},
        {NUCLEUS_TYPE_VARCHAR, -9, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ElementSize(c.type, c.length), c.size) << TypeName(c.type) << " " << c.length;
}

TEST(SqldaTest, DescriptionCountsOrFillsTheCallersEntries)
{
    SqldaPtr server = Make(3);
    server->sqld = 3;
    server->nNoticeFlags = 3;
    const char* names[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i)
    {
        std::strcpy(server->sqlvar[i].sqlname, names[i]);
        server->sqlvar[i].sqltype = NUCLEUS_TYPE_INTEGER;
        server->sqlvar[i].sqllen = 4;
        server->sqlvar[i].sqlflags = NUCLEUS_FLAG_NULLABLE;
    }
    EXPECT_EQ(CopyDescription(server.get(), nullptr, true), 4);

    SqldaPtr none = Make(0);
    EXPECT_EQ(CopyDescription(server.get(), none.get(), false), 3);
    EXPECT_EQ(none->sqlvar[0].sqlname[0], '\0') << "nothing is copied into an SQLDA of sqln 0";
    EXPECT_EQ(CopyDescription(server.get(), none.get(), true), 4);

    SqldaPtr two = Make(2);
    int32_t indicators[1];
    two->sqlvar[1].sqlind = indicators;
    EXPECT_EQ(CopyDescription(server.get(), two.get(), true), 2);
    EXPECT_EQ(two->sqld, 2);
    EXPECT_STREQ(two->sqlvar[0].sqlname, ".index.");
    EXPECT_EQ(two->sqlvar[0].sqltype, NUCLEUS_TYPE_BIGINT);
    EXPECT_EQ(two->sqlvar[0].sqllen, 8);
    EXPECT_STREQ(two->sqlvar[1].sqlname, "A");
    EXPECT_EQ(two->sqlvar[1].sqlflags, NUCLEUS_FLAG_NULLABLE);
    EXPECT_EQ(two->sqlvar[1].sqlind, indicators) << "the caller's arrays stay";
    EXPECT_EQ(two->nNoticeFlags, 3);

    EXPECT_EQ(CopyDescription(nullptr, two.get(), false), 0);
    EXPECT_EQ(two->sqld, 0);
}

TEST(SqldaTest, ConversionsIntoTheCallersTypes)
{
    struct Case
    {
        const char* id;
        OneColumn column;
        std::vector<unsigned char> expected;
    };
    const Case cases[] = {
        {"INTEGER into CHAR(11)",
         {NUCLEUS_TYPE_INTEGER, 4, Bytes<int32_t>(5), NUCLEUS_TYPE_CHAR, 11},
         Text("          5")},
        {"INTEGER into CHAR(4)",
         {NUCLEUS_TYPE_INTEGER, 4, Bytes<int32_t>(5), NUCLEUS_TYPE_CHAR, 4},
         Text("    ")},
        {"SMALLINT into BIGINT",
         {NUCLEUS_TYPE_SMALLINT, 2, Bytes<int16_t>(-3), NUCLEUS_TYPE_BIGINT, 8},
         Bytes<int64_t>(-3)},
        {"BIGINT into INTEGER",
         {NUCLEUS_TYPE_BIGINT, 8, Bytes<int64_t>((1LL << 32) + 2), NUCLEUS_TYPE_INTEGER, 4},
         Bytes<int32_t>(2)},
        {"BIGINT into CHAR",
         {NUCLEUS_TYPE_BIGINT, 8, Bytes<int64_t>(-12345678901LL), NUCLEUS_TYPE_CHAR, 14},
         Text("-12345678901  ")},
        {"VARCHAR into CHAR",
         {NUCLEUS_TYPE_VARCHAR, 10, Varying(3, "abc", 10), NUCLEUS_TYPE_CHAR, 5},
         Text("abc  ")},
        {"VARCHAR into shorter VARCHAR",
         {NUCLEUS_TYPE_VARCHAR, 10, Varying(3, "abc", 10), NUCLEUS_TYPE_VARCHAR, 2},
         {2, 0, 0, 0, 'a', 'b', 0, 0}},
        {"VARCHAR length beyond its column",
         {NUCLEUS_TYPE_VARCHAR, 4, Varying(1000, "abcd", 4), NUCLEUS_TYPE_CHAR, 6},
         Text("abcd  ")},
        {"VARCHAR negative length",
         {NUCLEUS_TYPE_VARCHAR, 4, Varying(-5, "abcd", 4), NUCLEUS_TYPE_CHAR, 2},
         Text("  ")},
        {"CHAR into VARCHAR",
         {NUCLEUS_TYPE_CHAR, 3, Text("xyz"), NUCLEUS_TYPE_VARCHAR, 5},
         {3, 0, 0, 0, 'x', 'y', 'z', 0, 0, 0, 0, 0}},
        {"CHAR into longer CHAR", {NUCLEUS_TYPE_CHAR, 2, Text("xy"), NUCLEUS_TYPE_CHAR, 4}, Text("xy  ")},
        {"BINARY into BINARY", {NUCLEUS_TYPE_BINARY, 2, {1, 2}, NUCLEUS_TYPE_BINARY, 3}, {1, 2, 0}},
        {"DOUBLE into CHAR",
         {NUCLEUS_TYPE_DOUBLE, 8, Bytes<double>(1.5), NUCLEUS_TYPE_CHAR, 22},
         Text("  1.50000000000000e+00")},
        {"REAL into DOUBLE",
         {NUCLEUS_TYPE_REAL, 4, Bytes<float>(0.5f), NUCLEUS_TYPE_DOUBLE, 8},
         Bytes<double>(0.5)},
        {"DATE into CHAR",
         {NUCLEUS_TYPE_DATE, 12, {0xD6, 7, 0, 0, 11, 0, 0, 0, 30, 0, 0, 0}, NUCLEUS_TYPE_CHAR, 12},
         Text("2006-11-30  ")},
        {"TIMESTAMP into CHAR",
         {NUCLEUS_TYPE_TIMESTAMP,
          28,
          {0xD6, 7, 0, 0, 11, 0, 0, 0, 30, 0, 0, 0, 7, 0, 0, 0, 5, 0, 0, 0, 9, 0, 0, 0, 12, 0, 0, 0},
          NUCLEUS_TYPE_CHAR,
          26},
         Text("2006-11-30-07.05.09.000012")},
        {"DECIMAL into CHAR",
         {NUCLEUS_TYPE_DECIMAL, 0x0502, Text("-123.45"), NUCLEUS_TYPE_CHAR, 8},
         Text("-123.45 ")},
        {"DECIMAL into wider DECIMAL",
         {NUCLEUS_TYPE_DECIMAL, 0x0201, Text("1.5"), NUCLEUS_TYPE_DECIMAL, 0x0301},
         {'1', '.', '5', 0, 0}},
    };
    for (const Case& c : cases)
    {
        std::vector<unsigned char> element;
        std::string error;
        ASSERT_EQ(c.column.run(&element, &error), 0) << c.id << ": " << error;
        EXPECT_EQ(element, c.expected) << c.id;
    }
}

TEST(SqldaTest, RefusedConversionsNameTheColumn)
{
    struct Case
    {
        OneColumn column;
        const char* error;
    };
    const Case cases[] = {
        {{NUCLEUS_TYPE_BINARY, 2, {1, 2}, NUCLEUS_TYPE_CHAR, 4}, "Invalid type conversion (column 0)"},
        {{NUCLEUS_TYPE_DATE, 12, {}, NUCLEUS_TYPE_TIMESTAMP, 28}, "Invalid type conversion (column 0)"},
        {{NUCLEUS_TYPE_INTEGER, 4, {}, NUCLEUS_TYPE_DOUBLE, 8}, "Invalid type conversion (column 0)"},
        {{NUCLEUS_TYPE_DECIMAL, 0x0A02, {}, NUCLEUS_TYPE_DECIMAL, 0x0802},
         "Cannot convert DECIMAL because of invalid sqllen (column 0)"},
        {{NUCLEUS_TYPE_INTEGER, 4, {}, NUCLEUS_TYPE_CHAR, -1}, "Invalid sqllen for sqltype (column 0)"},
        {{5, 4, {}, 5, 4}, "Internal error: invalid datatype (column 1)"},
    };
    for (const Case& c : cases)
    {
        std::vector<unsigned char> element;
        std::string error;
        EXPECT_EQ(c.column.run(&element, &error), -10000) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

TEST(SqldaTest, NullValueNeedsAnIndicatorAndLeavesTheElement)
{
    SqldaPtr server = Make(2);
    server->sqld = 2;
    int32_t values[2] = {11, 22};
    int32_t serverIndicators[2] = {0, -1};
    for (int i = 0; i < 2; ++i)
    {
        server->sqlvar[i].sqltype = NUCLEUS_TYPE_INTEGER;
        server->sqlvar[i].sqllen = 4;
        server->sqlvar[i].sqldata = &values[i];
        server->sqlvar[i].sqlind = &serverIndicators[i];
    }
    SqldaPtr caller = Make(3);
    int32_t first = 0, second = 99, secondIndicator = 5, bookmark = 0;
    caller->sqlvar[0].sqltype = NUCLEUS_TYPE_INTEGER;
    caller->sqlvar[0].sqldata = &bookmark;
    for (int i = 1; i < 3; ++i)
        caller->sqlvar[i].sqltype = NUCLEUS_TYPE_INTEGER;
    caller->sqlvar[1].sqldata = &first;
    caller->sqlvar[2].sqldata = &second;

    ENGAPICA context = {};
    const RowSource source = {server.get(), 0, true, 1, nullptr, nullptr};
    EXPECT_EQ(ConvertRowValues(&context, source, caller.get(), 0), -10000);
    EXPECT_STREQ(context.szError, "sqlind is null for NULL data (column 2)");
    EXPECT_EQ(first, 11) << "columns before the failure stay converted";
    EXPECT_EQ(bookmark, 1) << "the first row's bookmark is its number";

    caller->sqlvar[2].sqlind = &secondIndicator;
    EXPECT_EQ(ConvertRowValues(&context, source, caller.get(), 0), 0);
    EXPECT_EQ(secondIndicator, -1);
    EXPECT_EQ(second, 99);
    EXPECT_EQ(caller->sqld, 3);
    EXPECT_EQ(caller->sqlrows, 1);

    caller->sqlvar[0].sqltype = NUCLEUS_TYPE_CHAR;
    EXPECT_EQ(ConvertRowValues(&context, source, caller.get(), 0), -10000);
    EXPECT_STREQ(context.szError, "Invalid sqltype for \".index.\" column");
}
