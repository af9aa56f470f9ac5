// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the folder comparison: a fixture pair of folders that gives every result code (text
// pairs different and identical, line-end differences, binary pairs through a low byte in the first
// or last 128 bytes and through a NUL beyond both windows, one-sided files and folders, a folder
// against a file, case twins, a dot file, a dangling link, an unreadable file) checked for the
// items in order, their extensions and times, the sink's calls and the report lines; the filter
// (folders always listed, ".*" and "" keep every file, a filter that did not compile keeps none);
// an unreadable root; the item accessors and FolderOfPath.
#include "Merge/DiffContext.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// Runs ComparePair over two temporary folders and checks the items it leaves in a DiffContext, the
// codes sent to the sink, the return value and the printed report. A comparison test fills the
// folders through Left, Right and Both, sets a filter, then calls Run; Rows flattens the items for
// comparison. RefuseOne, installed through SetCompareOpenHook, and the global g_refused make one
// chosen path fail, and TearDown resets both because they outlive the fixture object. The sink
// keeps its codes in call order, so they can be checked against the item order.
struct RecordingSink : CompareStatusSink
{
    std::vector<int> codes;
    void ReportResult(unsigned char result) override { codes.push_back(result); }
};

// Full path to refuse. It is global because the hook is a plain function that receives only the
// path, and it must match the path the comparison builds, such as the right root plus
// "/locked.txt".
std::string g_refused;
// Returns an errno value for the refused path and 0 for others. EACCES is what gives the
// "Permission denied" text expected on stderr.
int RefuseOne(const char* path)
{
    return g_refused == path ? EACCES : 0;
}

struct Row
{
    std::string name;
    std::string extension;
    int result;
};

std::vector<Row> Rows(const DiffContext& context)
{
    std::vector<Row> rows;
    // GetNextItem returns the item at pos and moves pos on. The loop ends when pos turns null, and
    // an empty list gives no rows.
    for (POSITION pos = context.GetFirstItemPosition(); pos;)
    {
        const CompareItem item = context.GetNextItem(pos);
        rows.push_back({static_cast<LPCTSTR>(item.name), static_cast<LPCTSTR>(item.extension), item.result});
    }
    return rows;
}

class DiffContextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The roots carry no trailing slash; the tests add "/" themselves when they spell out
        // expected paths.
        m_root = tarvik::test::MakeTempFolder("diffcontext");
        m_left = m_root + "/L";
        m_right = m_root + "/R";
        ::mkdir(m_left.c_str(), 0755);
        ::mkdir(m_right.c_str(), 0755);
    }
    void TearDown() override
    {
        // Both settings are process-wide, so a test that left them set would make opens fail in
        // the tests after it.
        SetCompareOpenHook(nullptr);
        g_refused.clear();
    }
    void Both(const std::string& name, const std::string& left, const std::string& right)
    {
        Left(name, left);
        Right(name, right);
    }
    void Left(const std::string& name, const std::string& bytes)
    {
        // A failing ASSERT returns from this helper only: the test is marked as failed but its
        // next statements still run.
        ASSERT_TRUE(tarvik::test::WriteFile(m_left + "/" + name, bytes));
    }
    void Right(const std::string& name, const std::string& bytes)
    {
        ASSERT_TRUE(tarvik::test::WriteFile(m_right + "/" + name, bytes));
    }
    void MakeFixture()
    {
        Both(".hidden", "same\n", "same\n");
        Both("a.txt", "one\ntwo\n", "one\ntwo\n");
        Both("b.txt", "one\ntwo\n", "one\nthree\n");
        // At 300 bytes the first window is 0 to 127 and the last 172 to 299. The low byte at 3
        // falls in the first, the one at 290 below in the last.
        std::string low(300, 'x');
        low[3] = '\x01';
        Both("bin1.dat", low, low);
        std::string lowEnd(300, 'y');
        lowEnd[290] = '\x05';
        std::string lowEndChanged = lowEnd;
        // The change sits away from the low byte, so bin2.dat is binary through its end and
        // different through its start.
        lowEndChanged[10] = 'z';
        Both("bin2.dat", lowEnd, lowEndChanged);
        ::mkdir((m_left + "/common").c_str(), 0755);
        ::mkdir((m_right + "/common").c_str(), 0755);
        // A folder on both sides gives a report line but no item, and its contents are not
        // visited.
        Left("common/inner.txt", "not listed\n");
        Both("crlf.txt", "a\r\nb\r\n", "a\nb\n");
        // The link's target does not exist: the name is listed but cannot be followed, which gives
        // ResultError although the right side is a readable file.
        ASSERT_EQ(0, ::symlink((m_left + "/nowhere").c_str(), (m_left + "/dangling").c_str()));
        Right("dangling", "x\n");
        ::mkdir((m_left + "/kind").c_str(), 0755);
        Right("kind", "file\n");
        ::mkdir((m_left + "/ldir").c_str(), 0755);
        Left("ldir/inside.txt", "not listed\n");
        Both("locked.txt", "same\n", "same\n");
        Left("lonly.txt", "l\n");
        // In 2000 bytes the windows are 0 to 127 and 1872 to 1999, so neither sees the NUL at
        // 1000. The pair starts as text, and the line comparison finds the NUL within its first
        // 8192 bytes. The change at 1500 makes it differ.
        std::string nul(2000, 'n');
        nul[1000] = '\0';
        std::string nulChanged = nul;
        nulChanged[1500] = 'm';
        Both("nul.dat", nul, nulChanged);
        ::mkdir((m_right + "/rdir").c_str(), 0755);
        // The bytes are equal and the names differ only in case, yet names pair up only when
        // spelled the same, so each file becomes a one-sided item.
        Left("Readme.TXT", "twin\n");
        Right("README.txt", "twin\n");
        Right("ronly.txt", "r\n");
    }
    int Run(DiffContext& context)
    {
        // The roots come from the context, so a test names them once, in the constructor. The
        // tests expect 0 when nothing differs, 1 for a difference and 2 when an error occurred.
        return ComparePair(nullptr, context.leftRoot, nullptr, context.rightRoot, context, 0);
    }

    std::string m_root;
    std::string m_left;
    std::string m_right;
};
} // namespace

