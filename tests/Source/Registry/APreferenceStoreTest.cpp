// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of APreferenceStore: locating, loading and saving preference.xml, the general
// preferences and the saved connection profiles.
#include "Registry/APreferenceStore.h"
#include "Registry/XmlFileParser.h"

#include "support/NestedXml.h"
#include "support/TestSupport.h"
#include "ui/CResourceManager.h"
#include "ui/MessageBoxTestHooks.h"
#include "core/WinStyles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace
{
using tarvik::test::ReadFile;
using tarvik::test::SettingsFolder;
using tarvik::test::WriteFile;

struct Message
{
    char kind; // 'E' error box, 'I' information box
    std::string text;
};

// The boxes shown since the test case began.
std::vector<Message> Boxes()
{
    std::vector<Message> boxes;
    for (const AFX_MESSAGEBOX_RECORD& record : AfxGetMessageBoxRecords())
    {
        const bool error = (record.nType & MB_ICONMASK) == MB_ICONERROR;
        EXPECT_EQ(record.strTitle, error ? "TarvikSQL Error" : "TarvikSQL Information");
        boxes.push_back({error ? 'E' : 'I', record.strText.str()});
    }
    return boxes;
}

std::string dataFile(const std::string& name)
{
    return ReadFile(std::string(TARVIK_TEST_DATA_DIR "/Registry/") + name);
}

// The delivered preference.xml as it stands (with the demo database's InterBase profile).
std::string shippedFile()
{
    return ReadFile(TARVIK_TEST_DATA_DIR "/../../share/preference.xml");
}

// The delivered preference.xml without saved profiles: every list empty.
std::string defaultFile()
{
    std::string xml = shippedFile();
    const std::string open = "<InterbaseConnections>", close = "</InterbaseConnections>";
    const size_t from = xml.find(open);
    const size_t to = xml.find(close);
    if (from != std::string::npos && to != std::string::npos)
        xml.replace(from + open.size(), to - from - open.size(), "\n    ");
    return xml;
}

std::string prefPath()
{
    return SettingsFolder() + "/preference.xml";
}

class APreferenceStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR); // the box titles
        AfxClearMessageBoxRecords();
        APreferenceStore::ResetMissingTagMessagesForTest();
    }

    // A store over the given file contents in the settings folder, profiles and settings read
    // as the main frame does.
    std::unique_ptr<APreferenceStore> Open(const std::string& contents)
    {
        EXPECT_TRUE(WriteFile(prefPath(), contents));
        return Reopen();
    }
    std::unique_ptr<APreferenceStore> Reopen()
    {
        auto store = std::make_unique<APreferenceStore>(CString(SettingsFolder()));
        if (store->IsFileFound() && store->IsLoaded())
        {
            store->LoadAllProfiles();
            store->ReadSettings();
        }
        return store;
    }
};

TEST_F(APreferenceStoreTest, PathIsTheSameWithAndWithoutTrailingSeparator)
{
    ASSERT_TRUE(WriteFile(prefPath(), defaultFile()));
    for (const std::string& folder : {SettingsFolder(), SettingsFolder() + "/"})
    {
        SCOPED_TRACE(folder);
        APreferenceStore store{CString(folder)};
        EXPECT_EQ(store.GetPreferencePath().str(), prefPath());
        EXPECT_TRUE(store.IsFileFound());
        EXPECT_TRUE(store.IsLoaded());
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(APreferenceStoreTest, MissingFileShowsTheSearchedPathAndFailsTheLoad)
{
    APreferenceStore store{CString(SettingsFolder())};
    EXPECT_FALSE(store.IsFileFound());
    EXPECT_FALSE(store.IsLoaded());
    const std::vector<Message> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, 'E');
    EXPECT_EQ(boxes[0].text, "TarvikSQL has not be installed correctly.\n\nCould not load preference file. "
                             "Please reinstall TarvikSQL.\nFile has been searched at : " +
                                 prefPath());
}

// Files the parser must refuse, each with the message it gives.
TEST_F(APreferenceStoreTest, UnreadableDocumentsAreRefusedAsNotWellFormed)
{
    const char* cases[] = {"not-well-formed", "network-dtd", "entity-expansion"};
    for (const char* name : cases)
    {
        SCOPED_TRACE(name);
        AfxClearMessageBoxRecords();
        auto store = Open(dataFile(std::string(name) + "/preference.xml"));
        EXPECT_TRUE(store->IsFileFound());
        EXPECT_FALSE(store->IsLoaded());
        const std::vector<Message> boxes = Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "The preference file is not well formed. Could not load preference file.");
    }
}

