// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the filter files: reading the entries, writing them back, "<none>", the messages of
// missing, invalid and write-protected files, and names that are no plain file name.
#include "Tree/ATreeFilterClass.h"

#include "Registry/ARegistry.h"
#include "Tree/ATreeFilterElementClass.h"
#include "Tree/ATreeFilterElementRestrictionClass.h"

#include "support/NestedXml.h"
#include "support/TestSupport.h"
#include "ui/CResourceManager.h"
#include "ui/MessageBoxTestHooks.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{
// Runs filter files through a load and a save in a temporary folder and compares the resulting
// entries, file text and recorded message boxes. The fixture points the registry value "Filter" at
// that folder and puts a copy of the DTD there, as the files name it by a relative path. Tests
// write a file, select it by its name without extension, and then look at the filter or at the
// messages. The filters are built with TRUE, so they hold their own state and leave the
// program-wide filter alone.
const char kHead[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<!-- a filter -->\n"
                     "<!DOCTYPE FilterDefinition SYSTEM \"filter.dtd\">\n";

// Builds one entry as XML without white space between the elements, so the same helper serves as
// input and as the exact text expected from a save. The values are strings so that a test can also
// write ones the reader does not take over, such as "yes" or "7".
std::string Entry(const char* id, const char* hide, const char* sorted, const char* asc, const char* desc,
                  const char* validity, const std::string& restrictions)
{
    return std::string("<ElementID><ID>") + id + "</ID><HideNode>" + hide + "</HideNode><SortedByName>" +
           sorted + "</SortedByName><SortAscending>" + asc + "</SortAscending><SortDescending>" + desc +
           "</SortDescending><ValidInvalid>" + validity + "</ValidInvalid><NameRestriction>" + restrictions +
           "</NameRestriction></ElementID>";
}

class ATreeFilterFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR);
        m_folder = tarvik::test::MakeTempFolder("filters");
        // Each test gets its own copy of the DTD, so one test can delete it without touching the
        // program's file.
        ASSERT_TRUE(tarvik::test::WriteFile(
            m_folder + "/filter.dtd",
            tarvik::test::ReadFile(TARVIK_PROGRAM_RESOURCE_DIR "/../../share/filters/filter.dtd")));
        ARegistry registry;
        ASSERT_NE(registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_WRITE), nullptr);
        ASSERT_TRUE(registry.WriteString("Filter", m_folder.c_str()));
        AfxClearMessageBoxRecords();
    }

    // The file name and the text of the Name element are separate, so a test can make them differ.
    // The entries go in as raw XML, and an empty string gives a valid file without entries.
    void Write(const std::string& name, const std::string& nameText, const std::string& entries)
    {
        ASSERT_TRUE(
            tarvik::test::WriteFile(m_folder + "/" + name + ".XML",
                                    std::string(kHead) + "<FilterDefinition>\n\t<Name>" + nameText +
                                        "</Name>\n\t<Description>About it</Description>\n\t<Elements>" +
                                        entries + "</Elements>\n</FilterDefinition>\n"));
    }

    // Returns the texts of the message boxes shown since the last call and clears the record, so a
    // second call in the same test sees only newer ones.
    std::vector<std::string> Boxes()
    {
        std::vector<std::string> texts;
        for (const AFX_MESSAGEBOX_RECORD& record : AfxGetMessageBoxRecords())
            texts.push_back(record.strText.str());
        AfxClearMessageBoxRecords();
        return texts;
    }

    std::string m_folder;
};

// The index has to exist, as FindIndex gives a null position past the end; the tests check the
// count first.
ATreeFilterElementClass* At(ATreeFilterClass& filter, int index)
{
    return static_cast<ATreeFilterElementClass*>(
        filter.GetElements()->GetAt(filter.GetElements()->FindIndex(index)));
}

