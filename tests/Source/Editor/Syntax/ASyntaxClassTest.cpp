// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of ASyntaxClass (the syntax definitions store) and AUtil::LoadSyntaxDefinition: reading
// SYNTAX.XML and keyword files with their order and emptiness rules, choosing the entry for a
// file, and rewriting the files.
#include "Editor/Syntax/ASyntaxClass.h"

#include "Base/AProgramVersion.h"
#include "DBUtilities/AUtil.h"
#include "Registry/ARegistry.h"

#include "support/NestedXml.h"
#include "support/TestSupport.h"
#include "ui/CResourceManager.h"
#include "ui/MessageBoxTestHooks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <sys/stat.h>

#include <xercesc/util/PlatformUtils.hpp>

namespace
{
using tarvik::test::MakeTempFolder;
using tarvik::test::ReadFile;
using tarvik::test::WriteFile;

// The root element is left open on purpose: whoever builds on this head must close it, as
// syntaxFile and keywordFile do. The system id is relative, so definition.dtd has to lie beside
// the written file. The comment node stands outside the entries, which lets the saving test see
// that such content survives a rewrite.
const char kHead[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<!DOCTYPE SyntaxHighlightingDefinition SYSTEM \"definition.dtd\">\n"
                     "<!-- kept on saving -->\n"
                     "<SyntaxHighlightingDefinition>\n";

// The values go into the text unescaped, so a caller who needs markup characters must pass them as
// entities. The four leading blanks and the closing line end become text nodes between the
// entries, and the saving tests count on exactly that whitespace.
std::string entry(const char* filter, const char* file, const char* description, const char* enable)
{
    return std::string("    <SyntaxEntry><Filter>") + filter + "</Filter><SyntaxFile>" + file +
           "</SyntaxFile><SyntaxDescription>" + description + "</SyntaxDescription><Enable>" + enable +
           "</Enable></SyntaxEntry>\n";
}

// An empty entries string still gives a SyntaxEntries element holding only whitespace, which loads
// as a store without entries. Version stands in front of the list; a file with the two swapped
// loads but is refused on saving.
std::string syntaxFile(const std::string& entries, const char* version = "1.20")
{
    return std::string(kHead) + "  <Version>" + version + "</Version>\n  <SyntaxEntries>\n" + entries +
           "  </SyntaxEntries>\n</SyntaxHighlightingDefinition>\n";
}

// The order of these five elements is part of the format: a keyword file with the first two
// swapped does not load.
const char kSettings[] = "  <CaseSensitive>0</CaseSensitive>\n  <LineComment>--</LineComment>\n"
                         "  <BlockCommentOn>/*</BlockCommentOn>\n  <BlockCommentOff>*/</BlockCommentOff>\n"
                         "  <ExtendedSyntax>#</ExtendedSyntax>\n";

// The settings follow the keyword list, and a test replaces the whole block, not single values, so
// it must pass all five elements in order.
std::string keywordFile(const std::string& entries, const std::string& settings = kSettings)
{
    return std::string(kHead) + "  <Version>1.20</Version>\n  <KeywordEntries>\n" + entries +
           "  </KeywordEntries>\n" + settings + "</SyntaxHighlightingDefinition>\n";
}

// Saving stamps this value into the Version element, so expectations are built from it instead of
// a literal that would go stale with the next program version.
std::string fileVersion()
{
    CString product;
    CString file;
    AProgramVersion::GetVersionStrings(product, file);
    return file.GetString();
}

// ASyntaxClass gets no path from its caller; it finds its folder through the registry setting.
// Each test therefore works by filling m_folder first and constructing the store afterwards,
// because the constructor already does the loading.
class ASyntaxClassTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Xerces counts these calls, so each one needs its own Terminate, given back in TearDown.
        // A store holds the library as well, as StoreKeepsTheXmlLibraryUntilItGoes shows.
        xercesc::XMLPlatformUtils::Initialize();
        AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR);
        // The records outlive a single test. Without this, the tests that expect exactly one
        // message would also count those of earlier ones.
        AfxClearMessageBoxRecords();
        m_folder = MakeTempFolder("syntax");
        PointSettingAtFolder();
        // The written files name their document type by a relative path, so a copy has to lie in
        // the temporary folder too.
        ASSERT_TRUE(WriteFile(m_folder + "/definition.dtd",
                              ReadFile(TARVIK_TEST_DATA_DIR "/../../share/syntax/definition.dtd")));
    }
    void TearDown() override { xercesc::XMLPlatformUtils::Terminate(); }

    // The Syntax setting names a value per program version.
    void PointSettingAtFolder()
    {
        // Call this again after changing m_folder or the product version; the setting written
        // before would still name the old folder or belong to the old version.
        ARegistry registry;
        ASSERT_NE(registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_WRITE), nullptr);
        ASSERT_TRUE(registry.WriteString("Syntax", m_folder.c_str()));
    }
    // A failed assertion returns from this helper only. The calling test is marked as failed but
    // runs on.
    void Write(const std::string& name, const std::string& text)
    {
        ASSERT_TRUE(WriteFile(m_folder + "/" + name, text));
    }
    std::string Read(const std::string& name) { return ReadFile(m_folder + "/" + name); }
    // Joins the items with bars so that a whole list compares in one line. Three empty items give
    // "||", while an empty list and a list with one empty item both give "", so check GetSize
    // where that difference matters.
    static std::string List(const CStringArray& list)
    {
        std::string all;
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            all += std::string(i ? "|" : "") + list[i].GetString();
        return all;
    }

    // Without a trailing slash; the helpers add it. Two tests set it to the shipped definitions
    // and then only read there.
    std::string m_folder;
};

