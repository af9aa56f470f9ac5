// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of ASmilyIconListBox: nineteen entries in the table's order, "none" with image 0 first,
// each with its own picture in the chooser's image list.
#include "Dialogs/Controls/ASmilyIconListBox.h"

#include "ProgramResourcesTest.h"

#include "ui/CResourceManager.h"

#include <gtest/gtest.h>

namespace
{
// Fixture that gives the test a visible 300 x 300 top-level window to hold the chooser. The base
// SetUp runs first, and a failed ASSERT_TRUE in SetUp keeps the test body from running without a
// parent.
class ASmilyIconListBoxTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        ASSERT_TRUE(parent.CreateTop(300, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    }
    CRecorderWnd parent;
};
} // namespace

TEST_F(ASmilyIconListBoxTest, NineteenEntriesNoneFirstEachWithItsImage)
{
    ASmilyIconListBox chooser;
    ASSERT_TRUE(
        chooser.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(5, 5, 150, 250), &parent, 8749));
    // Checked before Fill, so Create alone must already have built the image list.
    EXPECT_EQ(chooser.GetImages().GetImageCount(), ASmilyIconListBox::kEntryCount) << "one picture per entry";
    for (UINT nIcon : ASmilyIconListBox::kIconIds)
        EXPECT_NE(AfxLoadIcon(nIcon), nullptr) << nIcon;
    chooser.Fill();
    // Fatal on a wrong count, because the loop below indexes entries 0 to 18.
    ASSERT_EQ(chooser.GetCount(), 19);
    const char* texts[] = {"none",          "simple letter",   "right arrow",  "glowing bulp", "attention",
                           "question mark", "sunny",           "smilie",       "very angry",   "sad",
                           "totally happy", "tiered",          "blinking eye", "hand down",    "hand up",
                           "tounge smile",  "thinking smilie", "feer",         "don´t know"};
    // One index ties list text, text table and picture together: entry 0 is "none" with image 0,
    // entry 18 "don´t know" with image 18.
    for (int i = 0; i < 19; ++i)
    {
        EXPECT_STREQ(chooser.ReadItemText(i), texts[i]) << i;
        EXPECT_STREQ(chooser.GetEntryTexts()[i], texts[i]) << i;
        EXPECT_EQ(chooser.GetItemImage(i), i) << i;
    }
}