TEST_F(DiffContextTest, FixtureGivesEveryResultInOrderWithSinkCallsAndReportLines)
{
    MakeFixture();
    // Both copies of locked.txt hold the same bytes, so only the refusal can turn this pair into
    // an error.
    g_refused = m_right + "/locked.txt";
    SetCompareOpenHook(RefuseOne);
    RecordingSink sink;
    DiffContext context(m_left.c_str(), m_right.c_str(), &sink);
    ASSERT_TRUE(context.SetFilter(""));
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int outcome = Run(context);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    // Errors outrank differences: the fixture has both, and the result is 2, not 1.
    EXPECT_EQ(2, outcome);

    // The order ignores case, so rdir comes before the README twins and ronly.txt after them;
    // equal names then go by byte, with "README" before "Readme". Extensions are the lower-cased
    // text after the last dot, even when that dot starts the name.
    const std::vector<Row> expected = {
        {".hidden", "hidden", ResultIdentical},
        {"a.txt", "txt", ResultIdentical},
        {"b.txt", "txt", ResultDifferent},
        {"bin1.dat", "dat", ResultBinaryIdentical},
        {"bin2.dat", "dat", ResultBinaryDifferent},
        {"crlf.txt", "txt", ResultDifferent},
        {"dangling", "", ResultError},
        {"kind", "", ResultDifferent},
        {"ldir", "", ResultLeftFolderOnly},
        {"locked.txt", "txt", ResultError},
        {"lonly.txt", "txt", ResultLeftOnly},
        {"nul.dat", "dat", ResultBinaryDifferent},
        {"rdir", "", ResultRightFolderOnly},
        {"README.txt", "txt", ResultRightOnly},
        {"Readme.TXT", "txt", ResultLeftOnly},
        {"ronly.txt", "txt", ResultRightOnly},
    };
    const std::vector<Row> rows = Rows(context);
    // The loop below indexes expected by the row number, so unequal sizes must stop the test here.
    ASSERT_EQ(expected.size(), rows.size());
    std::vector<int> codes;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        EXPECT_EQ(expected[i].name, rows[i].name) << i;
        EXPECT_EQ(expected[i].extension, rows[i].extension) << rows[i].name;
        EXPECT_EQ(expected[i].result, rows[i].result) << rows[i].name;
        codes.push_back(expected[i].result);
    }
    EXPECT_EQ(codes, sink.codes);
    // The whole of stdout is compared, which also shows that the other pairs print nothing there:
    // bin2.dat differs as binary without a "Binary files" line, unlike nul.dat.
    EXPECT_EQ("Common subdirectories: " + m_left + "/common and " + m_right + "/common\n" + "File " + m_left +
                  "/kind is a directory while file " + m_right + "/kind is a regular file\n" +
                  "Binary files " + m_left + "/nul.dat and " + m_right + "/nul.dat differ\n",
              out);
    EXPECT_NE(std::string::npos, err.find(m_left + "/dangling: "));
    EXPECT_NE(std::string::npos, err.find(m_right + "/locked.txt: Permission denied"));

    // Folders and times as the listing gave them; 0 for the missing side.
    POSITION pos = context.GetFirstItemPosition();
    CompareItem item;
    // The walk stops at the name, not at the end of the list, so lonly.txt has to stay in the
    // fixture.
    do
        item = context.GetNextItem(pos);
    while (item.name != "lonly.txt");
    EXPECT_EQ(CString(m_left.c_str()), item.leftFolder);
    EXPECT_EQ(CString(m_right.c_str()), item.rightFolder);
    EXPECT_GT(item.leftTime, 0);
    EXPECT_EQ(0, item.rightTime);
}