TEST_F(ASyntaxClassTest, LoadsEntriesAndTheLaterMatchingEnabledEntryWins)
{
    // The disabled third entry also matches emp.sql and stands after emp.*, so an answer of
    // emp.xml shows both that later entries win and that disabled ones are passed over.
    Write("SYNTAX.XML",
          syntaxFile(entry("*.sql, *.pls", "sql.xml", "SQL", "1") + entry("emp.*", "emp.xml", "Emp", "1") +
                     entry("*.SQL", "off.xml", "Off", "0") + entry("makefile;*.", "make.xml", "Make", "1")));
    ASyntaxClass syntax;
    ASSERT_TRUE(syntax.IsLoaded());
    // Filters are kept as written, separators and blanks included, and the disabled entry stays in
    // the lists; it is left out only when a file is matched.
    EXPECT_EQ(List(syntax.GetFilters()), "*.sql, *.pls|emp.*|*.SQL|makefile;*.");
    EXPECT_EQ(List(syntax.GetEnables()), "1|1|0|1");

    struct Case
    {
        const char* path;
        const char* expected;
    } cases[] = {
        {"/data/emp.sql", "emp.xml"},   // both enabled entries match: the later wins
        {"/data/proc.PLS", "sql.xml"},  // case does not matter
        {"/data/Makefile", "make.xml"}, // no extension: matched with a trailing dot
        {"/data/readme.txt", ""},       // nothing matches; a disabled entry never does
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(syntax.FindSyntaxForFile(c.path)), c.expected) << c.path;
    // A successful search also changes the current entry. After the loop that is Make, from the
    // Makefile case, so emp.sql is searched again to set a known state before the search that
    // finds nothing.
    syntax.FindSyntaxForFile("/data/emp.sql");
    EXPECT_EQ(syntax.GetCurrentDescription(), "Emp");
    syntax.FindSyntaxForFile("/data/readme.txt");
    EXPECT_EQ(syntax.GetCurrentDescription(), "Emp") << "no match leaves the current entry";
}

TEST_F(ASyntaxClassTest, AnIncompleteLastEntryFailsTheLoadAndKeepsTheEntriesBefore)
{
    // The second entry lacks Enable. Its three other values are present, yet none may stay behind:
    // the lists are parallel, and a leftover filter would shift every later index.
    Write("SYNTAX.XML", syntaxFile(entry("*.sql", "sql.xml", "SQL", "1") +
                                   "    <SyntaxEntry><Filter>*.c</Filter><SyntaxFile>c.xml</SyntaxFile>"
                                   "<SyntaxDescription>C</SyntaxDescription></SyntaxEntry>\n"));
    ASyntaxClass syntax;
    EXPECT_FALSE(syntax.IsLoaded());
    EXPECT_EQ(List(syntax.GetFilters()), "*.sql");
    EXPECT_EQ(syntax.GetDescriptions().GetSize(), 1);
    EXPECT_EQ(syntax.GetEnables().GetSize(), 1);
    // Saving after a failed load would replace the file with the shortened list and lose the
    // incomplete entry.
    EXPECT_FALSE(syntax.SaveSyntaxDefinitions());
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
}