std::vector<std::string> Patterns(ATreeFilterElementClass* entry)
{
    std::vector<std::string> patterns;
    for (POSITION pos = entry->GetRestrictions()->GetHeadPosition(); pos;)
        patterns.push_back(
            static_cast<ATreeFilterElementRestrictionClass*>(entry->GetRestrictions()->GetNext(pos))
                ->GetRestriction()
                .GetString());
    return patterns;
}
} // namespace

TEST_F(ATreeFilterFileTest, ReadsTheEntriesAsTheFormatSays)
{
    // Entry 18 has "yes" for sorting, which reads as FALSE, and validity 7, which becomes 3. Its
    // first pattern is trimmed to "EMP%", and the blank second one ends the list, so "LOST%" is
    // not read. Entry 20 has "TRUE" for hiding, which reads as FALSE, and its "A%||%X" stays a
    // single pattern.
    Write("Mixed", "Mixed",
          Entry("18", "1", "yes", "1", "1", "7",
                "<Restriction>  EMP% </Restriction><Restriction> </Restriction>"
                "<Restriction>LOST%</Restriction>") +
              Entry("19", "0", "1", "0", "0", "1", "<Restriction/>") +
              Entry("20", "TRUE", "0", "1", "0", "2", "<Restriction>A%||%X</Restriction>"));
    ATreeFilterClass filter(TRUE);
    filter.SelectFilter("Mixed", TRUE);
    ASSERT_TRUE(filter.IsFilterActive()) << ::testing::PrintToString(Boxes());
    EXPECT_STREQ(filter.GetFilterName(), "Mixed");
    EXPECT_STREQ(filter.GetDescription(), "About it");
    ASSERT_EQ(filter.GetElements()->GetCount(), 3);
    const struct
    {
        const char* id;
        BOOL hide, sorted, ascending;
        int validity;
        std::vector<std::string> patterns;
    } expected[] = {{"18", TRUE, FALSE, TRUE, 3, {"EMP%"}},
                    {"19", FALSE, TRUE, FALSE, 1, {}},
                    {"20", FALSE, FALSE, TRUE, 2, {"A%||%X"}}};
    for (int i = 0; i < 3; ++i)
    {
        ATreeFilterElementClass* entry = At(filter, i);
        EXPECT_STREQ(entry->GetElementID(), expected[i].id) << i;
        EXPECT_EQ(entry->GetHideNode(), expected[i].hide) << i << ": only \"1\" is TRUE";
        EXPECT_EQ(entry->GetSortedByName(), expected[i].sorted) << i;
        EXPECT_EQ(entry->GetSortAscending(), expected[i].ascending) << i << ": SortDescending is ignored";
        EXPECT_EQ(entry->GetValidInvalid(), expected[i].validity) << i;
        EXPECT_EQ(Patterns(entry), expected[i].patterns) << i << ": trimmed, ending at the first empty one";
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ATreeFilterFileTest, ANameStartingWithALineBreakReadsEmpty)
{
    Write("Broken", "\nBroken", "");
    ATreeFilterClass filter(TRUE);
    filter.SelectFilter("Broken", TRUE);
    // The load itself succeeds; only the name is lost.
    ASSERT_TRUE(filter.IsFilterActive());
    EXPECT_STREQ(filter.GetFilterName(), "");
}

TEST_F(ATreeFilterFileTest, SavingWritesTheEntriesBackExactly)
{
    // Values that change on the way through: validity 7 is read as 3, SortDescending 1 is ignored
    // and written as 0, and the pattern loses its blanks.
    Write("Keep", "Keep", Entry("18", "1", "1", "1", "1", "7", "<Restriction> EMP% </Restriction>"));
    ATreeFilterClass filter(TRUE);
    filter.SelectFilter("Keep", TRUE);
    ASSERT_TRUE(filter.IsFilterActive());
    auto* entry = new ATreeFilterElementClass(TRUE);
    entry->SetElementID("20");
    entry->SetHideNode(FALSE);
    entry->SetSortAscending(FALSE);
    auto* blank = new ATreeFilterElementRestrictionClass;
    // A pattern of blanks only is still written, as an empty Restriction element.
    blank->SetRestriction("   ");
    entry->GetRestrictions()->AddTail(blank);
    filter.GetElements()->AddTail(entry);
    filter.SetDescription("");
    ASSERT_TRUE(filter.SaveFilter());
    const std::string text = tarvik::test::ReadFile(m_folder + "/Keep.XML");
    // The XML declaration is 38 characters long.
    EXPECT_EQ(text.substr(0, 38), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    EXPECT_NE(text.find("<!DOCTYPE FilterDefinition SYSTEM \"filter.dtd\">"), std::string::npos);
    // The opening bracket in the search text skips the document type line, which names
    // FilterDefinition without one. From here on the file is compared to its last character, so
    // tabs, line breaks and the missing final line break count as well.
    const size_t root = text.find("<FilterDefinition>");
    ASSERT_NE(root, std::string::npos);
    EXPECT_EQ(
        text.substr(root),
        std::string(
            "<FilterDefinition>\n\t<Name>Keep</Name>\n\t<Description>&lt;none></Description>\n\t<Elements>") +
            Entry("18", "1", "1", "1", "0", "3", "<Restriction>EMP%</Restriction>") +
            Entry("20", "0", "0", "0", "0", "3", "<Restriction></Restriction>") +
            "</Elements>\n</FilterDefinition>");

    ATreeFilterClass again(TRUE);
    again.SelectFilter("Keep", TRUE);
    ASSERT_EQ(again.GetElements()->GetCount(), 2);
    EXPECT_TRUE(Patterns(At(again, 1)).empty()) << "the empty Restriction reads as none";
}

TEST_F(ATreeFilterFileTest, NoneSwitchesTheFilterOffAndKeepsTheName)
{
    Write("On", "On", Entry("18", "1", "0", "1", "0", "3", "<Restriction/>"));
    ATreeFilterClass filter(TRUE);
    filter.SelectFilter("On", TRUE);
    ASSERT_TRUE(filter.IsFilterActive());
    filter.SelectFilter("<none>", TRUE);
    EXPECT_FALSE(filter.IsFilterActive());
    EXPECT_EQ(filter.GetElements()->GetCount(), 0);
    EXPECT_STREQ(filter.GetFilterName(), "On");
}

TEST_F(ATreeFilterFileTest, MissingFileOrDtdOrBadNameGivesTheMessageWithThePath)
{
    const std::string message = "TarvikSQL could not load the filter file.\n\nPerhaps the file\n";
    ATreeFilterClass filter(TRUE);
    filter.SelectFilter("Absent", TRUE);
    EXPECT_FALSE(filter.IsFilterActive());
    std::vector<std::string> boxes = Boxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0], message + m_folder + "/Absent.XML\nis not well formed.");

    Write("NoDtd", "NoDtd", "");
    // The file itself is well formed, but its document type refers to the DTD, so the load fails
    // once that is gone.
    ASSERT_EQ(::unlink((m_folder + "/filter.dtd").c_str()), 0);
    filter.SelectFilter("NoDtd", TRUE);
    EXPECT_FALSE(filter.IsFilterActive());
    boxes = Boxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0], message + m_folder + "/NoDtd.XML\nis not well formed.");

    // A name with a slash or backslash is no plain file name. It gives exactly one message, which
    // shows the path with the name as it was passed in.
    for (const char* name : {"../outside", "sub/inner", "back\\slash"})
    {
        filter.SelectFilter(name, TRUE);
        EXPECT_FALSE(filter.IsFilterActive()) << name;
        boxes = Boxes();
        ASSERT_EQ(boxes.size(), 1u) << name;
        EXPECT_EQ(boxes[0], message + m_folder + "/" + name + ".XML\nis not well formed.");
    }
}

