// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the line comparison engine: the edit scripts of small pairs of files (empty and missing
// sides, line ends, moved blocks, runs slid into their canonical place), the binary comparison
// (a NUL within or after the first 8192 bytes, recorded sizes deciding without reading on), large
// identical files compared without hashing a line, and the error return for an unreadable side.
#include "Source/Merge/LineCompareTestSupport.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

using tarvik::test::CompareFiles;
using tarvik::test::CompareOutcome;
using tarvik::test::HunkHeaders;

namespace
{
class LineCompareTest : public ::testing::Test
{
protected:
    void SetUp() override { m_folder = tarvik::test::MakeTempFolder("compare"); }
    std::string File(const std::string& name, const std::string& bytes)
    {
        const std::string path = m_folder + "/" + name;
        EXPECT_TRUE(tarvik::test::WriteFile(path, bytes));
        return path;
    }
    std::string m_folder;
};
} // namespace

TEST_F(LineCompareTest, TextPairsGiveTheirEditScripts)
{
    const struct
    {
        const char* id;
        const char* left; // null: a missing side
        const char* right;
        const char* hunks;
    } cases[] = {
        {"two empty files", "", "", ""},
        {"two missing sides", nullptr, nullptr, ""},
        {"missing against empty", nullptr, "", ""},
        {"empty against three lines", "", "a\nb\nc\n", "0a1,3\n"},
        {"three lines against missing", "a\nb\nc\n", nullptr, "1,3d0\n"},
        {"no final line feed on the right", "a\nb\n", "a\nb", "2c2\n"},
        {"no final line feed on either", "a\nb", "a\nb", ""},
        {"CR LF against LF", "a\r\nb\n", "a\nb\n", "1c1\n"},
        {"one line changed in the middle", "1\n2\n3\n4\n5\n", "1\n2\nX\n4\n5\n", "3c3\n"},
        {"no line in common", "a\nb\nc\n", "x\ny\n", "1,3c1,2\n"},
        {"a block moved to the front", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\na\nb\nc\n",
         "a\nb\nc\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n", "0a1,3\n11,13d13\n"},
        // The extra blank line is reported at the last place the block of blank lines allows.
        {"inserted blank slid to the end of its block", "P\nA\n\n\n\nQ\nZ\n", "p\nA\n\n\n\n\nQ\nz\n",
         "1c1\n5a6\n7c8\n"},
        // Slid to the end of the block, then pulled back to line up with the change on the left.
        {"inserted blank pulled back to the other side's run", "P\nA\n\n\nX\n\nQ\nZ\n",
         "p\nA\n\n\n\n\nQ\nz\n", "1c1\n5c5\n8c8\n"},
        // Backwards it merges with the change before the block.
        {"inserted blank merged with the run before", "P\n\n\nX\n\nQ\nZ\n", "p\n\n\n\n\nQ\nz\n",
         "1c1,2\n4d4\n7c7\n"},
    };
    for (const auto& c : cases)
    {
        const std::string left = c.left ? File(std::string(c.id) + ".l", c.left) : "";
        const std::string right = c.right ? File(std::string(c.id) + ".r", c.right) : "";
        const CompareOutcome outcome = CompareFiles(left, right);
        EXPECT_EQ(outcome.failed, 0) << c.id;
        EXPECT_EQ(outcome.binaryDiffers, -1) << c.id;
        EXPECT_EQ(HunkHeaders(outcome), c.hunks) << c.id;
    }
}

TEST_F(LineCompareTest, LineTablesGiveTheRealLinesAndTheMissingLineFeed)
{
    const CompareOutcome outcome =
        CompareFiles(File("l", "head\nsame\nleft\ntail"), File("r", "head\nsame\nright\ntail"));
    ASSERT_EQ(outcome.runs.size(), 1u);
    EXPECT_EQ(outcome.prefixLines[0], 2);
    EXPECT_EQ(outcome.missingNewline[0], 1);
    EXPECT_EQ(outcome.missingNewline[1], 1);
    // The suffix line is listed too, its added line feed left out.
    const std::vector<std::string> left = {"head\n", "same\n", "left\n", "tail"};
    EXPECT_EQ(outcome.realLines[0], left);
    int realA = 0, realB = 0;
    FileSide side{};
    side.prefixLines = outcome.prefixLines[0];
    ToRealLines(&side, outcome.runs[0].first0, outcome.runs[0].first0 + outcome.runs[0].deleted - 1, &realA,
                &realB);
    EXPECT_EQ(realA, 3);
    EXPECT_EQ(realB, 3);
}

TEST_F(LineCompareTest, SummarizeRunSumsAChainAndGivesLastLines)
{
    EditRun second{nullptr, 2, 0, 7, 9};
    EditRun first{&second, 1, 3, 2, 4};
    int f0, l0, f1, l1, d, i;
    SummarizeRun(&first, &f0, &l0, &f1, &l1, &d, &i);
    EXPECT_EQ(f0, 2);
    EXPECT_EQ(f1, 4);
    EXPECT_EQ(l0, 6); // an empty side: one below its first line
    EXPECT_EQ(l1, 10);
    EXPECT_EQ(d, 3);
    EXPECT_EQ(i, 3);
}