TEST_F(ASyntaxClassTest, AMissingOrBrokenFileIsReported)
{
    // The temporary folder has no SYNTAX.XML yet, so the constructor itself runs into the missing
    // file.
    ASyntaxClass missing;
    EXPECT_FALSE(missing.IsLoaded());
    ASSERT_EQ(AfxGetMessageBoxRecords().size(), 1u);
    EXPECT_NE(
        std::string(AfxGetMessageBoxRecords()[0].strText.GetString()).find("could not load the syntax file"),
        std::string::npos);
    EXPECT_NE(std::string(AfxGetMessageBoxRecords()[0].strText.GetString()).find(m_folder + "/SYNTAX.XML"),
              std::string::npos);

    // Cleared so that the next count covers the broken file alone.
    AfxClearMessageBoxRecords();
    Write("SYNTAX.XML", std::string(kHead) + "<Version>1</Version>"); // not well formed
    ASyntaxClass broken;
    EXPECT_FALSE(broken.IsLoaded());
    EXPECT_EQ(AfxGetMessageBoxRecords().size(), 1u);
}

// A definition file nested 200,000 levels deep ran the stack out while the XML library freed its
// tree.
TEST_F(ASyntaxClassTest, AFileNestedDeeperThanTheLimitIsReportedAndLeftAsItIs)
{
    const std::string text = tarvik::test::NestedXml("Syntax", "a", 200000);
    Write("SYNTAX.XML", text);
    ASyntaxClass deep;
    EXPECT_FALSE(deep.IsLoaded());
    ASSERT_EQ(AfxGetMessageBoxRecords().size(), 1u);
    EXPECT_NE(
        std::string(AfxGetMessageBoxRecords()[0].strText.GetString()).find("could not load the syntax file"),
        std::string::npos);
    // Compares the whole content: a refused load must not touch the file.
    EXPECT_EQ(Read("SYNTAX.XML"), text);
}

TEST_F(ASyntaxClassTest, KeywordFilesFollowTheValueRules)
{
    Write("SYNTAX.XML", syntaxFile(entry("*.sql", "sql.xml", "SQL", "1")));
    Write("sql.xml",
          keywordFile(
              "    <KeywordEntry><Enable>1</Enable><Keyword>SELECT</Keyword><Adaptor/>"
              "<AdaptorDisable>x</AdaptorDisable></KeywordEntry>\n"
              "    <KeywordEntry><Enable>1</Enable><Keyword>\nlater</Keyword><Adaptor></Adaptor>"
              "<AdaptorDisable>y</AdaptorDisable></KeywordEntry>\n"
              "    <KeywordEntry><Enable>0</Enable><Keyword> FROM</Keyword><Adaptor>&lt;none&gt;</Adaptor>"
              "<AdaptorDisable/></KeywordEntry>\n"
              "    <KeywordEntry><Enable>1</Enable><Keyword>LOST</Keyword>"
              "<AdaptorDisable/></KeywordEntry>\n"
              "    <KeywordEntry><Enable>1</Enable><Keyword>AFTER</Keyword><Adaptor/>"
              "<AdaptorDisable/></KeywordEntry>\n",
              "  <CaseSensitive>1</CaseSensitive>\n  <LineComment>&lt;none&gt;</LineComment>\n"
              "  <BlockCommentOn>/*</BlockCommentOn>\n  <BlockCommentOff>*/</BlockCommentOff>\n"
              "  <ExtendedSyntax>#</ExtendedSyntax>\n"));
    ASyntaxClass syntax;
    ASSERT_TRUE(syntax.LoadKeywords("sql.xml"));
    EXPECT_EQ(syntax.GetKeywordFileName(), "sql.xml");
    // The entry without Adaptor ends the list; the settings are still read.
    EXPECT_EQ(List(syntax.GetKeywords()), "SELECT|| FROM");
    EXPECT_EQ(List(syntax.GetAdaptors()), "||");
    EXPECT_EQ(List(syntax.GetAdaptorDisables()), "x|y|");
    EXPECT_EQ(List(syntax.GetKeywordEnables()), "1|1|0");
    EXPECT_EQ(syntax.GetCaseSensitive(), "1");
    EXPECT_EQ(syntax.GetLineComment(), "");
    EXPECT_EQ(syntax.GetBlockCommentOff(), "*/");
    EXPECT_EQ(syntax.GetExtendedSyntax(), "#");
}