TEST_F(DiffContextTest, TimesAreSixtyFourBit)
{
    Both("late.txt", "x\n", "x\n");
    // UTIME_OMIT leaves the access time alone; the second entry is the modification time.
    // 4102444800 exceeds 2147483647, the largest signed 32-bit value, and would wrap to -192522496
    // if narrowed.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {4102444800LL, 0}}; // 2100-01-01
    ASSERT_EQ(0, ::utimensat(AT_FDCWD, (m_left + "/late.txt").c_str(), times, 0));
    DiffContext context(m_left.c_str(), m_right.c_str(), nullptr);
    context.SetFilter("");
    EXPECT_EQ(0, Run(context));
    ASSERT_EQ(1, context.GetItemCount());
    EXPECT_EQ(4102444800LL, context.GetItemAt(context.GetFirstItemPosition()).leftTime);
}

TEST_F(DiffContextTest, FilterAppliesToFilesOnly)
{
    Left("a.txt", "a\n");
    Right("b.dat", "b\n");
    ::mkdir((m_left + "/sub.d").c_str(), 0755);
    // sub.d matches neither "\\.txt$" nor the broken pattern, so its presence in those rows comes
    // only from folders bypassing the filter.
    const struct
    {
        const char* filter;
        std::vector<std::string> names;
    } cases[] = {
        {"", {"a.txt", "b.dat", "sub.d"}},
        {".*", {"a.txt", "b.dat", "sub.d"}},
        {"\\.txt$", {"a.txt", "sub.d"}},
        {"(", {"sub.d"}}, // did not compile: no file at all
    };
    for (const auto& c : cases)
    {
        // A new context for each filter keeps the items of one case out of the next.
        DiffContext context(m_left.c_str(), m_right.c_str(), nullptr);
        // The return value is not asserted, because the "(" case has to go on to the comparison
        // after its pattern fails to compile.
        context.SetFilter(c.filter);
        Run(context);
        std::vector<std::string> names;
        for (const Row& row : Rows(context))
            names.push_back(row.name);
        EXPECT_EQ(c.names, names) << c.filter;
    }
}

TEST_F(DiffContextTest, UnlistableRootGivesOneErrorItemAndEmptyRootNone)
{
    DiffContext empty(m_left.c_str(), m_right.c_str(), nullptr);
    empty.SetFilter("");
    EXPECT_EQ(0, Run(empty));
    EXPECT_EQ(0, empty.GetItemCount());

    Left("a.txt", "a\n");
    // The root itself is refused, not an entry in it. The single item then carries the root's full
    // path as its name, and a.txt is not reported as left only, since the right side's contents
    // are unknown.
    g_refused = m_right;
    SetCompareOpenHook(RefuseOne);
    RecordingSink sink;
    DiffContext context(m_left.c_str(), m_right.c_str(), &sink);
    context.SetFilter("");
    testing::internal::CaptureStderr();
    EXPECT_EQ(2, Run(context));
    testing::internal::GetCapturedStderr();
    const std::vector<Row> rows = Rows(context);
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(m_right, rows[0].name);
    EXPECT_EQ(ResultError, rows[0].result);
    EXPECT_EQ(std::vector<int>{ResultError}, sink.codes);

    // A root that does not exist takes the same route without the hook.
    DiffContext missing((m_root + "/none").c_str(), m_right.c_str(), nullptr);
    missing.SetFilter("");
    testing::internal::CaptureStderr();
    EXPECT_EQ(2, Run(missing));
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(1, missing.GetItemCount());
    EXPECT_EQ(CString((m_root + "/none").c_str()), missing.GetItemAt(missing.GetFirstItemPosition()).name);
}

