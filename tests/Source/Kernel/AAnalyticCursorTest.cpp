// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SAND cursor end to end through the Sand library against the simulated Nucleus
// server: a statement without result (no describe, no fields), a result of every type shown as
// text, long values cut to 128 characters, a failing statement's one box, a fetch failing
// part-way, close and re-open, and the values the wire could make read past their buffers.
#include "ASandTestFixture.h"
#include "FetchFailureTestSupport.h"

#include "Kernel/AAnalyticCursor.h"
#include "Kernel/AArchiverConnection.h"
#include "Kernel/AArchiverCursor.h"

#include "Sand/QueryValues.h"
#include "Sand/Sqlda.h"

#include <cstring>
#include <limits>

namespace
{
class AAnalyticCursorTest : public ASandTestFixture
{
protected:
    void SetUp() override
    {
        ASandTestFixture::SetUp();
        connection = Login();
    }
    static SimColumn Column(const char* pszName, int nType, int nLength)
    {
        SimColumn column;
        column.name = pszName;
        column.type = nType;
        column.length = nLength;
        return column;
    }
};
} // namespace

TEST_F(AAnalyticCursorTest, StatementWithoutResultIsExecutedWithoutADescribe)
{
    sim.server.setTable({});
    const size_t nBefore = sim.server.requests().size();
    CString statement("INSERT INTO t VALUES (1)");
    AAnalyticCursor cursor(connection.get(), &statement, 1);
    EXPECT_EQ(cursor.GetStatus(), 1);
    EXPECT_EQ(cursor.GetQueryNumber(), 0);
    EXPECT_EQ(cursor.execute(0), 0);
    EXPECT_EQ(cursor.countFields(connection.get()), 0);
    CString name("unchanged");
    int nType = -1, nSize = -1;
    cursor.getFieldInfo(0, &name, &nType, &nSize);
    EXPECT_EQ(name, "unchanged");
    EXPECT_EQ(cursor.fetch(), 1);
    EXPECT_EQ(cursor.close(), 0); // no query was open
    EXPECT_EQ(sim.Commands(nBefore), std::vector<int>{NUCLEUS_API_COMMAND});
    EXPECT_EQ(sim.server.requests().back().strings[0], "INSERT INTO t VALUES (1)");
    EXPECT_EQ(cursor.bindPlaceHolder(connection.get(), &name), 1);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(AAnalyticCursorTest, EveryTypeIsShownAsText)
{
    struct Case
    {
        SimColumn column;
        SimValue value;
        const char* pszText;
        int nBufferSize;
    };
    const std::string longChar(200, 'c');
    const Case cases[] = {
        {Column("S", NUCLEUS_TYPE_SMALLINT, 2), SimValue::Int(-3), "-3", 2},
        {Column("I", NUCLEUS_TYPE_INTEGER, 4), SimValue::Int(2147483647), "2147483647", 4},
        {Column("B", NUCLEUS_TYPE_BIGINT, 8), SimValue::Int(9007199254740993LL), "9007199254740993", 8},
        {Column("D", NUCLEUS_TYPE_DOUBLE, 8), SimValue::Real(2.5), "2.500000", 8},
        {Column("DS", NUCLEUS_TYPE_DOUBLE, 8), SimValue::Real(1e-9), "1.0000000000000001e-09", 8},
        {Column("DZ", NUCLEUS_TYPE_DOUBLE, 8), SimValue::Real(0), "0.000000", 8},
        {Column("R", NUCLEUS_TYPE_REAL, 4), SimValue::Real(-0.5), "-0.500000", 4},
        {Column("DT", NUCLEUS_TYPE_DATE, 12), SimValue::Parts({2026, 2, 7}), "2026-02-07", 12},
        {Column("TM", NUCLEUS_TYPE_TIME, 12), SimValue::Parts({8, 5, 9}), "08:05:09", 12},
        {Column("TS", NUCLEUS_TYPE_TIMESTAMP, 28), SimValue::Parts({2026, 12, 17, 23, 4, 5, 42}),
         "2026-12-17 23:04:05.000042", 28},
        {Column("C", NUCLEUS_TYPE_CHAR, 200), SimValue::Text(longChar), nullptr, 200},
        {Column("V", NUCLEUS_TYPE_VARCHAR, 10), SimValue::Text("abc"), "abc", 16},
        {Column("DEC", NUCLEUS_TYPE_DECIMAL, (5 << 8) | 2), SimValue::Text("-12.50"), "-12.50", 7},
        {Column("N", NUCLEUS_TYPE_INTEGER, 4), SimValue::Null(), "", 4},
    };
    SimTable table;
    std::vector<SimValue> row;
    for (const Case& c : cases)
    {
        table.columns.push_back(c.column);
        row.push_back(c.value);
    }
    table.rows = {row, row};
    sim.server.setTable(table);

    CString statement("SELECT * FROM everything");
    AAnalyticCursor cursor(connection.get(), &statement, 1);
    ASSERT_EQ(cursor.GetStatus(), 1) << (Boxes().empty() ? "" : Boxes()[0].GetString());
    EXPECT_GE(cursor.GetQueryNumber(), 100);
    EXPECT_EQ(cursor.countFields(connection.get()), int(std::size(cases)));
    std::vector<CString> buffers(std::size(cases), CString(' ', 4096));
    for (CString& buffer : buffers)
        EXPECT_EQ(cursor.describeSelect(connection.get(), &buffer), 0);
    ASSERT_EQ(cursor.execute(0), 0);
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        CString name;
        int nType = 0, nSize = 0;
        cursor.getFieldInfo(int(i), &name, &nType, &nSize);
        EXPECT_EQ(name, cases[i].column.name.c_str());
        EXPECT_EQ(nType, cases[i].column.type) << name.GetString();
        EXPECT_EQ(nSize, cases[i].nBufferSize) << name.GetString();
    }
    ASSERT_EQ(cursor.fetch(), 0) << (Boxes().empty() ? "" : Boxes()[0].GetString());
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const std::string expected = cases[i].pszText ? cases[i].pszText : std::string(128, 'c');
        EXPECT_EQ(buffers[i].GetString(), expected) << cases[i].column.name;
    }
    EXPECT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(cursor.fetch(), 1);
    const size_t nBefore = sim.server.requests().size();
    EXPECT_EQ(cursor.close(), 1);
    EXPECT_EQ(sim.Commands(nBefore), std::vector<int>{NUCLEUS_API_QEND});
    EXPECT_EQ(cursor.close(), 0);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(AAnalyticCursorTest, FailingStatementShowsOneBoxOnlyWithTheFlag)
{
    for (int bShow : {1, 0})
    {
        recorder.Clear();
        SimResponse refused;
        refused.retcode = -300;
        refused.errorText = "no such table";
        sim.server.push(refused);
        CString statement("SELECT * FROM missing");
        AAnalyticCursor cursor(connection.get(), &statement, bShow);
        EXPECT_EQ(cursor.GetStatus(), 0);
        EXPECT_EQ(cursor.execute(0), 1);
        EXPECT_EQ(cursor.fetch(), 1);
        EXPECT_EQ(Boxes().size(), bShow ? 1u : 0u);
        const std::string text = cursor.GetErrorText()->GetString();
        EXPECT_NE(text.find("no such table"), std::string::npos) << text;
        EXPECT_EQ(*cursor.GetErrorCode(), "");
    }
}