TEST_F(ASyntaxClassTest, SettingsOutOfOrderFailTheKeywordLoad)
{
    Write("SYNTAX.XML", syntaxFile(""));
    // All five settings are present with usable values and only the first two are swapped, so
    // nothing but the order can fail the load.
    Write("bad.xml",
          keywordFile("", "  <LineComment>--</LineComment>\n  <CaseSensitive>0</CaseSensitive>\n"
                          "  <BlockCommentOn>/*</BlockCommentOn>\n  <BlockCommentOff>*/</BlockCommentOff>\n"
                          "  <ExtendedSyntax>#</ExtendedSyntax>\n"));
    ASyntaxClass syntax;
    ASSERT_TRUE(syntax.IsLoaded());
    EXPECT_FALSE(syntax.LoadKeywords("bad.xml"));
}

TEST_F(ASyntaxClassTest, SavingRewritesTheEntriesAndKeepsTheRestOfTheFile)
{
    // The query is shared by the whole process, so the previous one is kept and put back at the
    // end of the test.
    ARegistry::PRODUCT_VERSION_QUERY previous =
        ARegistry::SetProductVersionQuery([] { return CString("2.0.1"); });
    // SetUp wrote the setting under the former version. Under 2.0.1 it has to be written again, or
    // the store would not look in this folder.
    PointSettingAtFolder();
    Write("SYNTAX.XML", syntaxFile(entry("*.sql", "sql.xml", "SQL", "1") + entry("*.c", "c.xml", "C", "1")));
    {
        ASyntaxClass syntax;
        ASSERT_TRUE(syntax.IsLoaded());
        syntax.GetFilters().SetAt(1, "*.cpp");
        // One entry is the same index in four lists, so adding one means adding to each of them,
        // even when the value is empty.
        syntax.GetFilters().Add("*.bas");
        syntax.GetSyntaxFiles().Add("basic.xml");
        syntax.GetDescriptions().Add("");
        syntax.GetEnables().Add("0");
        ASSERT_TRUE(syntax.SaveSyntaxDefinitions());
        ASSERT_TRUE(syntax.SaveSyntaxDefinitions()) << "a saved file saves again";
    }
    const std::string text = Read("SYNTAX.XML");
    EXPECT_NE(text.find("SYSTEM \"definition.dtd\"><!-- kept on saving -->"), std::string::npos) << text;
    // Each removed entry leaves the line end and four blanks that stood before it, and the last
    // line end with two blanks closes the list. Two entries give two such runs. New entries are
    // written without whitespace between them, so the second save adds nothing here.
    EXPECT_NE(text.find("<SyntaxEntries>\r\n    \r\n    \r\n  <SyntaxEntry>"), std::string::npos)
        << "the whitespace of the removed entries stays in front of the new ones";
    EXPECT_NE(text.find("<Version>" + fileVersion() + "</Version>"), std::string::npos)
        << "the file version of the program's version block";
    EXPECT_NE(text.find("<SyntaxEntry><Filter>*.cpp</Filter><SyntaxFile>c.xml</SyntaxFile>"),
              std::string::npos);
    EXPECT_NE(
        text.find("<SyntaxDescription></SyntaxDescription><Enable>0</Enable></SyntaxEntry></SyntaxEntries>"),
        std::string::npos)
        << "an empty entry value is written as it stands";
    // With CR LF throughout, even an empty line has a CR between two line feeds, so two adjacent
    // line feeds can only come from a bare LF.
    EXPECT_EQ(text.find("\n\n"), std::string::npos) << "every line end is CR LF";

    ASyntaxClass again;
    ASSERT_TRUE(again.IsLoaded());
    EXPECT_EQ(List(again.GetFilters()), "*.sql|*.cpp|*.bas");
    EXPECT_EQ(List(again.GetDescriptions()), "SQL|C|");
    ARegistry::SetProductVersionQuery(previous);
}

