// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the settings class: per-version value names and the tarvik.ini override file beside
// the program file (first line wins, one separator skipped, read-only and unreadable files).
#include "Registry/ARegistry.h"

#include "Registry/RegistryTestHooks.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace
{
// Checks how setting names and values are resolved, with this function supplying the product
// version so that versioned names end in _1.41. The fixture points the program file into a new
// temporary folder, and tests that need overrides write tarvik.ini there. ReadString looks in that
// file first and then in the open registry key, while writes go to the key alone. The version
// query and the program file path are shared state outside the registry objects, so the fixture
// sets both before a test and resets them afterwards.
CString version141()
{
    return "1.41";
}

class ARegistryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = tarvik::test::MakeTempFolder("program");
        // Only the folder part matters here: no file named tarvik is made, and tarvik.ini is
        // looked up beside this path.
        ARegistrySetProgramFileForTest((m_folder + "/tarvik").c_str());
        m_previousQuery = ARegistry::SetProductVersionQuery(version141);
    }
    void TearDown() override
    {
        ARegistry::SetProductVersionQuery(m_previousQuery);
        ARegistrySetProgramFileForTest(nullptr);
    }
    std::string iniPath() const { return m_folder + "/tarvik.ini"; }
    // ASSERT_TRUE leaves only this helper when the write fails; the calling test is marked as
    // failed but runs on.
    void writeIni(const std::string& text) { ASSERT_TRUE(tarvik::test::WriteFile(iniPath(), text)); }

    std::string m_folder;
    ARegistry::PRODUCT_VERSION_QUERY m_previousQuery = nullptr;
};
} // namespace

TEST_F(ARegistryTest, ListedNamesAreVersionedInTheCallersSpelling)
{
    // Listed names match in any letter case but only as a whole, and the suffix follows the
    // caller's spelling: xmlpath gives xmlpath_1.41, while XML and XMLPathOld stay as they are. An
    // empty name gets no underscore.
    const struct
    {
        const char* name;
        const char* qualified;
    } cases[] = {
        {"XMLPath", "XMLPath_1.41"},
        {"xmlpath", "xmlpath_1.41"},
        {"XMLPATH", "XMLPATH_1.41"},
        {"AlphaBlending", "AlphaBlending_1.41"},
        {"ForumDateSelector", "ForumDateSelector_1.41"},
        {"Language", "Language_1.41"},
        {"Template", "Template_1.41"},
        {"Viewlet", "Viewlet_1.41"},
        {"Filter", "Filter_1.41"},
        {"Syntax", "Syntax_1.41"},
        {"XMLPathOld", "XMLPathOld"},
        {"XML", "XML"},
        {"OracleLibraryPath", "OracleLibraryPath"},
        {"", ""},
    };
    ARegistry registry;
    for (const auto& c : cases)
    {
        CString name = c.name;
        registry.QualifyValueName(name);
        EXPECT_EQ(name, c.qualified) << "name " << c.name;
    }
}

TEST_F(ARegistryTest, WithoutAVersionQueryTheVersionIsEmpty)
{
    ARegistry::SetProductVersionQuery(nullptr);
    ARegistry registry;
    CString name = "Syntax";
    registry.QualifyValueName(name);
    EXPECT_EQ(name, "Syntax_");
}

TEST_F(ARegistryTest, IniLinesApplyByExactPrefixAndTheFirstOneWins)
{
    // The 499 characters fill one piece exactly, so Username begins the next piece and is matched
    // as if it stood at the start of a line.
    const std::string longPiece(499, 'x'); // a longer line goes on as a further line
    // The file must hold the qualified name in the same case, and the one character after it is
    // dropped whatever it is: UsernameX=abc, asked for Username, loses the X and gives =abc.
    const struct
    {
        const char* id;
        std::string ini;
        const char* name;
        BOOL found;
        const char* value;
    } cases[] = {
        {"separator skipped, trailing blanks cut", "XMLPath_1.41=/data   \n", "XMLPath", TRUE, "/data"},
        {"blank and tab separators", "Other\tx\nXMLPath_1.41 /srv/tarvik\t\r\n", "XMLPath", TRUE,
         "/srv/tarvik"},
        {"name alone", "XMLPath_1.41\n", "XMLPath", TRUE, ""},
        {"name alone on the last line", "Other=1\nXMLPath_1.41", "XMLPath", TRUE, ""},
        {"case differs", "xmlpath_1.41=/data\n", "XMLPath", FALSE, "default"},
        {"unversioned in the file", "XMLPath=/data\n", "XMLPath", FALSE, "default"},
        {"any character after the name", "UsernameX=abc\n", "Username", TRUE, "=abc"},
        {"leading blanks kept", "Username=  abc  \n", "Username", TRUE, "  abc"},
        {"first line wins", "Username=first\nUsername=second\n", "Username", TRUE, "first"},
        {"not at the line start", " Username=abc\n# Username=abc\n", "Username", FALSE, "default"},
        {"continued long line", longPiece + "Username=tail\n", "Username", TRUE, "tail"},
        {"empty file", "", "Username", FALSE, "default"},
        // A byte-order mark saved by an editor hid the first line.
        {"byte-order mark before the first line", "\xEF\xBB\xBFXMLPath_1.41=/data\n", "XMLPath", TRUE,
         "/data"},
        {"byte-order mark inside the file", "Other=1\n\xEF\xBB\xBFUsername=abc\n", "Username", FALSE,
         "default"},
    };
    ARegistry registry; // no key held: only the file can answer
    for (const auto& c : cases)
    {
        writeIni(c.ini);
        // Reset for each case, because a read that finds no line returns FALSE and must leave this
        // text alone.
        CString value = "default";
        EXPECT_EQ(registry.ReadString(c.name, value), c.found) << c.id;
        EXPECT_EQ(value, c.value) << c.id;
    }
}

