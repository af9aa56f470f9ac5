// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the configuration readers: NUCLEUS entries, nucleus.ini sections and keys, the
// result codes -101 to -106, and the texts those codes give.
#include "Sand/NucleusConfig.h"
#include "Sand/SandErrorText.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace sand;

namespace
{
// Looks settings up through the NUCLEUS variable and the nucleus.ini it leads to, and checks both
// the value and the result code. The fixture writes this text to a temporary folder and names that
// folder in a SUPPORT entry; tests then replace the file or the variable to reach the failure
// codes. An entry in the variable is looked at before the file. The environment belongs to the
// whole process, so it is set and removed around each test. The final test needs neither and maps
// codes to messages and states.
const char* const kIni = "# comment\n"
                         "Key = before any section\n"
                         "[trace]\n"
                         "   APITrace = 0\n"
                         "[CONNECTION SALES]   \n"
                         "HOST = db.example.com  \t# the test server\n"
                         "PORT 5000\n"
                         "[Client]\n"
                         "Timezone = 2147483647\n"
                         "DatePic =\n"
                         "Low = -2147483647\n"
                         "Word = twelve\n"
                         "[Trace]\n"
                         "COMMTrace = 3\n"
                         "APITrace = 1\n"
                         "[ Spaced ]\n"
                         "Key = x\n";

// SetUp writes the file and the variable anew for each test, so a test may overwrite both.
class NucleusConfigTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = tarvik::test::MakeTempFolder("support");
        // A failed write ends SetUp here and the test body is not run, so lookups do not fail
        // merely for want of the file.
        ASSERT_TRUE(tarvik::test::WriteFile(m_folder + "/nucleus.ini", kIni));
        setNucleus("SUPPORT:" + m_folder);
    }
    // Left in place, the variable would steer later tests in the same process.
    void TearDown() override { unsetenv("NUCLEUS"); }
    // The last argument makes setenv replace an existing value; with 0, a second call within a
    // test would have no effect.
    void setNucleus(const std::string& value) { setenv("NUCLEUS", value.c_str(), 1); }

    std::string text(const char* section, const char* key, int expected)
    {
        // The preset text shows that a failed lookup clears the buffer: an expected empty string
        // would otherwise come back as "junk".
        char out[kConfigValueSize] = "junk";
        EXPECT_EQ(GetConfigText(out, section, key), expected) << section << "/" << key;
        return out;
    }

    std::string m_folder;
};
} // namespace

TEST_F(NucleusConfigTest, KeysAreFoundInTheirSections)
{
    EXPECT_EQ(text("Trace", "APITrace", 0), "0") << "section names ignore case; the first line wins";
    EXPECT_EQ(text("TRACE", "COMMTrace", 0), "3") << "a section may occur again";
    EXPECT_EQ(text("CONNECTION SALES", "HOST", 0), "db.example.com") << "a tab starts a comment";
    // A key with nothing after the equals sign is found and succeeds, unlike the missing key
    // below.
    EXPECT_EQ(text("Client", "DatePic", 0), "");
    EXPECT_EQ(text("Client", "Nothing", -104), "");
    EXPECT_EQ(text("Other", "Key", -103), "");
    EXPECT_EQ(text("Spaced", "Key", -103), "") << "no blanks inside the brackets";
    // The line "PORT 5000" has no equals sign, which is a syntax error and not a missing key.
    EXPECT_EQ(text("CONNECTION SALES", "PORT", -105), "");
}

TEST_F(NucleusConfigTest, IntegersMustBeWholeNumbersInRange)
{
    struct Case
    {
        const char* key;
        int result, value;
    };
    // 2147483647 is refused although it fits an int, while -2147483647 is accepted. An empty value
    // succeeds as 0.
    const Case cases[] = {
        {"Timezone", -106, 0}, {"Low", 0, -2147483647}, {"Word", -106, 0},
        {"DatePic", 0, 0},     {"None", -104, 0},
    };
    for (const Case& c : cases)
    {
        // Starting from 99 shows that a refused or missing value also sets the result to 0.
        int value = 99;
        EXPECT_EQ(GetConfigInt(&value, "Client", c.key), c.result) << c.key;
        EXPECT_EQ(value, c.value) << c.key;
    }
}

TEST_F(NucleusConfigTest, BufferSizesFallBackOrAreCapped)
{
    struct Case
    {
        const char* value;
        int size;
    };
    // Zero and an empty value give the maximum of 32768000, and larger numbers are cut to it. A
    // negative or unreadable value gives the default of 524288, as the missing key after the loop
    // does.
    const Case cases[] = {
        {"0", 32768000},  {"-5", 524288},   {"40000000", 32768000}, {"32768000", 32768000},
        {"65536", 65536}, {"lots", 524288}, {"", 32768000},
    };
    for (const Case& c : cases)
    {
        // The file changes on each pass, so the reader has to read it again on each call; a value
        // kept from the first pass would fail the second.
        ASSERT_TRUE(tarvik::test::WriteFile(m_folder + "/nucleus.ini",
                                            std::string("[CONNECTION A]\nFETCHBUFFER = ") + c.value + "\n"));
        EXPECT_EQ(GetConfigBufferSize("CONNECTION A", "FETCHBUFFER"), c.size) << c.value;
    }
    EXPECT_EQ(GetConfigBufferSize("CONNECTION A", "INSERTBUFFER"), 524288);
}