TEST_F(ASyntaxClassTest, SavingRefusesMisplacedVersionAndReadOnlyFiles)
{
    // Loading accepts Version behind the list, but saving does not. The changed filter makes sure
    // that a save which went through would show in the file.
    const std::string misplaced =
        std::string(kHead) + "  <SyntaxEntries>\n" + entry("*.sql", "sql.xml", "SQL", "1") +
        "  </SyntaxEntries>\n  <Version>1.0</Version>\n</SyntaxHighlightingDefinition>\n";
    Write("SYNTAX.XML", misplaced);
    {
        ASyntaxClass syntax;
        ASSERT_TRUE(syntax.IsLoaded());
        syntax.GetFilters().SetAt(0, "*.x");
        EXPECT_FALSE(syntax.SaveSyntaxDefinitions());
    }
    EXPECT_EQ(Read("SYNTAX.XML"), misplaced);

    Write("SYNTAX.XML", syntaxFile(entry("*.sql", "sql.xml", "SQL", "1")));
    const std::string before = Read("SYNTAX.XML");
    // Mode 0444 still lets the store load and makes only the write fail. The superuser is not
    // bound by mode bits, so this part needs an ordinary account.
    ASSERT_EQ(::chmod((m_folder + "/SYNTAX.XML").c_str(), 0444), 0);
    ASyntaxClass syntax;
    ASSERT_TRUE(syntax.IsLoaded());
    // The lists are emptied so that a write that got through would differ from the text read
    // before.
    syntax.GetFilters().RemoveAll();
    syntax.GetSyntaxFiles().RemoveAll();
    syntax.GetDescriptions().RemoveAll();
    syntax.GetEnables().RemoveAll();
    AfxClearMessageBoxRecords();
    // A save that could not write the file reported success.
    EXPECT_FALSE(syntax.SaveSyntaxDefinitions()) << "the result is the write's";
    EXPECT_EQ(Read("SYNTAX.XML"), before);
    ASSERT_EQ(AfxGetMessageBoxRecords().size(), 1u);
    EXPECT_EQ(AfxGetMessageBoxRecords()[0].strText,
              "Syntax file could not be save. Perhaps it is marked as read-only.");

    ASSERT_EQ(::chmod((m_folder + "/SYNTAX.XML").c_str(), 0644), 0);
    // The same store saves once the file is writable again: the failed attempt neither lost the
    // changes nor left it unable to save.
    EXPECT_TRUE(syntax.SaveSyntaxDefinitions());
    EXPECT_NE(Read("SYNTAX.XML").find("<SyntaxEntries>\r\n    \r\n  </SyntaxEntries>"), std::string::npos)
        << "empty lists leave an empty list element";
}

TEST_F(ASyntaxClassTest, KeywordDocumentUpdateWritesEmptySettingsAsNone)
{
    Write("SYNTAX.XML", syntaxFile(""));
    // Every setting starts as a single blank, which is a value and not empty. That separates the
    // settings the test changes from those it leaves alone.
    Write("new.xml",
          keywordFile("", "  <CaseSensitive> </CaseSensitive>\n  <LineComment> </LineComment>\n"
                          "  <BlockCommentOn> </BlockCommentOn>\n  <BlockCommentOff> </BlockCommentOff>\n"
                          "  <ExtendedSyntax> </ExtendedSyntax>\n"));
    ASyntaxClass syntax;
    ASSERT_TRUE(syntax.LoadKeywords("new.xml"));
    syntax.GetKeywordEnables().Add("1");
    syntax.GetKeywords().Add("BEGIN");
    syntax.GetAdaptors().Add("");
    syntax.GetAdaptorDisables().Add("");
    syntax.SetCaseSensitive(true);
    syntax.SetLineComment("");
    const CString path = (m_folder + "/new.xml").c_str();
    // The lists and settings go into the document first and the document then goes to disk, so the
    // two calls belong together in this order.
    ASSERT_TRUE(syntax.UpdateKeywordDocument(path));
    syntax.WriteKeywordFile(path);
    // The update also changes the store itself: it now holds the marker, while a store that loads
    // the file reads it back as an empty string.
    EXPECT_EQ(syntax.GetLineComment(), "<none>");

    ASyntaxClass again;
    ASSERT_TRUE(again.LoadKeywords("new.xml"));
    EXPECT_EQ(List(again.GetKeywords()), "BEGIN");
    EXPECT_EQ(again.GetCaseSensitive(), "1");
    EXPECT_EQ(again.GetLineComment(), "");
    // Left untouched, the blank comes back as a blank; only an empty value is turned into the
    // marker.
    EXPECT_EQ(again.GetBlockCommentOn(), " ");
}

