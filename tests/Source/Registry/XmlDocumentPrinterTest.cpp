// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the XML document printer, through the preference store's save.
#include "Registry/APreferenceStore.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using tarvik::test::ReadFile;
using tarvik::test::SettingsFolder;
using tarvik::test::WriteFile;

TEST(XmlDocumentPrinterTest, WritesEachNodeKindWithItsOwnEscapes)
{
    const std::string path = SettingsFolder() + "/preference.xml";
    ASSERT_TRUE(WriteFile(path, ReadFile(TARVIK_TEST_DATA_DIR "/Registry/printer/preference.xml")));
    {
        APreferenceStore store{CString(SettingsFolder())};
        ASSERT_TRUE(store.IsLoaded());
        EXPECT_TRUE(store.Save());
    }
    EXPECT_EQ(ReadFile(path), "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                              "<P a=\"&quot;&amp;&lt;>\">\n"
                              "  <T>&amp;&lt;></T>\n"
                              "  <E/>\n"
                              "  <F/>\n"
                              "  <?pi?>\n"
                              "  <?pj data?>\n"
                              "  <!-- note -->\n"
                              "  <![CDATA[<raw&>]]>\n"
                              "</P>");
}

TEST(XmlDocumentPrinterTest, FileWithoutDeclarationIsWrittenInUtf8WithoutOne)
{
    const std::string path = SettingsFolder() + "/preference.xml";
    const std::string text = "<P>\n  <T>\xc3\x84</T>\n</P>";
    ASSERT_TRUE(WriteFile(path, text));
    {
        APreferenceStore store{CString(SettingsFolder())};
        EXPECT_TRUE(store.Save());
    }
    EXPECT_EQ(ReadFile(path), text);
}
// Text holding "]]>" was written raw, which no parser reads again; XML 1.1 keeps control
// characters as references.
TEST(XmlDocumentPrinterTest, TextIsWrittenSoThatItReadsAgain)
{
    struct Case
    {
        const char* id;
        const char* input;
        const char* output;
    };
    const Case cases[] = {
        {"end of a CDATA section", "<P><T>]]&gt; ]&gt; ]]]&gt;</T></P>", "<P><T>]]&gt; ]> ]]]&gt;</T></P>"},
        {"XML 1.1 control characters", "<?xml version=\"1.1\"?>\n<P a=\"&#x1;\"><T>&#x7;&#x85;</T></P>",
         "<?xml version=\"1.1\" encoding=\"UTF-8\"?>\n<P a=\"&#x1;\"><T>&#x7;&#x85;</T></P>"},
    };
    const std::string path = SettingsFolder() + "/preference.xml";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(WriteFile(path, c.input));
        {
            APreferenceStore store{CString(SettingsFolder())};
            ASSERT_TRUE(store.IsLoaded());
            EXPECT_TRUE(store.Save());
        }
        EXPECT_EQ(ReadFile(path), c.output);
        EXPECT_TRUE(APreferenceStore(CString(SettingsFolder())).IsLoaded());
    }
}

// In an encoding with shift states, text came back garbled: the end of a shifted run moved to
// the front of the next text. A character the encoding cannot hold stays a reference to its
// whole code point.
TEST(XmlDocumentPrinterTest, EncodingWithShiftStatesIsWrittenBackUnchanged)
{
    struct Case
    {
        const char* id;
        const char* file;
    };
    const Case cases[] = {
        {"UTF-7", "<?xml version=\"1.0\" encoding=\"UTF-7\"?>\n<P><T>+AOll5Q-x+AOk</T></P>"},
        {"ISO-2022-JP", "<?xml version=\"1.0\" encoding=\"ISO-2022-JP\"?>\n"
                        "<P><T>&#xE9;\x1b$BF|\x1b(Bx&#x1F600;</T></P>"},
    };
    const std::string path = SettingsFolder() + "/preference.xml";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(WriteFile(path, c.file));
        {
            APreferenceStore store{CString(SettingsFolder())};
            ASSERT_TRUE(store.IsLoaded());
            EXPECT_TRUE(store.Save());
        }
        EXPECT_EQ(ReadFile(path), c.file);
    }
}
} // namespace