TEST_F(LineCompareTest, IdenticalLargeFilesHashNoLine)
{
    std::string text;
    for (int i = 0; i < 200000; ++i)
        text += "line number " + std::to_string(i) + "\n";
    const CompareOutcome outcome = CompareFiles(File("big.l", text), File("big.r", text));
    EXPECT_TRUE(outcome.runs.empty());
    EXPECT_EQ(outcome.bufferedLines[0], 0);
    EXPECT_EQ(outcome.bufferedLines[1], 0);
    EXPECT_EQ(outcome.prefixLines[0], 200000);
    // The same descriptor on both sides: equal without a second read.
    const CompareOutcome self = CompareFiles(File("self", text), "", true);
    EXPECT_TRUE(self.runs.empty());
    EXPECT_EQ(self.failed, 0);
}

TEST_F(LineCompareTest, ANulInTheFirst8192BytesComparesBytes)
{
    std::string binary(20000, 'x');
    binary[100] = '\0';
    std::string other = binary;
    other[15000] = 'y'; // past the first chunk
    const struct
    {
        const char* id;
        std::string left, right;
        int differs;
    } cases[] = {
        {"equal", binary, binary, 0},
        {"differ in the second chunk", binary, other, 1},
        {"NUL on the right only", std::string(20000, 'x'), binary, 1},
        {"exactly one chunk, equal", binary.substr(0, 8192), binary.substr(0, 8192), 0},
    };
    for (const auto& c : cases)
    {
        const CompareOutcome outcome =
            CompareFiles(File(std::string(c.id) + ".l", c.left), File(std::string(c.id) + ".r", c.right));
        EXPECT_TRUE(outcome.runs.empty()) << c.id;
        EXPECT_EQ(outcome.binaryDiffers, c.differs) << c.id;
    }
    // A NUL after byte 8192 leaves the files text.
    std::string late(10000, 'a');
    late[9000] = '\0';
    const CompareOutcome text = CompareFiles(File("late.l", late + "\n"), File("late.r", late + "\nmore\n"));
    EXPECT_EQ(text.binaryDiffers, -1);
    EXPECT_EQ(HunkHeaders(text), "1a2\n");
}

TEST_F(LineCompareTest, DifferentRecordedSizesDecideBinariesWithoutReadingOn)
{
    std::string binary(100000, 'b');
    binary[0] = '\0';
    const CompareOutcome outcome = CompareFiles(File("b.l", binary), File("b.r", binary + "more"));
    EXPECT_EQ(outcome.binaryDiffers, 1);
    EXPECT_EQ(outcome.offsetAfter[0], 8192); // the first read only
    EXPECT_EQ(outcome.offsetAfter[1], 0);    // not read at all
    // A binary against a missing side: sizes differ too.
    EXPECT_EQ(CompareFiles(File("b2", binary), "").binaryDiffers, 1);
}

TEST_F(LineCompareTest, AnUnreadableSideReturnsTheError)
{
    // A folder opens read-only but cannot be read.
    const std::string folder = tarvik::test::MakeTempFolder("unreadable");
    for (const bool folderFirst : {true, false})
    {
        const std::string file = File("plain", "a\n");
        const CompareOutcome outcome = folderFirst ? CompareFiles(folder, file) : CompareFiles(file, folder);
        EXPECT_EQ(outcome.failed, 1) << folderFirst;
        EXPECT_TRUE(outcome.runs.empty());
        EXPECT_EQ(outcome.binaryDiffers, -1);
    }
}

TEST_F(LineCompareTest, AFileGrownPastItsRecordedSizeIsReadToItsEnd)
{
    // The status says 2 bytes; the file holds more by the time it is read.
    const std::string left = File("grow.l", "a\n");
    const std::string right = File("grow.r", "a\nb\n");
    FileSide sides[2] = {};
    sides[0].name = left.c_str();
    sides[1].name = right.c_str();
    sides[0].desc = ::open(left.c_str(), O_RDONLY);
    sides[1].desc = ::open(right.c_str(), O_RDONLY);
    ::fstat(sides[0].desc, &sides[0].status);
    ::fstat(sides[1].desc, &sides[1].status);
    std::string more;
    for (int i = 0; i < 3000; ++i)
        more += "more " + std::to_string(i) + "\n";
    const int append = ::open(left.c_str(), O_WRONLY | O_APPEND);
    ASSERT_EQ(::write(append, more.data(), more.size()), static_cast<ssize_t>(more.size()));
    ::close(append);
    const std::string grown = "a\n" + more;
    int binary = 0, failed = 0;
    EditRun* script = CompareSides(sides, &binary, &failed);
    EXPECT_EQ(failed, 0);
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(sides[0].bufferedBytes, grown.size());
    EXPECT_EQ(script->deleted, 3000);
    EXPECT_EQ(script->inserted, 1);
    EXPECT_EQ(script->next, nullptr);
    std::free(script);
    FreeSides(sides);
    ::close(sides[0].desc);
    ::close(sides[1].desc);
}

TEST(LineCompareHelpersTest, JoinFolderPathAddsOneSeparator)
{
    const struct
    {
        const char* folder;
        const char* joined;
    } cases[] = {
        {"/home/u", "/home/u/a.txt"}, {"/home/u/", "/home/u/a.txt"}, {"dir\\", "dir\\a.txt"}, {"", "/a.txt"}};
    for (const auto& c : cases)
    {
        char* joined = JoinFolderPath(c.folder, "a.txt");
        EXPECT_STREQ(joined, c.joined) << c.folder;
        std::free(joined);
    }
    char* text = EngineConcat("a", nullptr, "c");
    EXPECT_STREQ(text, "ac");
    std::free(text);
}