TEST_F(AAnalyticCursorTest, AFetchFailingPartWayIsAFailureWithTheServersTextShownOnce)
{
    // A binary column makes the library fetch one row a request, so that a failed request is the
    // fetch of one row.
    SimTable table;
    table.columns = {Column("ID", NUCLEUS_TYPE_INTEGER, 4), Column("B", NUCLEUS_TYPE_BINARY, 2)};
    for (int i = 1; i <= 5; ++i)
        table.rows.push_back({SimValue::Int(i), SimValue::Text("ab")});
    sim.server.setTable(table);
    SimResponse broken;
    broken.retcode = -300;
    broken.errorText = "fetch trouble";
    const FetchFailureCase c{"SELECT id FROM broken", 0, "fetch trouble", "SELECT id FROM whole",
                             "SELECT * FROM missing"};
    CString value(' ', 16);
    {
        CString statement(c.pszFailsAtRow);
        AAnalyticCursor cursor(connection.get(), &statement, 0);
        ASSERT_EQ(cursor.execute(0), 0);
        cursor.describeSelect(connection.get(), &value);
        ASSERT_EQ(cursor.fetch(), 0);
        ASSERT_EQ(cursor.fetch(), 0);
        sim.server.failNextFetch(broken);
        ExpectFetchFailsPartWay(cursor, c);
        cursor.close();
    }
    {
        CString statement(c.pszWhole);
        AAnalyticCursor cursor(connection.get(), &statement, 0);
        ASSERT_EQ(cursor.execute(0), 0);
        cursor.describeSelect(connection.get(), &value);
        ExpectWholeResultEnds(cursor);
        cursor.close();
    }
    // Through the runner the server fails the first fetch, and refuses the other statement.
    ExpectOneReportPerFailure(connection.get(), c, recorder, -1,
                              [&](AStatementRunner& runner)
                              {
                                  SimResponse refused;
                                  refused.retcode = -300;
                                  refused.errorText = "no such table";
                                  if (runner.GetStatement() == c.pszFailsAtRow)
                                      sim.server.failNextFetch(broken);
                                  else if (runner.GetStatement() == c.pszFailsAtExecute)
                                      sim.server.push(refused);
                              });
}