TEST_F(NucleusConfigTest, NucleusEntriesOverrideTheFile)
{
    // Blanks may surround the colon, and a tab separates entries as a blank does. Quotes keep
    // blanks inside a value, a doubled quote stands for one, and text right after the closing
    // quote is joined on, so PORT becomes 4"2x.
    setNucleus("SUPPORT : " + m_folder + "\tAPITrace:1 HOST:'my host' PORT:\"4\"\"2\"x DatePic:");
    EXPECT_EQ(text("Trace", "APITrace", 0), "1");
    EXPECT_EQ(text("CONNECTION SALES", "HOST", 0), "my host");
    EXPECT_EQ(text("CONNECTION SALES", "PORT", 0), "4\"2x");
    EXPECT_EQ(text("Trace", "COMMTrace", 0), "3") << "other keys still come from the file";
    EXPECT_EQ(text("Client", "DatePic", 0), "") << "an empty entry falls back to the file";
    int port = 0;
    setNucleus("APITrace:2 PORT:5001");
    // Entries are matched by key alone, so a section that exists nowhere still finds PORT.
    EXPECT_EQ(GetConfigInt(&port, "Anything", "PORT"), 0);
    EXPECT_EQ(port, 5001) << "an entry needs no file";
    // Without a SUPPORT entry there is no file to turn to for a key the variable lacks.
    EXPECT_EQ(text("Trace", "COMMTrace", -102), "");
}

TEST_F(NucleusConfigTest, MissingVariableOrFileIsReported)
{
    unsetenv("NUCLEUS");
    EXPECT_EQ(text("Trace", "APITrace", -102), "");
    setNucleus("SUPPORT:" + m_folder + "/none");
    EXPECT_EQ(text("Trace", "APITrace", -102), "");
    // An overlong folder name is reported like a missing file.
    setNucleus("SUPPORT:" + std::string(243, 'x'));
    EXPECT_EQ(text("Trace", "APITrace", -102), "");
    char out[kConfigValueSize];
    // Called directly, the reader tells a file it cannot open from an empty path; an empty section
    // or key gives the code of one not found.
    EXPECT_EQ(ReadIniValue(out, (m_folder + "/none.ini").c_str(), "Trace", "APITrace"), -101);
    EXPECT_EQ(ReadIniValue(out, "", "Trace", "APITrace"), -102);
    EXPECT_EQ(ReadIniValue(out, (m_folder + "/nucleus.ini").c_str(), "", "APITrace"), -103);
    EXPECT_EQ(ReadIniValue(out, (m_folder + "/nucleus.ini").c_str(), "Trace", ""), -104);
}

TEST(SandErrorTextTest, LocalCodesGiveTheirTextAndState)
{
    struct Case
    {
        int code, number;
        const char* name;
        const char* text;
        const char* state;
    };
    // A null name drops the quoted part of a message, and number -1 drops the trailing number.
    // Code -305 leaves the state buffer untouched, so the preset "keep" survives there, while an
    // unlisted code gives the general state HY000.
    const Case cases[] = {
        {-305, 2000, "db", "Could not reach server at 'db' : 2000", "keep"},
        {-305, -1, nullptr, "Could not reach server", "keep"},
        {-304, 0, "db", "Could not reach host: 'db'", "08001"},
        {-303, 0, "no.such", "Could not resolve host name: 'no.such'", "08001"},
        {-302, 0, "db", "Network is down", "08001"},
        {-301, 0, nullptr, "Network error", "08001"},
        {-106, 0, "PORT", "Invalid value in configuration settings: 'PORT'", "IM015"},
        {-105, 0, nullptr, "Syntax error in configuration settings", "IM015"},
        {-104, 0, "HOST", "Could not find keyword 'HOST' in configuration settings", "IM010"},
        {-104, 0, nullptr, "Could not find keyword in configuration settings", "IM010"},
        {-103, 0, "CONNECTION X", "Could not find section [CONNECTION X] in configuration file", "IM010"},
        {-103, 0, nullptr, "Could not find section in configuration file", "IM010"},
        {-102, 0, nullptr, "Could not find configuration file", "IM010"},
        {-101, 0, nullptr, "Could not open configuration file", "IM010"},
        {-7, 0, nullptr, "Unknown error", "HY000"},
    };
    for (const Case& c : cases)
    {
        char text[513];
        char state[6] = "keep";
        errorText(text, state, c.code, c.number, c.name);
        EXPECT_STREQ(text, c.text) << c.code;
        EXPECT_STREQ(state, c.state) << c.code;
    }
    // Both buffers may be null; the call passes by returning.
    errorText(nullptr, nullptr, -101, 0, nullptr);
}