// A filter file nested 200,000 levels deep ran the stack out while the XML library freed its tree.
TEST_F(ATreeFilterFileTest, AFileNestedDeeperThanTheLimitGivesTheMessageAndStaysAsItIs)
{
    const std::string path = m_folder + "/Deep.XML";
    const std::string text = tarvik::test::NestedXml("Filter", "a", 200000);
    ASSERT_TRUE(tarvik::test::WriteFile(path, text));
    ATreeFilterClass filter(TRUE);
    filter.SelectFilter("Deep", TRUE);
    EXPECT_FALSE(filter.IsFilterActive());
    const std::vector<std::string> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "TarvikSQL could not load the filter file.\n\nPerhaps the file\n" + path +
                            "\nis not well formed.");
    // The refused load must not have rewritten the file either.
    EXPECT_EQ(tarvik::test::ReadFile(path), text);
}

// A filter file whose Name leads outside the filter folder was written there by the save.
TEST_F(ATreeFilterFileTest, AMaliciousNameIsRefusedOnSave)
{
    // This file lies beside the filter folder, exactly where the name "../evil" would lead. Its
    // text shows whether the save wrote there.
    ASSERT_TRUE(tarvik::test::WriteFile(m_folder + "/../evil.XML", "untouched"));
    Write("Evil", "../evil", "");
    ATreeFilterClass filter(TRUE);
    filter.SelectFilter("Evil", TRUE);
    // Loading goes by the plain file name "Evil", so it succeeds and takes over the Name text
    // unchecked; the refusal comes when SaveFilter builds a path from that name.
    ASSERT_TRUE(filter.IsFilterActive());
    EXPECT_STREQ(filter.GetFilterName(), "../evil");
    EXPECT_FALSE(filter.SaveFilter());
    EXPECT_EQ(tarvik::test::ReadFile(m_folder + "/../evil.XML"), "untouched");
    EXPECT_EQ(Boxes().size(), 1u);
}