TEST_F(ASyntaxClassTest, LoadSyntaxDefinitionGivesAStoreOnlyWhenTheKeywordsLoad)
{
    // The second entry names a keyword file that is not written, so a.c matches a filter and still
    // fails at the keywords.
    Write("SYNTAX.XML",
          syntaxFile(entry("*.sql", "sql.xml", "SQL", "1") + entry("*.c", "missing.xml", "C", "1")));
    Write("sql.xml", keywordFile("    <KeywordEntry><Enable>1</Enable><Keyword>SELECT</Keyword><Adaptor/>"
                                 "<AdaptorDisable/></KeywordEntry>\n"));
    AUtil util;
    // The caller owns the returned store, hence the unique_ptr.
    std::unique_ptr<ASyntaxClass> sql(util.LoadSyntaxDefinition("/work/a.sql"));
    ASSERT_NE(sql, nullptr);
    EXPECT_EQ(List(sql->GetKeywords()), "SELECT");
    EXPECT_EQ(sql->GetLineComment(), "--");
    EXPECT_EQ(util.LoadSyntaxDefinition("/work/a.txt"), nullptr);
    AfxClearMessageBoxRecords();
    EXPECT_EQ(util.LoadSyntaxDefinition("/work/a.c"), nullptr);
    EXPECT_EQ(AfxGetMessageBoxRecords().size(), 1u) << "the missing keyword file is reported";
}
} // namespace

TEST_F(ASyntaxClassTest, TheDefinitionsTheProgramComesWithLoad)
{
    m_folder = TARVIK_TEST_DATA_DIR "/../../share/syntax";
    PointSettingAtFolder();
    ASyntaxClass syntax;
    ASSERT_TRUE(syntax.IsLoaded());
    EXPECT_EQ(syntax.FindSyntaxForFile("/work/emp.SQL"), "sql.xml");
    ASSERT_TRUE(syntax.LoadKeywords("sql.xml"));
    // The bars on both sides demand the whole word, so a longer keyword that contains SELECT would
    // not do. They also require a neighbour on each side.
    EXPECT_NE(List(syntax.GetKeywords()).find("|SELECT|"), std::string::npos);
    EXPECT_EQ(syntax.GetLineComment(), "--");
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
}

TEST_F(ASyntaxClassTest, StoreKeepsTheXmlLibraryUntilItGoes)
{
    m_folder = TARVIK_TEST_DATA_DIR "/../../share/syntax";
    PointSettingAtFolder();
    // Held by pointer so that the store can be destroyed at a chosen moment, between the Terminate
    // and the Initialize below.
    auto syntax = std::make_unique<ASyntaxClass>();
    ASSERT_TRUE(syntax->IsLoaded());
    // Another user of the library (the preference store) lets go of it first, as at program end.
    xercesc::XMLPlatformUtils::Terminate();
    // The fixture's hold is gone by now, so the store works on its own hold alone.
    EXPECT_EQ(syntax->FindSyntaxForFile("/work/emp.sql"), "sql.xml");
    syntax.reset();
    xercesc::XMLPlatformUtils::Initialize(); // the fixture's own hold, which TearDown gives back
}

// Uses no fixture, since SetUp would write the very setting whose absence is tested here.
TEST(ASyntaxClassInstallationTest, WithoutTheSettingTheInstallationsDefinitionsLoadAndNothingIsWritten)
{
    // The program wrote the checkout's syntax folder into the settings at its first start, which
    // broke once the checkout moved; an absent setting now means the installation's folder.
    AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR);
    AfxClearMessageBoxRecords();
    {
        ASyntaxClass syntax;
        EXPECT_TRUE(syntax.IsLoaded());
        EXPECT_GT(syntax.GetFilters().GetSize(), 0);
    }
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
    ARegistry registry;
    CString folder;
    // If the key cannot be opened there is no value to find, so the check applies only when it
    // exists.
    if (registry.Open(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_READ))
    {
        EXPECT_FALSE(registry.ReadString("Syntax", folder)) << folder.GetString();
    }
}

// ---- The fixture files of tests/data/editor/syntax: read, matched and rewritten byte for byte ----