TEST_F(APreferenceStoreTest, DocumentTypeIsReadFromTheFilesOwnFolder)
{
    const std::string folder = TARVIK_TEST_DATA_DIR "/Registry/local-dtd/";
    ASSERT_TRUE(WriteFile(SettingsFolder() + "/preference.dtd", ReadFile(folder + "preference.dtd")));
    auto store = Open(ReadFile(folder + "preference.xml"));
    EXPECT_TRUE(store->IsLoaded());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(APreferenceStoreTest, ReadOnlyFileShows709AndStaysUnchanged)
{
    const std::string before = defaultFile();
    auto store = Open(before);
    ASSERT_EQ(::chmod(prefPath().c_str(), 0444), 0);
    store->GetSettings().m_sShowCount = "0";
    store->SaveSettings();
    store->AddOracleConnection("scott", "tiger", "ORCL", "Normal", "");
    const std::vector<Message> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    for (const Message& message : boxes)
        EXPECT_EQ(message.text, "Preferencefile could not be save. Perhaps it is marked as read-only.");
    EXPECT_EQ(ReadFile(prefPath()), before);
    EXPECT_EQ(store->GetOracleLastIndex(), 0); // the change stays in memory
}

// A save used to truncate the file first, so a failing write lost every setting and profile.
TEST_F(APreferenceStoreTest, FailedWriteShows709AndKeepsTheOldFile)
{
    const std::string before = defaultFile();
    auto store = Open(before);
    store->GetSettings().m_sShowCount = "0";
    // Writes past 1 KiB fail with EFBIG while the limit holds (the signal is ignored).
    struct rlimit old;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit small = old;
    small.rlim_cur = 1024;
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    store->SaveSettings();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    const std::vector<Message> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Preferencefile could not be save. Perhaps it is marked as read-only.");
    EXPECT_EQ(ReadFile(prefPath()), before);
    store->SaveSettings(); // the change stayed in memory and goes out with the next save
    EXPECT_EQ(Reopen()->GetSettings().m_sShowCount, "0");
}

TEST_F(APreferenceStoreTest, LoadAndSaveWithoutChangeReproducesTheFile)
{
    const char* cases[] = {"default", "empty lists", "latin1/preference.xml"};
    for (const char* name : cases)
    {
        SCOPED_TRACE(name);
        const std::string before = std::string(name) == "default"       ? shippedFile()
                                   : std::string(name) == "empty lists" ? defaultFile()
                                                                        : dataFile(name);
        auto store = Open(before);
        ASSERT_TRUE(store->IsLoaded());
        store->SaveSettings();
        EXPECT_EQ(ReadFile(prefPath()), before);
    }
}

TEST_F(APreferenceStoreTest, DefaultFileHoldsEveryKeyInReadingOrder)
{
    auto store = Open(defaultFile());
    const APreferenceSettings& settings = store->GetSettings();
    EXPECT_TRUE(Boxes().empty()); // no key missing
    EXPECT_EQ(settings.m_sConnectAtStartup, "0");
    EXPECT_EQ(settings.m_sPrivateProjects, "0");
    EXPECT_EQ(settings.m_sOutputWindowFontType, "Courier New");
    EXPECT_EQ(settings.m_sMergeDifferenceSelectedColor, "8421631");
    EXPECT_EQ(settings.m_sTEX, "1");
    EXPECT_EQ(settings.m_sWordCompletion, "1");
    EXPECT_EQ(settings.m_sSpaceBeforeLeftParanthese, "0");
    EXPECT_EQ(settings.m_sAutoSaveMinutes, "10");
    EXPECT_EQ(settings.m_sNORQTeamTemplates, ""); // "none" reads back empty
    EXPECT_EQ(settings.m_sTemplateAutoSwitch, "1");
    EXPECT_EQ(settings.m_sFTP_EMail, "none");
    EXPECT_EQ(settings.m_sFTP_SimConnections, "10");
}

TEST_F(APreferenceStoreTest, IsoLatin1FileIsWrittenBackInIsoLatin1)
{
    auto store = Open(dataFile("latin1/preference.xml"));
    EXPECT_EQ(store->GetSettings().m_sStartupDatabase, "Datenbank \xc3\x84rger"); // UTF-8 in memory
    store->GetSettings().m_sStartupDatabase = "\xc3\x96l \xe2\x82\xac";           // "Öl €"
    store->SaveSettings();
    const std::string after = ReadFile(prefPath());
    EXPECT_EQ(after.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n", 0), 0u);
    // Ö is one byte in Latin-1; the euro sign has none there and becomes a character reference.
    EXPECT_NE(after.find("<StartupDatabase>\xd6l &#x20AC;</StartupDatabase>"), std::string::npos) << after;
}

TEST_F(APreferenceStoreTest, KeyOutOfOrderReadsEmptyAndShows5016Once)
{
    auto store = Open(dataFile("key-out-of-order/preference.xml"));
    const APreferenceSettings& settings = store->GetSettings();
    EXPECT_EQ(settings.m_sShowCount, "1");
    EXPECT_EQ(settings.m_sConnectAtStartup, "1");
    EXPECT_EQ(settings.m_sCheckInternet, "1");
    EXPECT_EQ(settings.m_sOnlyOneInstance, "");
    EXPECT_EQ(settings.m_sAlwaysMaximizedViews, "");
    EXPECT_EQ(settings.m_sOutputWindowFontType, ""); // later sections are not reached
    store->ReadSettings();
    const std::vector<Message> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, 'E');
    EXPECT_EQ(boxes[0].text, "Tag OnlyOneInstance not found. The Preference might be corrupted.");
}

TEST_F(APreferenceStoreTest, PlaceholdersAreWrittenForEmptyValues)
{
    auto store = Open(defaultFile());
    APreferenceSettings& settings = store->GetSettings();
    settings.m_sMySQLTeamTemplates = "";
    settings.m_sOraclePrivateTemplates = "/srv/templates";
    settings.m_sFTP_EMail = "";
    settings.m_sFTP_Retries = "";
    settings.m_sFTP_ConnectionTimeout = "";
    store->SaveSettings();
    EXPECT_EQ(settings.m_sFTP_Retries, "3"); // the record keeps what was written
    EXPECT_EQ(settings.m_sFTP_ConnectionTimeout, "30");
    const std::string file = ReadFile(prefPath());
    EXPECT_NE(file.find("<FTP_EMail>none</FTP_EMail>"), std::string::npos);
    auto again = Reopen();
    EXPECT_EQ(again->GetSettings().m_sMySQLTeamTemplates, "");
    EXPECT_EQ(again->GetSettings().m_sOraclePrivateTemplates, "/srv/templates");
    EXPECT_EQ(again->GetSettings().m_sFTP_EMail, "none");
    EXPECT_EQ(again->GetSettings().m_sFTP_Retries, "3");
}

// A value written to an element without text used to land in the indentation after it.
TEST_F(APreferenceStoreTest, ValueForAnEmptyElementGoesIntoThatElement)
{
    auto store = Open(dataFile("empty-elements/preference.xml"));
    APreferenceSettings& settings = store->GetSettings();
    EXPECT_EQ(settings.m_sAutoIndent, "");
    EXPECT_EQ(settings.m_sWordCompletion, "1");
    EXPECT_EQ(settings.m_sMySQLPrivateTemplates, "/home/t/private");
    settings.m_sAutoIndent = "1";
    settings.m_sMySQLTeamTemplates = "/home/t/team";
    store->SaveSettings();
    const std::string file = ReadFile(prefPath());
    EXPECT_NE(file.find("        <AutoIndent>1</AutoIndent>\n        <WordCompletion>1</WordCompletion>"),
              std::string::npos)
        << file;
    EXPECT_NE(file.find("<TeamTemplates>/home/t/team</TeamTemplates>\n      </MySQLTemplates>"),
              std::string::npos)
        << file;
    auto again = Reopen();
    EXPECT_EQ(again->GetSettings().m_sAutoIndent, "1");
    EXPECT_EQ(again->GetSettings().m_sAutoSaveMinutes, "5");
}

// ---- Connection profiles -----------------------------------------------------------------------

struct AddCase
{
    const char* id;
    int kind;
    std::vector<CString> first;
    std::vector<CString> second;
    int expectedLastIndex;
};

TEST_F(APreferenceStoreTest, AddSuppressesDuplicatesByTheKindsIdentityFields)
{
    const AddCase cases[] = {
        {"oracle user case",
         APreferenceStore::kOracle,
         {"scott", "a", "ORCL", "Normal", "/x"},
         {"SCOTT", "b", "orcl", "normal", "/y"},
         0},
        {"oracle connect-as",
         APreferenceStore::kOracle,
         {"scott", "a", "ORCL", "Normal", ""},
         {"scott", "a", "ORCL", "SYSDBA", ""},
         1},
        {"mysql port",
         APreferenceStore::kMySql,
         {"h", "3306", "u", "p", "db", ""},
         {"h", "3307", "u", "p", "db", ""},
         1},
        {"interbase password",
         APreferenceStore::kInterbase,
         {"TCP", "srv", "", "/db.fdb", "u", "a"},
         {"TCP", "srv", "", "/db.fdb", "u", "b"},
         1},
        {"db2 server only",
         APreferenceStore::kDB2,
         {"s1", "SAMPLE", "u", "p"},
         {"s2", "SAMPLE", "u", "p"},
         0},
        {"norq port", APreferenceStore::kNORQ, {"u", "p", "s", "1"}, {"u", "p", "s", "2"}, 1},
    };
    for (const AddCase& c : cases)
    {
        SCOPED_TRACE(c.id);
        auto store = Open(defaultFile());
        store->AddConnection(c.kind, c.first.data());
        store->AddConnection(c.kind, c.second.data());
        EXPECT_EQ(store->GetLastIndex(c.kind), c.expectedLastIndex);
        auto again = Reopen(); // every add that appends is saved at once
        EXPECT_EQ(again->GetLastIndex(c.kind), c.expectedLastIndex);
        for (int kind = 0; kind < APreferenceStore::kKindCount; ++kind)
        {
            EXPECT_EQ(again->GetLastIndex(kind), kind == c.kind ? c.expectedLastIndex : -1) << kind;
        }
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(APreferenceStoreTest, PasswordsAreStoredEncryptedAndReadBack)
{
    auto store = Open(defaultFile());
    store->AddPostgreSQLConnection("alice", "s3cret", "db.local", "5432", "sales");
    const std::string file = ReadFile(prefPath());
    EXPECT_EQ(file.find("s3cret"), std::string::npos);
    EXPECT_NE(file.find("<PostgreSQL><User>alice</User><Password>TSX1:"), std::string::npos) << file;
    struct stat info;
    ASSERT_EQ(::stat((SettingsFolder() + "/secret.key").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    auto again = Reopen();
    ASSERT_EQ(again->GetPostgreSQLLastIndex(), 0);
    EXPECT_EQ(*again->GetPostgreSQLPassword(0), "s3cret");
    EXPECT_EQ(*again->GetPostgreSQLDatabase(0), "sales");
}

std::string oracleProfiles(int count)
{
    std::string text = "<?xml version=\"1.0\"?>\n<P><Connections><OracleConnections>";
    for (int i = 0; i < count; ++i)
        text += "<Oracle><User>u" + std::to_string(i) +
                "</User><Password/><ConnectString>db</ConnectString><ConnectAs>Normal</ConnectAs><DLLPath/></"
                "Oracle>";
    return text + "</OracleConnections><MSSQLConnections/></Connections></P>";
}

TEST_F(APreferenceStoreTest, AKindHoldsAtMostAThousandProfiles)
{
    const std::string full = oracleProfiles(1000);
    auto store = Open(full);
    EXPECT_EQ(store->GetOracleLastIndex(), 999);
    EXPECT_TRUE(Boxes().empty());
    store->AddOracleConnection("new", "", "db", "Normal", "");
    EXPECT_EQ(store->GetOracleLastIndex(), 999);
    const std::vector<Message> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, 'I');
    EXPECT_EQ(boxes[0].text, "Maximal stored connections reached.");
    EXPECT_EQ(ReadFile(prefPath()), full);

    AfxClearMessageBoxRecords();
    auto over = Open(oracleProfiles(1001));
    EXPECT_EQ(over->GetOracleLastIndex(), 999);
    const std::vector<Message> overBoxes = Boxes();
    ASSERT_EQ(overBoxes.size(), 1u);
    EXPECT_EQ(overBoxes[0].text, "Maximal stored connections reached.");
}

TEST_F(APreferenceStoreTest, GettersGiveNullOutsideTheSavedRows)
{
    auto store = Open(defaultFile());
    store->AddOracleConnection("scott", "tiger", "ORCL", "Normal", "");
    EXPECT_NE(store->GetOracleUser(0), nullptr);
    for (int row : {-1, 1, 1000})
        EXPECT_EQ(store->GetOracleUser(row), nullptr) << row;
}

TEST_F(APreferenceStoreTest, RemoveByKeyMovesLaterRowsUp)
{
    auto store = Open(defaultFile());
    store->AddOracleConnection("a", "", "DB1", "Normal", "/lib/1");
    store->AddOracleConnection("b", "", "DB2", "Normal", "/lib/2");
    store->AddOracleConnection("c", "", "DB3", "SYSDBA", "/lib/3");
    store->RemoveOracleConnection("B", "db2", "NORMAL");
    ASSERT_EQ(store->GetOracleLastIndex(), 1);
    EXPECT_EQ(*store->GetOracleUser(1), "c");
    EXPECT_EQ(*store->GetOracleDLLPath(1), "/lib/3");
    auto again = Reopen();
    ASSERT_EQ(again->GetOracleLastIndex(), 1);
    EXPECT_EQ(*again->GetOracleUser(0), "a");
    EXPECT_EQ(*again->GetOracleUser(1), "c");
    EXPECT_EQ(*again->GetOracleConnectAs(1), "SYSDBA");

    again->RemoveOracleConnectionAt(0);
    again->RemoveOracleConnectionAt(0);
    EXPECT_EQ(again->GetOracleLastIndex(), -1);
    EXPECT_NE(ReadFile(prefPath()).find("<OracleConnections>\n    </OracleConnections>"), std::string::npos);
}

// Rows and elements used to be matched by counting from the list element, which removed the
// wrong profile when one stood elsewhere below "Connections".
TEST_F(APreferenceStoreTest, RemoveTakesTheElementOfTheRowShown)
{
    auto store = Open(dataFile("stray-profile/preference.xml"));
    ASSERT_EQ(store->GetOracleLastIndex(), 1);
    EXPECT_EQ(*store->GetOracleUser(0), "OLD");
    store->RemoveOracleConnectionAt(0);
    auto again = Reopen();
    ASSERT_EQ(again->GetOracleLastIndex(), 0);
    EXPECT_EQ(*again->GetOracleUser(0), "NEW");
}

TEST_F(APreferenceStoreTest, InterbaseDefaultServerNameStandsForAnEmptyOne)
{
    auto store = Open(defaultFile());
    store->AddInterbaseConnection("TCP", "", "", "/data/emp.fdb", "sysdba", "masterkey");
    store->RemoveInterbaseConnection("(default)", "/DATA/emp.fdb", "SYSDBA");
    EXPECT_EQ(store->GetInterbaseLastIndex(), -1);
    EXPECT_EQ(Reopen()->GetInterbaseLastIndex(), -1);
}

TEST_F(APreferenceStoreTest, SandProfilesKeepTheirColumnsAndForeignPasswordsReadEmpty)
{
    auto store = Open(dataFile("sand-profiles/preference.xml"));
    ASSERT_EQ(store->GetAnalyticLastIndex(), 1);
    EXPECT_EQ(*store->GetAnalyticConnectString(0), "cs1");
    EXPECT_EQ(*store->GetAnalyticServer(0), "srv1");
    EXPECT_EQ(*store->GetAnalyticPort(0), "2001");
    EXPECT_EQ(*store->GetAnalyticPassword(0), ""); // "not-ours" is no stored form of ours
    store->RemoveAnalyticConnection("U1", "CS1", "SRV1");
    ASSERT_EQ(store->GetAnalyticLastIndex(), 0);
    EXPECT_EQ(*store->GetAnalyticUser(0), "u2");
    EXPECT_EQ(*store->GetAnalyticConnectString(0), "cs2");
    EXPECT_EQ(*store->GetAnalyticPort(0), "2002");
}

// A profile of a kind whose list element was missing used to be kept in memory only.
TEST_F(APreferenceStoreTest, AppendMakesAMissingListElement)
{
    auto store = Open(dataFile("sand-profiles/preference.xml"));
    store->AddArchiverConnection("arch", "pw", "acs", "asrv", "2100");
    const std::string file = ReadFile(prefPath());
    EXPECT_NE(file.find("</AnalyticConnections>\n  <ArchiverConnections><Archiver><User>arch</User>"),
              std::string::npos)
        << file;
    auto again = Reopen();
    ASSERT_EQ(again->GetArchiverLastIndex(), 0);
    EXPECT_EQ(*again->GetArchiverConnectString(0), "acs");
    EXPECT_EQ(*again->GetArchiverPort(0), "2100");
    EXPECT_EQ(*again->GetArchiverPassword(0), "pw");
}

TEST_F(APreferenceStoreTest, ReloadReadsProfilesAndSettingsAgain)
{
    auto store = Open(defaultFile());
    auto other = Reopen();
    other->AddMSSQLConnection("sa", "pw", "winbox", "SQL");
    other->GetSettings().m_sShowCount = "0";
    other->SaveSettings();
    store->Reload();
    EXPECT_EQ(store->GetMSSQLLastIndex(), 0);
    EXPECT_EQ(store->GetSettings().m_sShowCount, "0");
    store->Reload();
    EXPECT_EQ(store->GetMSSQLLastIndex(), 0);
}
// ---- Files that must always load again ---------------------------------------------------------

// A value holding "]]>" or a character XML cannot hold was written raw, so the next start found
// preference.xml not well formed; bytes that are not UTF-8 threw out of the save and ended the
// program.
TEST_F(APreferenceStoreTest, ValuesXmlCannotHoldAreSavedSoThatTheFileLoadsAgain)
{
    struct Case
    {
        const char* id;
        const char* value;
        const char* readBack;
    };
    const Case cases[] = {
        {"end of a CDATA section", "a]]>b", "a]]>b"},
        {"control character",
         "a\x01"
         "b",
         "ab"},
        {"U+FFFE", "x\xEF\xBF\xBEy", "xy"},
        {"Windows-1252 bytes", "\xC4rger", "\xC3\x84rger"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        auto store = Open(defaultFile());
        store->GetSettings().m_sStartupDatabase = c.value;
        store->SaveSettings();
        store->AddOracleConnection(c.value, "", "db", "Normal", "");
        auto again = Reopen();
        ASSERT_TRUE(again->IsLoaded());
        EXPECT_EQ(again->GetSettings().m_sStartupDatabase, c.readBack);
        ASSERT_EQ(again->GetOracleLastIndex(), 0);
        EXPECT_EQ(*again->GetOracleUser(0), c.readBack);
    }
    EXPECT_TRUE(Boxes().empty());
}

// A file nested 200,000 levels deep ran the stack out while the XML library freed its tree.
TEST_F(APreferenceStoreTest, FileNestedDeeperThanTheLimitIsRefusedAsDamagedAndLeftAsItIs)
{
    for (const int depth : {200000, XmlMaxElementDepth})
    {
        SCOPED_TRACE(depth);
        AfxClearMessageBoxRecords();
        const std::string text = tarvik::test::NestedXml("P", "a", depth);
        EXPECT_FALSE(Open(text)->IsLoaded());
        const std::vector<Message> boxes = Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "The preference file is not well formed. Could not load preference file.");
        EXPECT_EQ(ReadFile(prefPath()), text);
    }
    // One level less (the root counts too) is as deep as a file may go; it loads and saves.
    const std::string text = tarvik::test::NestedXml("P", "a", XmlMaxElementDepth - 1);
    auto store = Open(text);
    ASSERT_TRUE(store->IsLoaded());
    EXPECT_TRUE(store->Save());
    EXPECT_TRUE(Reopen()->IsLoaded());
}

// A UTF-16 file was written without its byte-order mark, so the next load dropped the declaration
// and the save after it wrote UTF-8.
TEST_F(APreferenceStoreTest, Utf16FileStaysUtf16AcrossSaves)
{
    std::string text = defaultFile();
    const std::string utf8 = "encoding=\"UTF-8\"";
    ASSERT_NE(text.find(utf8), std::string::npos);
    text.replace(text.find(utf8), utf8.size(), "encoding=\"UTF-16\"");
    std::string utf16 = "\xFF\xFE";
    for (char ch : text)
    {
        ASSERT_GE(ch, 0) << "the default file is ASCII";
        utf16 += ch;
        utf16 += '\0';
    }
    auto store = Open(utf16);
    ASSERT_TRUE(store->IsLoaded());
    store->GetSettings().m_sShowCount = "0";
    store->SaveSettings();
    const std::string first = ReadFile(prefPath());
    EXPECT_TRUE(first.rfind("\xFF\xFE<\0?\0x\0m\0l\0", 0) == 0 ||
                first.rfind("\xFE\xFF\0<\0?\0x\0m\0l", 0) == 0);
    auto again = Reopen();
    ASSERT_TRUE(again->IsLoaded());
    EXPECT_EQ(again->GetSettings().m_sShowCount, "0");
    again->SaveSettings();
    EXPECT_EQ(ReadFile(prefPath()), first);
    EXPECT_TRUE(Boxes().empty());
}

// An external entity naming a file beside preference.xml pulled that file (the store's key) into
// a setting, and the next save wrote it into preference.xml in clear.
TEST_F(APreferenceStoreTest, ExternalEntitiesAreNotRead)
{
    ASSERT_TRUE(WriteFile(SettingsFolder() + "/secret.key", "KEYBYTES"));
    auto store = Open(dataFile("external-entity/preference.xml"));
    ASSERT_TRUE(store->IsLoaded());
    ASSERT_EQ(store->GetOracleLastIndex(), 0);
    EXPECT_EQ(*store->GetOracleUser(0), "");
    EXPECT_EQ(*store->GetOracleConnectString(0), "small"); // an internal entity still expands
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(ReadFile(prefPath()).find("KEYBYTES"), std::string::npos);
    EXPECT_TRUE(Boxes().empty());
}

// One 50 kB entity referenced 5,000 times (a 76 kB file) took 1 GB and seconds to load and was
// saved back as 250 MB; in an attribute value or an attribute default it took minutes.
TEST_F(APreferenceStoreTest, EntityExpansionIsLimitedInSize)
{
    const std::string head = "<!DOCTYPE P [<!ELEMENT P ANY><!ATTLIST P a CDATA #IMPLIED><!ENTITY e \"" +
                             std::string(50000, 'x') + "\">";
    std::string refs;
    for (int i = 0; i < 5000; ++i)
        refs += "&e;";
    struct Case
    {
        const char* id;
        std::string text;
        bool loads;
    };
    const Case cases[] = {
        {"content", head + "]><P>" + refs + "</P>", false},
        {"attribute value", head + "]><P a=\"" + refs + "\"/>", false},
        {"attribute default", head + "<!ATTLIST P c CDATA \"" + refs + "\">]><P/>", false},
        {"a few references", head + "<!ATTLIST P c CDATA \"plain\">]><P a=\"&e;\">&e;&e;</P>", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        AfxClearMessageBoxRecords();
        auto store = Open(c.text);
        EXPECT_EQ(store->IsLoaded(), c.loads);
        const std::vector<Message> boxes = Boxes();
        if (c.loads)
        {
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(store->GetDocumentForTest()->getDocumentElement()->getTextContent()[99999], u'x');
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "The preference file is not well formed. Could not load preference file.");
    }
}

// Loading 380,000 profiles took over 20 s: each kind walked the whole document. One walk reads
// all kinds now, and it must read what each kind's own walk reads, also where a profile lacks a
// field and the lookup runs on into the next profiles.
TEST_F(APreferenceStoreTest, OneWalkReadsWhatEachKindsOwnWalkReads)
{
    for (const char* name : {"missing-field", "stray-profile", "sand-profiles"})
    {
        SCOPED_TRACE(name);
        ASSERT_TRUE(WriteFile(prefPath(), dataFile(std::string(name) + "/preference.xml")));
        APreferenceStore all{CString(SettingsFolder())};
        APreferenceStore each{CString(SettingsFolder())};
        all.LoadAllProfiles();
        for (int kind = 0; kind < APreferenceStore::kKindCount; ++kind)
            each.LoadProfiles(kind);
        for (int kind = 0; kind < APreferenceStore::kKindCount; ++kind)
        {
            ASSERT_EQ(all.GetLastIndex(kind), each.GetLastIndex(kind)) << kind;
            for (int row = 0; row <= all.GetLastIndex(kind); ++row)
                for (int field = 0; all.GetProfileField(kind, field, row); ++field)
                    EXPECT_EQ(*all.GetProfileField(kind, field, row), *each.GetProfileField(kind, field, row))
                        << kind << "/" << row << "/" << field;
        }
    }
    ASSERT_TRUE(WriteFile(prefPath(), dataFile("missing-field/preference.xml")));
    APreferenceStore store{CString(SettingsFolder())};
    store.LoadAllProfiles();
    // The first Oracle profile lacks DLLPath: its lookup takes the MySQL profile's, which MySQL
    // reads all the same; the first DB2 profile lacks Password: its lookup passes the second.
    ASSERT_EQ(store.GetOracleLastIndex(), 2);
    EXPECT_EQ(*store.GetOracleDLLPath(0), "/m");
    EXPECT_EQ(*store.GetOracleUser(1), "second");
    EXPECT_EQ(store.GetMySqlLastIndex(), 0);
    EXPECT_EQ(store.GetDB2LastIndex(), 0);
}
} // namespace
