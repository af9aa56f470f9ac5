// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the language library: which Language values choose German, the German table over the
// English one, and message 917 with English when the German table is missing.
#include "Windows/ALanguageLibrary.h"

#include "platform/ui/WindowTestSupport.h"
#include "support/TestSupport.h"

#include "ui/CResourceManager.h"
#include "ui/MessageBoxTestHooks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

namespace
{
class ALanguageLibraryTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        CResourceManager::Instance().RemoveAllFolders();
        AfxClearMessageBoxRecords();
    }
    void TearDown() override
    {
        CResourceManager::Instance().RemoveAllFolders();
        AfxSetResourceLanguage("ENGLISH");
        UiTest::TearDown();
    }
    // A resource folder with the program's English table and no German one.
    static std::string englishOnlyFolder()
    {
        const std::string folder = tarvik::test::MakeTempFolder("english-only");
        std::filesystem::create_directories(folder + "/strings");
        tarvik::test::WriteFile(folder + "/strings/ENGLISH.txt",
                                tarvik::test::ReadFile(TARVIK_PROGRAM_RESOURCE_DIR "/strings/ENGLISH.txt"));
        return folder;
    }
    static CString text(UINT nID)
    {
        CString s;
        s.LoadString(nID);
        return s;
    }
};
} // namespace

TEST_F(ALanguageLibraryTest, OnlyTheExactWordEnglishKeepsEnglish)
{
    ASSERT_TRUE(AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR));
    const struct
    {
        const char* setting;
        const char* chosen;
        const char* title; // string 5001 afterwards
    } cases[] = {
        {"ENGLISH", "ENGLISH", "TarvikSQL Error"},  {"GERMAN", "GERMAN", "TarvikSQL Fehler"},
        {"english", "GERMAN", "TarvikSQL Fehler"},  {"", "GERMAN", "TarvikSQL Fehler"},
        {"ENGLISH ", "GERMAN", "TarvikSQL Fehler"}, {"FRENCH", "GERMAN", "TarvikSQL Fehler"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ALanguageLibrary::Load(c.setting), c.chosen) << "'" << c.setting << "'";
        EXPECT_EQ(AfxGetResourceLanguage(), c.chosen) << "'" << c.setting << "'";
        EXPECT_EQ(text(5001), c.title) << "'" << c.setting << "'";
    }
    // German lacks most texts: those come from the English table.
    EXPECT_EQ(text(522), "Views");
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
}

TEST_F(ALanguageLibraryTest, MissingGermanTableShowsMessage917AndKeepsEnglish)
{
    ASSERT_TRUE(AfxAddResourceFolder(englishOnlyFolder().c_str()));
    AfxSetResourceLanguage("GERMAN"); // whatever was in force before, the message is English

    EXPECT_EQ(ALanguageLibrary::Load("GERMAN"), "ENGLISH");
    EXPECT_EQ(AfxGetResourceLanguage(), "ENGLISH");
    const std::vector<AFX_MESSAGEBOX_RECORD> boxes = AfxGetMessageBoxRecords();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].strText,
              "The german language library could not be found.\nInstead of the user defined "
              "language the standard language english will be loaded.");
    EXPECT_EQ(boxes[0].nType & MB_TYPEMASK, static_cast<UINT>(MB_OK));

    // English asks for no library, so nothing is missing.
    AfxClearMessageBoxRecords();
    EXPECT_EQ(ALanguageLibrary::Load("ENGLISH"), "ENGLISH");
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
}

TEST(ProgramStringTablesTest, EveryLineIsACommentOrOneNumberedTextAndNoNumberComesTwice)
{
    // A line of anything else (the marks a merge leaves, say) would be read as nothing at all, and
    // a number given twice keeps one of its texts.
    for (const auto& entry : std::filesystem::directory_iterator(TARVIK_PROGRAM_RESOURCE_DIR "/strings"))
    {
        SCOPED_TRACE(entry.path().filename().string());
        std::istringstream lines(tarvik::test::ReadFile(entry.path().string()));
        std::set<unsigned long> numbers;
        int nLine = 0;
        for (std::string line; std::getline(lines, line);)
        {
            ++nLine;
            if (line.empty() || line[0] == '#')
                continue;
            const size_t tab = line.find('\t');
            ASSERT_NE(tab, std::string::npos) << "line " << nLine << ": " << line;
            ASSERT_GT(tab, 0u) << "line " << nLine << ": " << line;
            ASSERT_EQ(line.find_first_not_of("0123456789"), tab) << "line " << nLine << ": " << line;
            EXPECT_TRUE(numbers.insert(std::stoul(line.substr(0, tab))).second)
                << "line " << nLine << ": " << line.substr(0, tab) << " comes twice";
        }
    }
}
