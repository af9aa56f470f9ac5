// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of a scope's variables: names without letter case, growth, declarations and clearing.
#include "basic/c_name_table.h"

#include <gtest/gtest.h>

#include <string>

TEST(c_name_tableTest, NamesDifferingInCaseAreOneVariableSpeltAsLastAssigned)
{
    c_name_table table;
    table.SetValue("Total", BasicVariant(5));
    BasicVariant value;
    // GetValue answers 1 and fills value when the name is known. ASSERT stops the test on a miss,
    // so the next line never judges a value that was not filled.
    ASSERT_EQ(table.GetValue("TOTAL", value), 1);
    EXPECT_EQ(value.GetInteger(), 5);

    table.SetValue("total", BasicVariant(6));
    EXPECT_EQ(table.GetCount(), 1);
    EXPECT_STREQ(table.GetAt(0).GetName(), "total");
    EXPECT_EQ(table.GetAt(0).GetInteger(), 6);

    // The stored "total" is a prefix of "Totals", so names have to match over their whole length.
    // After the miss both Find and GetLastMatch give 0.
    EXPECT_EQ(table.Find("Totals"), 0);
    EXPECT_EQ(table.GetLastMatch(), 0);
    EXPECT_EQ(table.GetValue("Totals", value), 0);
}

TEST(c_name_tableTest, TheEleventhVariableGrowsTheTableToTwentyKeepingEarlierValues)
{
    c_name_table table;
    EXPECT_EQ(table.GetCapacity(), 10);
    // v0 to v9 take the values 0 to 90 and fill the ten places exactly, which must not grow the
    // table yet.
    for (int32_t n = 0; n < 10; ++n)
        table.SetValue(("v" + std::to_string(n)).c_str(), BasicVariant(n * 10));
    EXPECT_EQ(table.GetCapacity(), 10);
    // Full: the next assignment grows the room first, even to a name that exists.
    table.SetValue("v3", BasicVariant(33));
    EXPECT_EQ(table.GetCapacity(), 20);
    // v3 was only assigned again, so the count stays at 10 although the room doubled.
    EXPECT_EQ(table.GetCount(), 10);
    table.SetValue("v10", BasicVariant(100));
    EXPECT_EQ(table.GetCount(), 11);
    // The names are looked up as V0 to V10, so the entries must still be found without letter case
    // after the growth. v3 alone holds its later value, 33 instead of 30.
    for (int32_t n = 0; n < 11; ++n)
    {
        BasicVariant value;
        ASSERT_EQ(table.GetValue(("V" + std::to_string(n)).c_str(), value), 1) << n;
        EXPECT_EQ(value.GetInteger(), n == 3 ? 33 : n * 10) << n;
    }
}

TEST(c_name_tableTest, DeclareGivesTheEmptyValueOfItsTypeAndAssignmentsConvert)
{
    struct Case
    {
        int32_t type;
        BasicVariant::Type expected;
        const char* assigned; // text assigned after the declaration
        const char* stored;   // the variable's text afterwards
    };
    // The two rows without a text check the declared empty value itself, "" or "0". Assigning
    // "12abc" to an integer keeps its leading digits, 12.
    const Case cases[] = {
        {BasicVariant::kString, BasicVariant::kString, nullptr, ""},
        {BasicVariant::kInteger, BasicVariant::kInteger, "12abc", "12"},
        {BasicVariant::kFloating, BasicVariant::kFloating, "2.5", "2.5"},
        {7, BasicVariant::kInteger, nullptr, "0"}, // an unknown type declares an integer
    };
    for (const Case& c : cases)
    {
        c_name_table table;
        // x starts as a string without a fixed type, so each declaration works on an existing
        // variable: the old text goes, the type becomes fixed and the name becomes "X", while the
        // count stays 1.
        BasicVariant old;
        old.SetString("old text");
        table.SetValue("x", old);
        table.Declare("X", c.type);
        ASSERT_EQ(table.GetCount(), 1) << c.type;
        BasicVariant& variable = table.GetAt(0);
        EXPECT_EQ(variable.GetType(), c.expected) << c.type;
        EXPECT_TRUE(variable.IsFixedType()) << c.type;
        EXPECT_STREQ(variable.GetName(), "X") << c.type;
        // This holds for the string row too, since an empty text reads as 0 in both number forms.
        EXPECT_EQ(variable.GetInteger(), 0) << c.type;
        EXPECT_EQ(variable.GetFloating(), 0.0) << c.type;
        if (c.assigned)
        {
            BasicVariant value;
            value.SetString(c.assigned);
            table.SetValue("x", value);
        }
        EXPECT_STREQ(table.GetAt(0).GetString(), c.stored) << c.type;
        EXPECT_EQ(table.GetAt(0).GetType(), c.expected) << c.type;
    }

    // A second declaration resets the value.
    c_name_table table;
    table.Declare("n", BasicVariant::kInteger);
    table.SetValue("n", BasicVariant(41));
    table.Declare("n", BasicVariant::kInteger);
    EXPECT_EQ(table.GetAt(0).GetInteger(), 0);
}

TEST(c_name_tableTest, FindOrCreateMakesAnUntypedZeroAndGetAtClampsPositions)
{
    c_name_table table;
    EXPECT_EQ(&table.GetAt(-1), &table.GetAt(0)); // an empty table answers its first entry
    // The reference is the table's own entry, so a text written through it is what the later
    // lookup of "A" reads.
    BasicVariant& a = table.FindOrCreate("a");
    EXPECT_EQ(a.GetType(), BasicVariant::kInteger);
    EXPECT_FALSE(a.IsFixedType());
    EXPECT_EQ(a.GetInteger(), 0);
    a.SetString("text"); // no fixed type: takes the string
    table.FindOrCreate("b").SetInteger(2);
    EXPECT_EQ(table.GetCount(), 2);
    EXPECT_STREQ(table.FindOrCreate("A").GetString(), "text");
    EXPECT_EQ(table.GetCount(), 2);
    // Positions are held to the entries in use: -5 gives the first and 9 the second of two, not a
    // spare place.
    EXPECT_STREQ(table.GetAt(-5).GetName(), "a");
    EXPECT_STREQ(table.GetAt(9).GetName(), "b");
}

TEST(c_name_tableTest, ClearEmptiesEveryEntryAndANewVariableStartsFresh)
{
    c_name_table table;
    // The old variable gets both a fixed string type and a text, the two things that could be
    // carried over into the entry's next use.
    table.Declare("s", BasicVariant::kString);
    BasicVariant text;
    text.SetString("stale");
    table.SetValue("s", text);
    table.Clear();
    EXPECT_EQ(table.GetCount(), 0);
    EXPECT_EQ(table.Find("s"), 0);
    EXPECT_EQ(table.GetCapacity(), 10);
    // The spare entry the old variable used carries nothing into the next one.
    table.SetValue("t", BasicVariant(3));
    EXPECT_FALSE(table.GetAt(0).IsFixedType());
    EXPECT_EQ(table.GetAt(0).GetType(), BasicVariant::kInteger);
    EXPECT_EQ(table.GetAt(0).GetInteger(), 3);
}