TEST_F(DiffContextTest, AccessorsAndFolderOfPath)
{
    DiffContext context("/l", "/r", nullptr);
    context.AddItem("Makefile", "/l", "/r", 5, 6, ResultDifferent);
    context.AddItem("a.B.TXT", "/l", "/r", 7, 8, ResultIdentical);
    ASSERT_EQ(2, context.GetItemCount());
    POSITION first = context.GetFirstItemPosition();
    POSITION pos = first;
    // This call moves pos to the second item, while first stays on Makefile for the setters below.
    // Makefile has no dot and so no extension; "a.B.TXT" gives "txt" from its last dot.
    EXPECT_EQ("", context.GetNextItem(pos).extension);
    EXPECT_EQ("txt", context.GetItemAt(pos).extension);
    // A time of 0 means keep the old one: the left time stays 5 while the right goes from 6 to 60.
    context.SetItemTimes(first, 0, 60);
    EXPECT_EQ(5, context.GetItemAt(first).leftTime);
    EXPECT_EQ(60, context.GetItemAt(first).rightTime);
    context.SetItemResult(first, ResultIdentical);
    EXPECT_EQ(ResultIdentical, context.GetItemResult(first));
    // The position goes with its item, so first is not used after this.
    context.RemoveItem(first);
    EXPECT_EQ(1, context.GetItemCount());
    context.RemoveAllItems();
    EXPECT_EQ(0, context.GetItemCount());

    EXPECT_EQ("", FolderOfPath(nullptr));
    EXPECT_EQ("", FolderOfPath(""));
    EXPECT_EQ("/home/u", FolderOfPath("/home/u/a.txt"));
}

TEST_F(DiffContextTest, EntriesThatAreNotBothRegularFilesDifferByKind)
{
    // A plain open of a FIFO for reading waits for a writer, and none comes here; the pair has to
    // be settled by file kind, before any such open.
    ASSERT_EQ(0, ::mkfifo((m_left + "/pipe").c_str(), 0644));
    Right("pipe", "");
    DiffContext context(m_left.c_str(), m_right.c_str(), nullptr);
    context.SetFilter("");
    testing::internal::CaptureStdout();
    // A mismatch of kinds counts as a difference, not as an error, hence 1. The empty right file
    // also changes the wording to "regular empty file".
    EXPECT_EQ(1, Run(context));
    EXPECT_EQ("File " + m_left + "/pipe is a weird file while file " + m_right +
                  "/pipe is a regular empty file\n",
              testing::internal::GetCapturedStdout());
    const std::vector<Row> rows = Rows(context);
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(ResultDifferent, rows[0].result);
}

TEST_F(DiffContextTest, ReadErrorMakesAnErrorItemAndTheOtherPairsAreCompared)
{
    // Reading this process's memory from offset 0 fails (EIO): the engine reports a read error.
    ASSERT_EQ(0, ::symlink("/proc/self/mem", (m_left + "/a.mem").c_str()));
    Right("a.mem", "text\n");
    Both("b.txt", "same\n", "same\n");
    DiffContext context(m_left.c_str(), m_right.c_str(), nullptr);
    context.SetFilter("");
    testing::internal::CaptureStderr();
    // The error on a.mem still decides the return value although the pair compared after it is
    // equal.
    EXPECT_EQ(2, Run(context));
    testing::internal::GetCapturedStderr();
    const std::vector<Row> rows = Rows(context);
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ(ResultError, rows[0].result);
    EXPECT_EQ(ResultIdentical, rows[1].result);
}
