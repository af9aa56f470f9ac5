// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the object-kind catalogue entry: its label from the string table and the server
// kind's display name, and the element-type ranges of the server kinds.
#include "Services/AAllElements.h"

#include "support/TestSupport.h"

#include "ui/CResourceManager.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
// The resource manager is a single shared instance, so folders and language outlive a test. They
// are set before each test and reset after it, or the German strings added below would reach later
// tests.
class AAllElementsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Folders left from elsewhere go first, so the labels come from the program's own string
        // table.
        CResourceManager::Instance().RemoveAllFolders();
        ASSERT_TRUE(AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR));
        AfxSetResourceLanguage("ENGLISH");
    }
    void TearDown() override
    {
        CResourceManager::Instance().RemoveAllFolders();
        AfxSetResourceLanguage("ENGLISH");
    }
};
} // namespace

TEST_F(AAllElementsTest, LabelIsTheKindNameAndTheServerName)
{
    // The label is the string of labelId followed by the server name in brackets. The kind takes
    // no part in it: kind 268 gives "Views (NORQ Server)" with type 11 and "Views ()" with 0 or
    // 12. A missing string leaves the front empty, but the blank and the brackets stay.
    const struct
    {
        int kind;
        int type;
        UINT labelId;
        const char* label;
    } cases[] = {
        {0, 1, 665, "Schemas (Oracle)"},
        {47, 2, 385, "Databases (MySql)"},
        {103, 3, 847, "Databases (Birdstep(Velocis))"},
        {84, 4, 516, "Domains (Interbase)"},
        {133, 5, 985, "Aggregates (PostgreSQL)"},
        {155, 6, 1056, "Tables (MSSQLServer)"},
        {185, 7, 665, "Schemas (DB2)"},
        {205, 8, 1791, "Databases (Ingres)"},
        {227, 9, 520, "Tables (Sand Analytic Server)"},
        {248, 10, 1932, "Archived tables (Sand Searchable Archiver)"},
        {268, 11, 522, "Views (NORQ Server)"},
        {268, 0, 522, "Views ()"}, // unknown server kinds add no name
        {268, 12, 522, "Views ()"},
        {0, 1, 64999, " (Oracle)"}, // no such string
    };
    for (const auto& c : cases)
    {
        AAllElements entry(c.kind, c.type, c.labelId);
        EXPECT_EQ(entry.GetLabel(), c.label) << c.kind << "/" << c.type;
        EXPECT_EQ(entry.GetKindId(), c.kind);
        EXPECT_EQ(entry.GetDatabaseType(), c.type);
        EXPECT_EQ(entry.GetLabelId(), c.labelId);
    }
}

TEST_F(AAllElementsTest, SetBuildsTheLabelAnewInTheLanguageInForce)
{
    AAllElements entry(268, 11, 522);
    // Replaces all three values at once: type 11 becomes 1 and string 522 becomes 520, so both
    // halves of the label change.
    entry.Set(13, 1, 520);
    EXPECT_EQ(entry.GetLabel(), "Tables (Oracle)");
    EXPECT_EQ(entry.GetKindId(), 13);

    // A German table with a text for 520 only: the label follows it after the switch.
    const std::string folder = tarvik::test::MakeTempFolder("german");
    std::filesystem::create_directories(folder + "/strings");
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/strings/GERMAN.txt", "520\tTabellen\n"));
    ASSERT_TRUE(AfxAddResourceFolder(folder.c_str()));
    AfxSetResourceLanguage("GERMAN");
    // The string is read when the label is set, hence the call after the switch; the server name
    // stays that of type 1.
    entry.SetLabel(520);
    EXPECT_EQ(entry.GetLabel(), "Tabellen (Oracle)");
    // The German table has no 522, so the text of the program's own table is used.
    entry.SetLabel(522);
    EXPECT_EQ(entry.GetLabel(), "Views (Oracle)");
}

TEST_F(AAllElementsTest, ElementTypeRangesGiveTheServerKind)
{
    // Both ends of each range are tried. From 300 on the type is elementType / 100 - 1, so 1299
    // gives 11; the first range is twice as wide, and 100 gives 1 as well. Values outside 100 to
    // 1299 give -1, also -150, whose magnitude would lie inside.
    const struct
    {
        int elementType;
        int type;
    } cases[] = {
        {100, 1},   {299, 1}, {300, 2},   {399, 2},  {400, 3},   {499, 3},   {500, 4},
        {599, 4},   {600, 5}, {699, 5},   {700, 6},  {799, 6},   {800, 7},   {899, 7},
        {900, 8},   {999, 8}, {1000, 9},  {1099, 9}, {1100, 10}, {1199, 10}, {1200, 11},
        {1299, 11}, {99, -1}, {1300, -1}, {0, -1},   {-1, -1},   {-150, -1}, {5000, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AAllElements::GetDatabaseTypeOfElement(c.elementType), c.type) << c.elementType;
}