class ASyntaxClassFixtureTest : public ASyntaxClassTest
{
protected:
    static std::string Fixture(const std::string& name)
    {
        return ReadFile(TARVIK_TEST_DATA_DIR "/editor/syntax/" + name);
    }
    // The expected file with the program's file version in place of @VERSION@.
    static std::string Expected(const std::string& name)
    {
        std::string text = Fixture(name);
        const std::string marker = "@VERSION@";
        // Searches from the start after each replacement. The loop ends because the version text
        // does not contain the marker itself.
        for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker))
            text.replace(at, marker.size(), fileVersion());
        return text;
    }
    // Whether xmllint validates the file against the document type beside it.
    bool Valid(const std::string& name)
    {
        // The quotes keep a path with blanks in one piece for the shell. A missing xmllint also
        // gives a nonzero status and so counts as not valid.
        const std::string command = "xmllint --valid --noout '" + m_folder + "/" + name + "' 2>/dev/null";
        return std::system(command.c_str()) == 0;
    }
};

TEST_F(ASyntaxClassFixtureTest, ReadsMatchesAndRewritesTheFixtureFiles)
{
    Write("SYNTAX.XML", Fixture("SYNTAX.XML"));
    Write("sql.xml", Fixture("sql.xml"));
    ASSERT_TRUE(Valid("SYNTAX.XML")) << "the fixture itself is valid";
    {
        ASyntaxClass syntax;
        ASSERT_TRUE(syntax.IsLoaded());
        // Three entries, as the descriptions show. The two bars in the middle belong to the second
        // filter, where they separate patterns just as the blank does: both rules.mk and rules.mak
        // find make.xml.
        EXPECT_EQ(List(syntax.GetFilters()), "*.sql; *.pls,*.pkb|makefile. *.mk||*.mak|*.txt");
        EXPECT_EQ(List(syntax.GetDescriptions()), "Oracle SQL|Make & friends|Text (off)");
        struct Case
        {
            const char* path;
            const char* expected;
        } cases[] = {
            {"/src/body.PKB", "sql.xml"},  {"/src/Makefile", "make.xml"}, {"/src/rules.mak", "make.xml"},
            {"/src/rules.mk", "make.xml"}, {"/src/notes.txt", ""},        {"/src/sql", ""},
        };
        for (const Case& c : cases)
            EXPECT_EQ(std::string(syntax.FindSyntaxForFile(c.path)), c.expected) << c.path;

        // Index 2 is the disabled text entry, so this covers a changed flag along with the added
        // entry.
        syntax.GetEnables().SetAt(2, "1");
        syntax.GetFilters().Add("*.ddl");
        syntax.GetSyntaxFiles().Add("sql.xml");
        // The angle brackets must be escaped in the file and come back unchanged, which the last
        // part of the test checks.
        syntax.GetDescriptions().Add("DDL <scripts>");
        syntax.GetEnables().Add("1");
        ASSERT_TRUE(syntax.SaveSyntaxDefinitions());

        ASSERT_TRUE(syntax.LoadKeywords("sql.xml"));
        EXPECT_EQ(List(syntax.GetKeywords()), "SELECT|Straße");
        EXPECT_EQ(List(syntax.GetAdaptorDisables()), "|y");
        EXPECT_EQ(syntax.GetExtendedSyntax(), "");
        syntax.GetKeywords().SetAt(0, "INSERT");
        syntax.SetLineComment("");
        const CString path = (m_folder + "/sql.xml").c_str();
        ASSERT_TRUE(syntax.UpdateKeywordDocument(path));
        ASSERT_TRUE(syntax.WriteKeywordFile(path));
    }
    // Compares byte for byte, so line ends, whitespace and escaping count as well; only the
    // version is filled in beforehand.
    EXPECT_EQ(Read("SYNTAX.XML"), Expected("SYNTAX.saved.XML"));
    EXPECT_EQ(Read("sql.xml"), Expected("sql.saved.xml"));
    EXPECT_TRUE(Valid("SYNTAX.XML"));
    EXPECT_TRUE(Valid("sql.xml"));

    // What was written reads back as it was saved.
    ASyntaxClass again;
    ASSERT_TRUE(again.IsLoaded());
    EXPECT_EQ(List(again.GetDescriptions()), "Oracle SQL|Make & friends|Text (off)|DDL <scripts>");
    ASSERT_TRUE(again.LoadKeywords("sql.xml"));
    EXPECT_EQ(List(again.GetKeywords()), "INSERT|Straße");
    EXPECT_EQ(again.GetLineComment(), "");
}
