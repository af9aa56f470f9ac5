// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the trace log: the entry layout, the small printf subset, texts written as they
// stand, masked passwords, and a trace file that cannot be opened.
#include "Registry/ATraceFile.h"
#include "Registry/TraceLog.h"

#include "support/TestSupport.h"

#include "core/TestHooks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>

namespace
{
// 7 May 2004, 09:03:07 UTC.
constexpr LONGLONG kStampMs = 1083920587000LL;
// Date and time parts carry no leading zeros, so 09:03:07 prints as 9:3:7. The first line break
// ends the stamp line and the second makes the empty line before the text.
const std::string kStamp = "2004/5/7, 9:3:7 - \n\n";

// Freezes the clock so that stamps can be compared as fixed text. Tests create their own
// ATraceFile, because creating one empties the file.
class ATraceFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        AfxSetTestClock(kStampMs);
        m_path = tarvik::test::SettingsFolder() + "/tarvik.log";
    }
    void TearDown() override
    {
        // The trace objects live inside the test bodies and are gone by now, so the shared pointer
        // must not go on naming one.
        ATraceFile::SetCurrent(nullptr);
        AfxResetTestClock();
    }
    std::string contents() const { return tarvik::test::ReadFile(m_path); }

    std::string m_path;
};
} // namespace