TEST_F(AAnalyticCursorTest, SecondOpenNeedsACloseAndTheCursorIsReusable)
{
    SimTable table;
    table.columns = {Column("N", NUCLEUS_TYPE_INTEGER, 4)};
    table.rows = {{SimValue::Int(7)}};
    sim.server.setTable(table);
    CString statement("SELECT n FROM t");
    AArchiverCursor cursor(connection.get(), &statement, 0);
    ASSERT_EQ(cursor.GetStatus(), 1);
    EXPECT_EQ(cursor.open(connection.get(), &statement), 0);
    EXPECT_EQ(cursor.close(), 1);
    cursor.Instantiate(connection.get(), &statement, 0);
    EXPECT_EQ(cursor.GetStatus(), 1);
    CString value(' ', 4096);
    cursor.describeSelect(connection.get(), &value);
    // getFieldInfo describes first when execute was not called.
    CString name;
    int nType = 0, nSize = 0;
    cursor.getFieldInfo(0, &name, &nType, &nSize);
    EXPECT_EQ(name, "N");
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(value, "7");
}

TEST_F(AAnalyticCursorTest, CommitEndsTheOpenQueryOfACursor)
{
    SimTable table;
    table.columns = {Column("N", NUCLEUS_TYPE_INTEGER, 4)};
    table.rows = {{SimValue::Int(1)}, {SimValue::Int(2)}};
    sim.server.setTable(table);
    CString statement("SELECT n FROM t");
    AAnalyticCursor cursor(connection.get(), &statement, 0);
    ASSERT_EQ(cursor.execute(0), 0);
    EXPECT_EQ(connection->Commit(), 1);
    EXPECT_EQ(cursor.fetch(), 1);
    EXPECT_NE(cursor.GetErrorText()->Find("Invalid query"), -1) << cursor.GetErrorText()->GetString();
}

TEST(AAnalyticCursorValueTest, LengthPrefixNeverReadsPastTheBuffer)
{
    // A VARCHAR whose length word says more than its buffer holds was read past the buffer.
    unsigned char buffer[8] = {};
    const int32_t nLength = 1000;
    std::memcpy(buffer, &nLength, sizeof nLength);
    std::memcpy(buffer + 4, "abcd", 4);
    EXPECT_EQ(AAnalyticCursor::ValueText(NUCLEUS_TYPE_VARCHAR, 4, 8, buffer), "abcd");
    EXPECT_EQ(AAnalyticCursor::ValueText(NUCLEUS_TYPE_BLOB, 4, 8, buffer), "abcd");
    const int32_t nNegative = -5;
    std::memcpy(buffer, &nNegative, sizeof nNegative);
    EXPECT_EQ(AAnalyticCursor::ValueText(NUCLEUS_TYPE_VARCHAR, 4, 8, buffer), "");
    // DECIMAL text without a terminator stops at the buffer's end.
    const char digits[7] = {'1', '2', '3', '.', '4', '5', '6'};
    EXPECT_EQ(AAnalyticCursor::ValueText(NUCLEUS_TYPE_DECIMAL, (5 << 8) | 2, 7, digits), "123.456");
}

TEST(AAnalyticCursorValueTest, TinyRealsKeepTheirDigitsAndOtherValuesKeepPercentF)
{
    struct Case
    {
        double value;
        const char* pszText;
    };
    const Case cases[] = {{1e-7, "9.9999999999999995e-08"},
                          {-4e-7, "-3.9999999999999998e-07"},
                          {0.0000006, "0.000001"},
                          {0, "0.000000"},
                          {-0.0, "-0.000000"},
                          {1234.5, "1234.500000"}};
    for (const Case& c : cases)
        EXPECT_EQ(AAnalyticCursor::ValueText(NUCLEUS_TYPE_DOUBLE, 8, 8, &c.value), c.pszText) << c.value;
    const float fTiny = 1e-7f;
    EXPECT_EQ(AAnalyticCursor::ValueText(NUCLEUS_TYPE_REAL, 4, 4, &fTiny), "1.0000000116860974e-07");
    EXPECT_EQ(AAnalyticCursor::BufferSize(NUCLEUS_TYPE_DECIMAL, (4 << 8) | 4), 7);
    EXPECT_EQ(AAnalyticCursor::BufferSize(NUCLEUS_TYPE_VARCHAR, 5), 12);
    EXPECT_EQ(AAnalyticCursor::BufferSize(0, 5), 0);
}