// A save into a write-protected file reported success.
TEST_F(ATreeFilterFileTest, AWriteProtectedFileGivesTheMessageAndStaysUnchanged)
{
    Write("Locked", "Locked", "");
    ATreeFilterClass filter(TRUE);
    filter.SelectFilter("Locked", TRUE);
    ASSERT_TRUE(filter.IsFilterActive());
    const std::string path = m_folder + "/Locked.XML";
    const std::string before = tarvik::test::ReadFile(path);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    // The added entry makes the filter differ from the file, so a save that got through would show
    // in the comparison.
    filter.GetElements()->AddTail(new ATreeFilterElementClass(TRUE));
    EXPECT_FALSE(filter.SaveFilter());
    EXPECT_EQ(tarvik::test::ReadFile(path), before);
    EXPECT_EQ(Boxes(),
              std::vector<std::string>{"Filter could not be save. Perhaps it is marked as read-only."});
    ::chmod(path.c_str(), 0644);
}

TEST_F(ATreeFilterFileTest, AFailedLoadDiscardsWhatItRead)
{
    // Without a document type nothing validates it: the reader finds the entry incomplete.
    ASSERT_TRUE(tarvik::test::WriteFile(
        m_folder + "/Half.XML", "<FilterDefinition><Name>Half</Name><Description/><Elements>" +
                                    Entry("18", "1", "0", "1", "0", "3", "<Restriction/>") +
                                    "<ElementID><ID>19</ID></ElementID></Elements></FilterDefinition>"));
    // The first entry is complete and the second has only its ID. The failure at the second also
    // drops the first, so the filter ends up empty and inactive instead of half loaded.
    ATreeFilterClass filter(TRUE);
    filter.SelectFilter("Half", TRUE);
    EXPECT_FALSE(filter.IsFilterActive());
    EXPECT_EQ(filter.GetElements()->GetCount(), 0);
    EXPECT_TRUE(Boxes().empty()) << "an incomplete entry fails without a message";
}