TEST_F(ARegistryTest, IniValueWinsOverTheRegistryButWritesGoToTheRegistry)
{
    writeIni("XMLPath_1.41=/from/ini\n");
    ARegistry writer;
    ASSERT_NE(writer.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_WRITE), nullptr);
    EXPECT_TRUE(writer.WriteString("XMLPath", "/from/registry"));
    EXPECT_TRUE(writer.WriteSubKeyString("Sub", "XMLPath", "/from/subkey"));
    writer.Close();

    ARegistry reader;
    ASSERT_NE(reader.Open(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_READ), nullptr);
    CString value;
    EXPECT_TRUE(reader.ReadString("XMLPath", value));
    EXPECT_EQ(value, "/from/ini");
    // Calling the base class goes past both the file and the name rule, so the stored name is
    // spelled out with its version.
    EXPECT_TRUE(reader.ARegistryKey::ReadString("XMLPath_1.41", value));
    EXPECT_EQ(value, "/from/registry");
    EXPECT_TRUE(reader.ReadSubKeyString("Sub", "XMLPath", value)); // the file is not consulted
    EXPECT_EQ(value, "/from/subkey");

    // An edit of the file takes effect at the next read.
    writeIni("Other=1\n");
    // No line names XMLPath_1.41 any more, so the same open reader falls through to the key.
    EXPECT_TRUE(reader.ReadString("XMLPath", value));
    EXPECT_EQ(value, "/from/registry");
}

TEST_F(ARegistryTest, WithoutKeyAndFileTheDefaultStays)
{
    ARegistry registry;
    CString language = "ENGLISH";
    EXPECT_FALSE(registry.ReadString("Language", language));
    EXPECT_EQ(language, "ENGLISH");
    // With no key held a write has nowhere to go and reports FALSE. An empty subkey name means the
    // held key, so the next call fails too.
    EXPECT_FALSE(registry.WriteString("Language", "GERMAN"));
    EXPECT_FALSE(registry.WriteSubKeyString("", "Language", "GERMAN"));
}

TEST_F(ARegistryTest, ReadOnlyIniIsStillRead)
{
    writeIni("OracleLibraryPath=/opt/oracle/lib\n");
    // Mode 0444 takes write permission away, so opening the file for reading and writing would
    // fail for an ordinary user and lose the value.
    ASSERT_EQ(::chmod(iniPath().c_str(), 0444), 0);
    ARegistry registry;
    CString value;
    EXPECT_TRUE(registry.ReadString("OracleLibraryPath", value));
    EXPECT_EQ(value, "/opt/oracle/lib");
}

TEST_F(ARegistryTest, UnreadableIniFallsBackToTheRegistry)
{
    std::filesystem::create_directory(iniPath()); // a folder where the file should be
    // This function stores the name as given, so the suffix is written by hand to match what
    // ReadString will look up.
    ASSERT_TRUE(RegistryWriteString(HKEY_LOCAL_MACHINE, "Software\\Tarvik", "Language_1.41", "GERMAN"));
    ARegistry registry;
    ASSERT_NE(registry.Open(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_READ), nullptr);
    CString value = "ENGLISH";
    EXPECT_TRUE(registry.ReadString("Language", value));
    EXPECT_EQ(value, "GERMAN");
}

TEST_F(ARegistryTest, SubkeyWritesCreateTheKeyOrUseTheHeldOne)
{
    ARegistry registry;
    ASSERT_NE(registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_WRITE), nullptr);
    EXPECT_TRUE(registry.WriteSubKeyString("", "Language", "GERMAN"));       // the held key itself
    EXPECT_TRUE(registry.WriteSubKeyString("Recent Files", "", ""));         // makes sure the key exists
    EXPECT_TRUE(registry.WriteSubKeyString("Find Strings", "Find1", "abc")); // unversioned name
    registry.Close();

    ARegistryKey key;
    ASSERT_NE(key.Open(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_READ), nullptr);
    CString value;
    EXPECT_TRUE(key.ReadString("Language_1.41", value));
    EXPECT_EQ(value, "GERMAN");
    // The value written with an empty name and empty text reads back as present but empty, so TRUE
    // shows that the subkey was created.
    EXPECT_TRUE(key.ReadSubKeyString("Recent Files", "", value));
    EXPECT_EQ(value, "");
    EXPECT_TRUE(key.ReadSubKeyString("Find Strings", "Find1", value));
    EXPECT_EQ(value, "abc");
}