TEST_F(ATraceFileTest, CreatingTheObjectEmptiesTheFileForTheUserOnly)
{
    {
        ATraceFile trace(m_path.c_str());
        EXPECT_EQ(contents(), "");
        struct stat st = {};
        ASSERT_EQ(::stat(m_path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
    ASSERT_TRUE(tarvik::test::WriteFile(m_path, "last run\n"));
    ATraceFile again(m_path.c_str());
    EXPECT_EQ(contents(), "");
}

TEST_F(ATraceFileTest, EntryIsStampEmptyLineTextAndLineEnd)
{
    ATraceFile trace(m_path.c_str());
    ATraceFile::SetCurrent(&trace);
    TraceLog("AOracleCursor::display_error -> OUTPUT OFF");
    // Fifteen hours after 09:03:07 on 7 May is 00:03:07 on 8 May, so both the day and the hour of
    // the second stamp change.
    AfxSetTestClock(kStampMs + 3600 * 1000LL * 15);
    TraceLog("line one\nline two");
    EXPECT_EQ(contents(), kStamp + "AOracleCursor::display_error -> OUTPUT OFF\n" +
                              "2004/5/8, 0:3:7 - \n\nline one\nline two\n");
}

TEST_F(ATraceFileTest, PercentInTextIsWrittenAsItStands)
{
    ATraceFile trace(m_path.c_str());
    ATraceFile::SetCurrent(&trace);
    // The text comes with no arguments, so treating it as a format would change or drop its
    // percent sequences.
    TraceLog("ASQLEngineCursor::execute -> %d %s %ld 100% %");
    EXPECT_EQ(contents(), kStamp + "ASQLEngineCursor::execute -> %d %s %ld 100% %\n");
}

TEST_F(ATraceFileTest, PrintKnowsOnlyItsSmallPrintfSubset)
{
    // An unknown sequence takes no argument: in %5d|%d the 1 goes to the second conversion and the
    // 2 is left over. A doubled percent is not an escape, so %%d stays as typed and the 5 fills
    // the later %d. Percent l before another letter vanishes and leaves that letter. Doubles keep
    // six significant digits, and a conversion without an argument prints nothing.
    const struct
    {
        const char* id;
        std::function<void(ATraceFile&)> print;
        const char* text;
    } cases[] = {
        {"numbers", [](ATraceFile& t) { t.Print("%d|%u|%ld|%lu", -5, 7u, -9L, 11UL); }, "-5|7|-9|11"},
        {"double as a stream writes it", [](ATraceFile& t) { t.Print("%f", 3.14159265); }, "3.14159"},
        {"large double", [](ATraceFile& t) { t.Print("%f", 1234567.0); }, "1.23457e+06"},
        {"text", [](ATraceFile& t) { t.Print("<%s>", "abc"); }, "<abc>"},
        {"null text", [](ATraceFile& t) { t.Print("%s", static_cast<const char*>(nullptr)); }, "(null)"},
        {"lone percent last", [](ATraceFile& t) { t.Print("100%"); }, "100%"},
        {"two percents and no conversion", [](ATraceFile& t) { t.Print("%%b"); }, "%%b"},
        {"second percent is plain text", [](ATraceFile& t) { t.Print("%%d|%d", 5); }, "%%d|5"},
        {"no widths", [](ATraceFile& t) { t.Print("%5d|%d", 1, 2); }, "%5d|1"},
        {"percent l before another letter", [](ATraceFile& t) { t.Print("%lx%d", 3); }, "x3"},
        {"percent l last", [](ATraceFile& t) { t.Print("a%l"); }, "a"},
        {"missing argument", [](ATraceFile& t) { t.Print("[%d][%s]"); }, "[][]"},
    };
    for (const auto& c : cases)
    {
        // A new object per case empties the file, so only this case's entry is compared.
        ATraceFile trace(m_path.c_str());
        c.print(trace);
        EXPECT_EQ(contents(), kStamp + c.text + "\n") << c.id;
    }
}

TEST_F(ATraceFileTest, NullFormatWritesTheStampOnly)
{
    ATraceFile trace(m_path.c_str());
    trace.Print(nullptr);
    EXPECT_EQ(contents(), kStamp);
}

TEST_F(ATraceFileTest, WriteAppendsOneValuePerCall)
{
    ATraceFile trace(m_path.c_str());
    // Write returns the object, which allows the chain, and adds neither stamp nor line end.
    trace.Write("n=").Write(42).Write(' ').Write(-1L).Write(' ').Write(7u).Write(' ').Write(0.5);
    EXPECT_EQ(contents(), "n=42 -1 7 0.5");
}

TEST_F(ATraceFileTest, NothingIsWrittenWithoutTheTraceFile)
{
    TraceLog("before the application object");
    ATraceFile trace(m_path.c_str());
    ATraceFile::SetCurrent(&trace);
    TraceLog("CTarvikApp::~CTarvikApp -> Tarvik has ended");
    // The object is still alive here; clearing the pointer alone is enough to stop TraceLog.
    ATraceFile::SetCurrent(nullptr);
    TraceLog("after the application object");
    EXPECT_EQ(contents(), kStamp + "CTarvikApp::~CTarvikApp -> Tarvik has ended\n");
}

TEST_F(ATraceFileTest, FileThatCannotBeOpenedDropsPiecesUntilItCan)
{
    const std::string folder = tarvik::test::SettingsFolder() + "/missing";
    const std::string path = folder + "/tarvik.log";
    ATraceFile trace(path.c_str());
    ATraceFile::SetCurrent(&trace);
    TraceLog("dropped");
    EXPECT_FALSE(std::filesystem::exists(path));

    std::filesystem::create_directory(folder); // every piece tries anew
    TraceLog("written");
    // Only one entry is there: the text dropped earlier is not kept for a later try.
    EXPECT_EQ(tarvik::test::ReadFile(path), kStamp + "written\n");
}

TEST_F(ATraceFileTest, EmptyFolderPutsTheTraceAtTheRoot)
{
    EXPECT_EQ(ATraceFile::PathInFolder(""), "/tarvik.log");
    EXPECT_EQ(ATraceFile::PathInFolder("/home/u/.config/tarvik"), "/home/u/.config/tarvik/tarvik.log");
}

TEST_F(ATraceFileTest, PasswordsAreMasked)
{
    // Keywords match in any case and the blanks around them are kept. A quoted or braced value is
    // masked as a whole, so the blank in "p w" and the semicolon in {a;b} do not end it, while a
    // bare one ends at a blank or semicolon. VALUES stays and the text after it is masked.
    // PASSWORD without an equals sign is left alone, and an empty value gets no stars.
    const struct
    {
        const char* text;
        const char* masked;
    } cases[] = {
        {"ALTER USER scott IDENTIFIED BY tiger", "ALTER USER scott IDENTIFIED BY ****"},
        {"create user a identified  by \"p w\" default tablespace users",
         "create user a identified  by **** default tablespace users"},
        {"GRANT ALL ON *.* TO 'u'@'%' IDENTIFIED BY 'pw';",
         "GRANT ALL ON *.* TO 'u'@'%' IDENTIFIED BY ****;"},
        {"ALTER USER x IDENTIFIED BY VALUES 'A1B2C3'", "ALTER USER x IDENTIFIED BY VALUES ****"},
        {"DSN=ora;UID=scott;PWD=tiger;", "DSN=ora;UID=scott;PWD=****;"},
        {"Driver={x};Pwd={a;b};Server=s", "Driver={x};Pwd=****;Server=s"},
        {"user=sa password = secret host=h", "user=sa password = **** host=h"},
        {"ALTER PROFILE p LIMIT PASSWORD_LIFE_TIME 60", "ALTER PROFILE p LIMIT PASSWORD_LIFE_TIME 60"},
        {"PASSWORD EXPIRE", "PASSWORD EXPIRE"},
        {"PWD=", "PWD="},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ATraceFile::MaskSecrets(c.text), c.masked) << c.text;

    ATraceFile trace(m_path.c_str());
    ATraceFile::SetCurrent(&trace);
    TraceLog("AOracleUser -> ALTER USER scott IDENTIFIED BY tiger");
    // The format itself holds no keyword; the password arrives through the argument, so masking
    // must cover the filled-in text too.
    trace.Print("connect %s", "PWD=tiger");
    EXPECT_EQ(contents(), kStamp + "AOracleUser -> ALTER USER scott IDENTIFIED BY ****\n" + kStamp +
                              "connect PWD=****\n");
}
