// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the script value: the conversions host procedures read their arguments with, and
// assignment into fixed-type and untyped values.
#include "basic/BasicVariant.h"

#include <gtest/gtest.h>

#include <string>

TEST(BasicVariantTest, NewValueIsTheIntegerZeroAndTakesTheTypeAssigned)
{
    BasicVariant value;
    EXPECT_EQ(value.GetType(), BasicVariant::kInteger);
    EXPECT_EQ(value.GetInteger(), 0);
    value.SetString("abc");
    EXPECT_EQ(value.GetType(), BasicVariant::kString);
    EXPECT_STREQ(value.GetString(), "abc");
}

TEST(BasicVariantTest, ConversionsFollowTheTypeOfTheTarget)
{
    struct Case
    {
        const char* id;
        BasicVariant::Type fixedType; // kInteger for an untyped target read back as the assigned type
        bool fixed;
        BasicVariant source;
        const char* expectedText;
    };
    auto text = [](const char* s)
    {
        BasicVariant v;
        v.SetString(s);
        return v;
    };
    auto floating = [](double d)
    {
        BasicVariant v;
        v.SetFloating(d);
        return v;
    };
    const Case cases[] = {
        {"integer from 12abc", BasicVariant::kInteger, true, text("12abc"), "12"},
        {"integer from 3.99", BasicVariant::kInteger, true, floating(3.99), "3"},
        {"integer from -3.99", BasicVariant::kInteger, true, floating(-3.99), "-3"},
        {"string from one tenth", BasicVariant::kString, true, floating(0.1), "0.10000000000000000555"},
        {"string from 7", BasicVariant::kString, true, BasicVariant(7), "7"},
        {"floating from abc", BasicVariant::kFloating, true, text("abc"), "0"},
        {"untyped from 1.5", BasicVariant::kInteger, false, floating(1.5), "1.5"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        BasicVariant target;
        if (c.fixed)
            target.SetFixedType(c.fixedType);
        target.Assign(c.source);
        if (c.fixed)
        {
            EXPECT_EQ(target.GetType(), c.fixedType);
        }
        EXPECT_EQ(std::string(target.GetString()), c.expectedText);
    }
}

TEST(BasicVariantTest, AssignmentNeverCopiesTheNameAndNamesAreCutAt64)
{
    BasicVariant a;
    a.SetName("a");
    BasicVariant b(5);
    b.SetName("b");
    a.Assign(b);
    EXPECT_STREQ(a.GetName(), "a");
    EXPECT_EQ(a.GetInteger(), 5);

    const std::string longName(70, 'x');
    a.SetName(longName.c_str());
    EXPECT_EQ(std::string(a.GetName()), longName.substr(0, 64));
}
