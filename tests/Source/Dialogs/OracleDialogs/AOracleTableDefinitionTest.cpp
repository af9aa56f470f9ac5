// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle table form's definition record: the option tests against the baseline, a
// second KeepBaselineOptions that changes nothing until the flags are reset, exact comparison,
// the column tests (beyond the list, a row without baseline entry) and Clear keeping the baseline.
#include "Dialogs/OracleDialogs/AOracleTableDefinition.h"

#include <gtest/gtest.h>

namespace
{
using Def = AOracleTableDefinition;

// The record keeps current values and a baseline, and the tests walk its cycle: fill in values,
// keep the baseline, change something, ask the change tests. Keeping copies the values and raises
// a flag that blocks another copy until ResetBaselineFlags or Clear lowers it. Options and columns
// have separate baselines and flags. No database or window takes part, so each test simply builds
// its own records.
void SetAll(Def& record, const char* pszText)
{
    for (int i = 0; i < Def::kOptionCount; ++i)
        record.SetOption(i, pszText);
}
} // namespace

TEST(AOracleTableDefinitionTest, EachOptionTestSeesOnlyItsOwnChangeAgainstTheBaseline)
{
    struct Case
    {
        int nOption;
        BOOL (Def::*pfnTest)() const;
    };
    // Each option is paired with its test through a member function pointer, so that the loops can
    // run every test against every changed option. A new option with a change test needs its own
    // row here.
    const Case cases[] = {
        {Def::kComment, &Def::IsCommentChanged},
        {Def::kLogging, &Def::IsLoggingChanged},
        {Def::kPctFree, &Def::IsPctFreeChanged},
        {Def::kPctUsed, &Def::IsPctUsedChanged},
        {Def::kIniTrans, &Def::IsIniTransChanged},
        {Def::kMaxTrans, &Def::IsMaxTransChanged},
        {Def::kNextExtent, &Def::IsNextExtentChanged},
        {Def::kNextUnit, &Def::IsNextUnitChanged},
        {Def::kMaxExtents, &Def::IsMaxExtentsChanged},
        {Def::kUnlimited, &Def::IsUnlimitedChanged},
        {Def::kPctIncrease, &Def::IsPctIncreaseChanged},
        {Def::kBufferPool, &Def::IsBufferPoolChanged},
        {Def::kFreelists, &Def::IsFreelistsChanged},
        {Def::kFreelistGroups, &Def::IsFreelistGroupsChanged},
    };
    for (const Case& c : cases)
    {
        Def record;
        // Equal values everywhere mean that a test reading another option's entry still passes the
        // first loop; it is caught when one option alone becomes "20".
        SetAll(record, "10");
        record.KeepBaselineOptions();
        for (const Case& other : cases)
            EXPECT_FALSE((record.*other.pfnTest)()) << "right after the baseline, option " << other.nOption;
        record.SetOption(c.nOption, "20");
        for (const Case& other : cases)
            EXPECT_EQ((record.*other.pfnTest)(), other.nOption == c.nOption)
                << "option " << c.nOption << " changed, test of " << other.nOption;
    }
}

TEST(AOracleTableDefinitionTest, TheBaselineIsTakenOnceUntilTheFlagsAreReset)
{
    Def record;
    record.SetOption(Def::kPctFree, "10");
    record.KeepBaselineOptions();
    record.SetOption(Def::kPctFree, "20");
    record.KeepBaselineOptions();
    EXPECT_EQ(record.GetBaselineOption(Def::kPctFree), "10") << "a second keep changes nothing";
    EXPECT_TRUE(record.IsPctFreeChanged());
    // With the flag lowered the next keep copies again: the baseline moves from 10 to 20 and the
    // option counts as unchanged.
    record.ResetBaselineFlags();
    record.KeepBaselineOptions();
    EXPECT_EQ(record.GetBaselineOption(Def::kPctFree), "20");
    EXPECT_FALSE(record.IsPctFreeChanged());
}

TEST(AOracleTableDefinitionTest, ComparisonsAreExact)
{
    // The pairs differ by a trailing blank, by letter case, by empty against one blank, and by a
    // leading zero. Values are compared as text, so "10" and "010" differ although they are the
    // same number.
    const char* changes[][2] = {{"NoLogging", "NoLogging "}, {"KEEP", "keep"}, {"", " "}, {"10", "010"}};
    for (const auto& change : changes)
    {
        // A fresh record per pair is needed, since a second keep on the same one would be ignored
        // and leave the first pair's value as the baseline.
        Def record;
        record.SetOption(Def::kLogging, change[0]);
        record.KeepBaselineOptions();
        record.SetOption(Def::kLogging, change[1]);
        EXPECT_TRUE(record.IsLoggingChanged()) << "'" << change[0] << "' to '" << change[1] << "'";
    }
}

TEST(AOracleTableDefinitionTest, ColumnTestsCompareTheRowsEntryAndCountRowsWithoutOneAsUnchanged)
{
    Def record;
    record.GetColumns(Def::kNames).Add("ID");
    record.GetColumns(Def::kTypes).Add("NUMBER");
    record.GetColumns(Def::kNotNulls).Add("Y");
    record.KeepBaselineColumns();
    // Rows count from 1 while the lists count from 0: row 1 is entry 0, and row 0 is no row at
    // all.
    EXPECT_FALSE(record.IsColumnNameChanged(1));
    record.GetColumns(Def::kNames)[0] = "Id";
    record.GetColumns(Def::kNotNulls)[0] = "N";
    EXPECT_TRUE(record.IsColumnNameChanged(1)) << "letter case counts";
    EXPECT_TRUE(record.IsColumnNotNullChanged(1));
    EXPECT_FALSE(record.IsColumnTypeChanged(1));
    EXPECT_FALSE(record.IsColumnNameChanged(2)) << "beyond the current list";
    EXPECT_FALSE(record.IsColumnNameChanged(0));
    // A row added after the baseline: its name has no baseline entry to differ from.
    record.GetColumns(Def::kNames).Add("NEWCOL");
    // There are two current names and one kept name, so row 2 answers unchanged. A caller cannot
    // use this test to find added columns.
    EXPECT_FALSE(record.IsColumnNameChanged(2));
    record.KeepBaselineColumns();
    EXPECT_EQ(record.GetBaselineColumns(Def::kNames).GetSize(), 1) << "a second keep copies nothing";
}

TEST(AOracleTableDefinitionTest, ClearEmptiesTheCurrentValuesAndKeepsTheBaseline)
{
    Def record;
    record.SetOption(Def::kComment, "people");
    record.GetColumns(Def::kComments).Add("the key");
    record.KeepBaselineOptions();
    record.KeepBaselineColumns();
    // Clear also lowers both flags, so the next keep would replace the baseline. Until then the
    // old values can still be read, which is why a lowered flag does not mean an empty baseline.
    record.Clear();
    EXPECT_EQ(record.GetOption(Def::kComment), "");
    EXPECT_EQ(record.GetColumns(Def::kComments).GetSize(), 0);
    EXPECT_EQ(record.GetBaselineOption(Def::kComment), "people");
    EXPECT_EQ(record.GetBaselineColumns(Def::kComments).GetSize(), 1);
    EXPECT_FALSE(record.IsBaselineOptionsTaken());
    EXPECT_FALSE(record.IsBaselineColumnsTaken());
}
