// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the script value: the conversions host procedures read their arguments with,
// assignment into fixed-type and untyped values, text typed by the user, the truth rule and the
// operations behind the script's operators.
#include "basic/BasicVariant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "support/TestSupport.h"

// A value has no fixed type until SetFixedType is called, so one object may go from integer to
// string through its setters alone.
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
    // Each row names a target, a source and the text the target must show after Assign. The fixed
    // flag decides whether fixedType is read at all; the untyped row fills it only to complete the
    // initializer.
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
    // Text gives the number it starts with, so 12abc becomes 12 and abc becomes 0. Floating to
    // integer cuts toward zero, 3.99 to 3 and -3.99 to -3, with no rounding. Floating to text
    // carries 20 significant digits, which is why 0.1 shows the tail 555 of its nearest double,
    // while 1.5 is exact in binary and stays short.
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
        // The type has to be fixed before Assign runs. An untyped target would simply take the
        // source's type, and no conversion would happen.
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
    // The value 5 moves across, but the name "b" stays with its owner. Otherwise assigning one
    // variable to another would rename the target.
    a.Assign(b);
    EXPECT_STREQ(a.GetName(), "a");
    EXPECT_EQ(a.GetInteger(), 5);

    // Six characters more than a name keeps, so the check below sees the first 64 remain and the
    // last 6 dropped without an error.
    const std::string longName(70, 'x');
    a.SetName(longName.c_str());
    EXPECT_EQ(std::string(a.GetName()), longName.substr(0, 64));
}

namespace
{
// These short builders let a table row hold a ready value in one expression. Integers go through
// the constructor, while the other two types are set on a new untyped value, so none of the
// results has a fixed type.
BasicVariant I(int32_t n)
{
    return BasicVariant(n);
}

BasicVariant F(double d)
{
    BasicVariant v;
    v.SetFloating(d);
    return v;
}

BasicVariant S(const char* psz)
{
    BasicVariant v;
    v.SetString(psz);
    return v;
}

// Two types are tested by name and whatever remains reads as "floating", so a further type added
// to BasicVariant would show under that label until it gets a branch here.
const char* TypeName(BasicVariant::Type nType)
{
    return nType == BasicVariant::kString    ? "string"
           : nType == BasicVariant::kInteger ? "integer"
                                             : "floating";
}

// The value's type and its text: what a script would print.
std::string Show(BasicVariant value)
{
    // The parameter is a copy, so asking for its text cannot alter the value the caller goes on
    // checking.
    return std::string(TypeName(value.GetType())) + " " + value.GetString();
}
} // namespace

TEST(BasicVariantTest, AssignTableEveryCell)
{
    // Every target type, fixed or free, from every source type.
    struct Case
    {
        const char* id;
        bool fixed;
        BasicVariant::Type target;
        BasicVariant source;
        const char* expected; // type and text
    };
    // Nine fixed rows cover three targets by three sources. In the three free rows the starting
    // type always differs from the source's, so a target that wrongly kept its old type would show
    // up in the expected text.
    const Case cases[] = {
        {"string from string", true, BasicVariant::kString, S("-3.75x"), "string -3.75x"},
        {"string from integer", true, BasicVariant::kString, I(-7), "string -7"},
        {"string from floating", true, BasicVariant::kString, F(-3.99), "string -3.9900000000000002132"},
        {"integer from string", true, BasicVariant::kInteger, S("-3.75x"), "integer -3"},
        {"integer from integer", true, BasicVariant::kInteger, I(-7), "integer -7"},
        {"integer from floating", true, BasicVariant::kInteger, F(-3.99), "integer -3"},
        {"floating from string", true, BasicVariant::kFloating, S("-3.75x"), "floating -3.75"},
        {"floating from integer", true, BasicVariant::kFloating, I(-7), "floating -7"},
        {"floating from floating", true, BasicVariant::kFloating, F(-3.99),
         "floating -3.9900000000000002132"},
        {"free from string", false, BasicVariant::kFloating, S("-3.75x"), "string -3.75x"},
        {"free from integer", false, BasicVariant::kString, I(-7), "integer -7"},
        {"free from floating", false, BasicVariant::kInteger, F(-3.99), "floating -3.9900000000000002132"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        // A free target starts with some other type (c.target) to show it takes the source's.
        BasicVariant target;
        if (c.fixed)
            target.SetFixedType(c.target);
        else
            target.Assign(c.target == BasicVariant::kString    ? S("old")
                          : c.target == BasicVariant::kInteger ? I(9)
                                                               : F(9.5));
        // The name is set after the preparing assignment and before the tested one. The sources
        // are unnamed, so a name copied by Assign would leave the target with an empty one.
        target.SetName("target");
        target.Assign(c.source);
        EXPECT_EQ(Show(target), c.expected);
        // Taking a type by assignment does not fix it: a free target stays free and can change
        // type again with the next value.
        EXPECT_EQ(target.IsFixedType(), c.fixed);
        EXPECT_STREQ(target.GetName(), "target");
    }
}

TEST(BasicVariantTest, SetFromTextRecognisesNumbersUntilALetter)
{
    // A letter makes the whole text a string, even after a valid number, so 1e5 is not read as an
    // exponent. Without letters, a decimal point gives a floating value and other text an integer.
    // Reading stops where the number cannot go on: 12-3 gives 12, 1.2.3 gives 1.2 and $# gives 0.
    // Empty text stays an empty string and does not become zero.
    const struct
    {
        const char* text;
        const char* expected;
    } cases[] = {
        {"42", "integer 42"},
        {" 3.5", "floating 3.5"},
        {"-7", "integer -7"},
        {"12-3", "integer 12"},
        {"1.2.3", "floating 1.1999999999999999556"},
        {"1e5", "string 1e5"},
        {"$#", "integer 0"},
        {"", "string "},
        {"3.", "floating 3"},
        {"3.x", "string 3.x"},
        {"\xc3\xa9", "integer 0"}, // bytes above 127 are no letters
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        BasicVariant value;
        value.SetFromText(c.text);
        EXPECT_EQ(Show(value), c.expected);
    }
    // The fixed type wins over the recognised one. An untyped value would become floating 3.5
    // here, while this one is cut to 3.
    BasicVariant declared;
    declared.SetFixedType(BasicVariant::kInteger);
    declared.SetFromText("3.5");
    EXPECT_EQ(Show(declared), "integer 3") << "a declared variable converts what was typed";
}

TEST(BasicVariantTest, TruthIsTheIntegerConversion)
{
    // A value is false exactly when its integer conversion is 0. So 0.5 and -0.9 are false because
    // they are cut to 0, and 12abc is true because it gives 12. 1e10 and NaN are true because
    // values without an integer equivalent convert to -2147483648, which is not zero.
    const struct
    {
        const char* id;
        BasicVariant value;
        // The flag is inverted against the usual reading: 1 marks a value that counts as false,
        // matching what IsFalse returns.
        int32_t isFalse;
    } cases[] = {
        {"0.5", F(0.5), 1},          {"-0.9", F(-0.9), 1},    {"abc", S("abc"), 1},
        {"12abc", S("12abc"), 0},    {"string 0", S("0"), 1}, {"integer 0", I(0), 1},
        {"integer 1", I(1), 0},      {"2.5", F(2.5), 0},      {"1e10", F(1e10), 0},
        {"NaN", F(std::nan("")), 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        BasicVariant value(c.value);
        EXPECT_EQ(value.IsFalse(), c.isFalse);
    }
}

TEST(BasicVariantTest, FloatingValuesOutsideTheIntegerRangeConvertWithoutUndefinedBehaviour)
{
    // The processor's truncating conversion gives -2147483648 for all of them.
    for (double d : {1e10, -1e10, 2147483648.0, -2147483649.0, std::nan(""), HUGE_VAL})
    {
        // A plain C++ cast is undefined for these inputs, so the conversion has to settle the
        // result itself. 2147483648.0 and -2147483649.0 are the nearest whole numbers outside the
        // range on either side.
        BasicVariant value = F(d);
        EXPECT_EQ(value.GetInteger(), INT32_MIN) << d;
    }
    // The range applies to the number after its fraction is cut. 2147483647.9 is above the largest
    // integer but is cut to 2147483647, so a conversion that compared the uncut value with that
    // limit would wrongly give INT32_MIN.
    BasicVariant edge = F(2147483647.9);
    EXPECT_EQ(edge.GetInteger(), 2147483647);
    // -2147483648.9 is cut to -2147483648, which is in range. The result happens to equal the one
    // for values out of range.
    edge = F(-2147483648.9);
    EXPECT_EQ(edge.GetInteger(), INT32_MIN);
}

namespace
{
// The operators are listed as plain tags so that a table row can hold its operation as data; Apply
// turns the tag into the call.
enum Operator
{
    kAdd,
    kSubtract,
    kMultiply,
    kDivide,
    kModulo,
    kPower,
    kLess,
    kGreater,
    kLessOrEqual,
    kGreaterOrEqual,
    kEqual,
    kNotEqual,
    kAnd,
    kOr,
    kXor,
    kNegate, // unary: the right operand is not used
    // Also unary: Apply hands over the left operand only, and the rows put I(0) on the right as a
    // filler.
    kNot,
};

BasicVariant Apply(Operator op, BasicVariant& left, BasicVariant& right)
{
    switch (op)
    {
    // One string operand is enough to make addition a join, so "10" + 3 is "103". Two integers
    // stay integer and wrap at 32 bits, 2147483647 + 1 giving -2147483648; other numeric pairs
    // give a floating sum.
    case kAdd:
        return BasicVariant::Add(left, right);
    // Subtraction has no meaning for text, so strings are read as floating numbers: "10" - 3 is
    // floating 7, and "abc" - "1" is 0 - 1.
    case kSubtract:
        return BasicVariant::Subtract(left, right);
    // Two integers wrap here too: 65536 * 65537 is 2^32 + 65536, of which the low 32 bits leave
    // 65536.
    case kMultiply:
        return BasicVariant::Multiply(left, right);
    // The result is floating even when both operands are integers and divide evenly, so 6 / 3
    // shows "floating 2". A zero divisor gives an infinity or NaN and raises no error.
    case kDivide:
        return BasicVariant::Divide(left, right);
    // Both operands become integers first: 7.9 mod 3 is 7 mod 3 = 1, and 0.5 becomes a zero
    // divisor, for which the result is 0. The sign follows the left operand. INT_MIN mod -1 also
    // has to give 0, though the plain C++ remainder is undefined for that pair.
    case kModulo:
        return BasicVariant::Modulo(left, right);
    case kPower:
        return BasicVariant::Power(left, right);
    // Two strings are ordered as text by byte value, so "10" sorts before "9" and "B" before "a".
    // If only one is a string, both are compared as numbers, so "10" is greater than 9.
    case kLess:
        return BasicVariant::Less(left, right);
    case kGreater:
        return BasicVariant::Greater(left, right);
    case kLessOrEqual:
        return BasicVariant::LessOrEqual(left, right);
    // This answers as the opposite of less, which matters for NaN: NaN < 1 is false, so NaN >= 1
    // gives 1.
    case kGreaterOrEqual:
        return BasicVariant::GreaterOrEqual(left, right);
    // Unlike the ordering operators, equality compares as text as soon as one side is a string.
    // "5" equals 5 but "5.0" does not, and "0.1" differs from floating 0.1, whose text is
    // 0.10000000000000000555. Two numbers compare by value, so 2.0 equals 2.
    case kEqual:
        return BasicVariant::Equal(left, right);
    case kNotEqual:
        return BasicVariant::NotEqual(left, right);
    // These three work on the bits of the integer conversions: 3 and 5 is 011 & 101 = 1, while 1
    // and 2 is 0 although both operands are true.
    case kAnd:
        return BasicVariant::And(left, right);
    case kOr:
        return BasicVariant::Or(left, right);
    case kXor:
        return BasicVariant::Xor(left, right);
    case kNegate:
        return BasicVariant::Negate(left);
    // Not is logical where the three above are bitwise: it gives 1 for a false operand and 0
    // otherwise, so not 5 is 0.
    case kNot:
        return BasicVariant::Not(left);
    }
    // Reached only by a tag without a case. It gives integer 0, which some rows expect as a real
    // result, so a new operator needs its case above before its rows can prove anything.
    return BasicVariant();
}

// The operator rules per pair of types. Results show as type and text; "floating nan" stands
// for any NaN (its sign is the processor's business).
void CheckOperatorTable(const std::string& locale)
{
    struct Case
    {
        const char* id;
        Operator op;
        BasicVariant left;
        BasicVariant right;
        const char* expected;
    };
    const Case cases[] = {
        {"i + i", kAdd, I(1), I(2), "integer 3"},
        {"i + i wraps", kAdd, I(2147483647), I(1), "integer -2147483648"},
        {"f + f", kAdd, F(1.5), F(2), "floating 3.5"},
        {"i + f", kAdd, I(1), F(0.5), "floating 1.5"},
        {"f + i", kAdd, F(0.5), I(1), "floating 1.5"},
        {"s + s", kAdd, S("a"), S("b"), "string ab"},
        {"s + i", kAdd, S("10"), I(3), "string 103"},
        {"i + s", kAdd, I(1), S("a"), "string 1a"},
        {"s + f", kAdd, S("x"), F(0.1), "string x0.10000000000000000555"},
        {"i - i", kSubtract, I(5), I(7), "integer -2"},
        {"i - i wraps", kSubtract, I(INT32_MIN), I(1), "integer 2147483647"},
        {"s - i", kSubtract, S("10"), I(3), "floating 7"},
        {"f - i", kSubtract, F(1.5), I(1), "floating 0.5"},
        {"s - s", kSubtract, S("abc"), S("1"), "floating -1"},
        {"i * i", kMultiply, I(3), I(-4), "integer -12"},
        {"i * i wraps", kMultiply, I(65536), I(65537), "integer 65536"},
        {"i * f", kMultiply, I(2), F(1.5), "floating 3"},
        {"s * s", kMultiply, S("2"), S("3"), "floating 6"},
        {"7 / 2", kDivide, I(7), I(2), "floating 3.5"},
        {"6 / 3", kDivide, I(6), I(3), "floating 2"},
        {"s / f", kDivide, S("9"), F(2), "floating 4.5"},
        {"1 / 0", kDivide, I(1), I(0), "floating inf"},
        {"-1 / 0", kDivide, I(-1), F(0), "floating -inf"},
        {"0 / 0", kDivide, I(0), I(0), "floating nan"},
        {"-7 mod 3", kModulo, I(-7), I(3), "integer -1"},
        {"7 mod -3", kModulo, I(7), I(-3), "integer 1"},
        {"f mod i", kModulo, F(7.9), I(3), "integer 1"},
        {"s mod i", kModulo, S("17"), I(5), "integer 2"},
        {"mod 0", kModulo, I(5), I(0), "integer 0"},
        {"mod 0.5", kModulo, I(5), F(0.5), "integer 0"},
        {"INT_MIN mod -1", kModulo, I(INT32_MIN), I(-1), "integer 0"},
        {"2 ^ 3", kPower, I(2), I(3), "floating 8"},
        {"f ^ f", kPower, F(2), F(0.5), "floating 1.4142135623730951455"},
        {"s ^ i", kPower, S("3"), I(2), "floating 9"},
        {"0 ^ -1", kPower, I(0), I(-1), "floating inf"},
        {"-8 ^ 0.5", kPower, I(-8), F(0.5), "floating nan"},
        {"- i", kNegate, I(5), I(0), "integer -5"},
        {"- INT_MIN", kNegate, I(INT32_MIN), I(0), "integer -2147483648"},
        {"- f", kNegate, F(1.5), I(0), "floating -1.5"},
        {"- s", kNegate, S("3"), I(0), "floating -3"},
        {"- abc", kNegate, S("abc"), I(0), "floating -0"},
        {"i < i", kLess, I(1), I(2), "integer 1"},
        {"f < i", kLess, F(1.5), I(2), "integer 1"},
        {"i < f", kLess, I(2), F(1.5), "integer 0"},
        {"B < a", kLess, S("B"), S("a"), "integer 1"},
        {"a < B", kLess, S("a"), S("B"), "integer 0"},
        {"abc < 1", kLess, S("abc"), I(1), "integer 1"},
        {"s < f through atof", kLess, S("2.5"), F(2.4), "integer 0"},
        {"s 10 > i 9", kGreater, S("10"), I(9), "integer 1"},
        {"s 10 > s 9", kGreater, S("10"), S("9"), "integer 0"},
        {"i > s", kGreater, I(3), S("2.5"), "integer 1"},
        {"bytes above 127", kGreater, S("\xc3\xa9"), S("z"), "integer 1"},
        {"2 >= 2", kGreaterOrEqual, I(2), I(2), "integer 1"},
        {"1 >= 2", kGreaterOrEqual, I(1), I(2), "integer 0"},
        {"1 <= 2", kLessOrEqual, I(1), I(2), "integer 1"},
        {"b <= a", kLessOrEqual, S("b"), S("a"), "integer 0"},
        {"nan >= 1 is not <", kGreaterOrEqual, F(std::nan("")), I(1), "integer 1"},
        {"i = i", kEqual, I(5), I(5), "integer 1"},
        {"f = i", kEqual, F(2), I(2), "integer 1"},
        {"f = f", kEqual, F(0.5), F(0.25), "integer 0"},
        {"s 5 = i 5", kEqual, S("5"), I(5), "integer 1"},
        {"s 5.0 = i 5", kEqual, S("5.0"), I(5), "integer 0"},
        {"s 0.1 = f 0.1", kEqual, S("0.1"), F(0.1), "integer 0"},
        {"abc = 0", kEqual, S("abc"), I(0), "integer 0"},
        {"s = s", kEqual, S("a"), S("a"), "integer 1"},
        {"case counts", kEqual, S("a"), S("A"), "integer 0"},
        {"s 5 <> i 5", kNotEqual, S("5"), I(5), "integer 0"},
        {"1 <> 2", kNotEqual, I(1), I(2), "integer 1"},
        {"3 and 5", kAnd, I(3), I(5), "integer 1"},
        {"1 and 2", kAnd, I(1), I(2), "integer 0"},
        {"f and s", kAnd, F(3.9), S("5x"), "integer 1"},
        {"3 or 5", kOr, I(3), I(5), "integer 7"},
        {"3 xor 5", kXor, I(3), I(5), "integer 6"},
        {"-1 xor 0", kXor, I(-1), I(0), "integer -1"},
        {"not 5", kNot, I(5), I(0), "integer 0"},
        {"not abc", kNot, S("abc"), I(0), "integer 1"},
        {"not 12", kNot, S("12"), I(0), "integer 0"},
        {"not 0.5", kNot, F(0.5), I(0), "integer 1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.id) + (locale.empty() ? "" : " under " + locale));
        // Apply takes its operands by non-const reference and the row is const, so it works on
        // copies. The untouched row then serves below to show that an operator did not convert an
        // operand in place.
        BasicVariant left(c.left);
        BasicVariant right(c.right);
        BasicVariant result = Apply(c.op, left, right);
        std::string shown = Show(result);
        if (result.GetType() == BasicVariant::kFloating && std::isnan(result.GetFloating()))
            shown = "floating nan";
        EXPECT_EQ(shown, c.expected);
        EXPECT_EQ(left.GetType(), c.left.GetType()) << "the operands keep their types";
        EXPECT_EQ(right.GetType(), c.right.GetType());
        // A result is a plain temporary value, with no name and no fixed type.
        EXPECT_STREQ(result.GetName(), "");
        EXPECT_FALSE(result.IsFixedType());
    }
}
} // namespace

TEST(BasicVariantTest, OperatorsFollowTheTypesOfTheirOperands)
{
    // The empty name leaves the trace label without a locale; the table runs under whatever locale
    // the process already has.
    CheckOperatorTable("");
}

TEST(BasicVariantTest, OperatorsGiveTheSameResultsUnderADecimalCommaLocale)
{
    const tarvik::test::CommaDecimalLocale comma;
    // GTEST_SKIP leaves the test at once, so the table is not run again under a locale that proves
    // nothing new.
    if (comma.Name().empty())
        GTEST_SKIP() << "no locale that writes a decimal comma could be found or compiled";
    // A conversion that obeyed the locale would stop at the point: "2.5" would read as 2, and the
    // row "s < f through atof" would give 1 because 2 is less than 2.4.
    CheckOperatorTable(comma.Name());
    BasicVariant typed;
    typed.SetFromText(" 3.5");
    EXPECT_EQ(Show(typed), "floating 3.5");
}

TEST(BasicVariantTest, JoiningTextsGoesLeftToRight)
{
    // "a" + 1 + 2 joins texts from the start; 1 + 2 + "a" adds the numbers first.
    BasicVariant a = S("a"), one = I(1), two = I(2);
    BasicVariant a1 = BasicVariant::Add(a, one);
    EXPECT_EQ(Show(BasicVariant::Add(a1, two)), "string a12");
    BasicVariant three = BasicVariant::Add(one, two);
    EXPECT_EQ(Show(BasicVariant::Add(three, a)), "string 3a");
    // Both operands are the same object here, so the sum must not be built inside one operand
    // while the other is still being read.
    EXPECT_EQ(Show(BasicVariant::Add(a, a)), "string aa") << "one value as both operands";
}

TEST(BasicVariantTest, AddAssignStoresTheSumByAssign)
{
    BasicVariant line;
    // Starting from an empty string makes every step a join: "1", then "1 x ", then "1 x 2.5".
    line.SetString("");
    BasicVariant item = I(1);
    line.AddAssign(item);
    item = S(" x ");
    line.AddAssign(item);
    item = F(2.5);
    line.AddAssign(item);
    EXPECT_EQ(Show(line), "string 1 x 2.5");

    BasicVariant counter;
    counter.SetFixedType(BasicVariant::kInteger);
    counter.SetInteger(5);
    item = S("3");
    counter.AddAssign(item); // "5" joined with "3" is "53", stored into the integer
    EXPECT_EQ(Show(counter), "integer 53");
    item = F(0.75);
    // 53 + 0.75 is floating 53.75, and storing it in the fixed integer cuts it back to 53. The
    // type belongs to the target and the fraction is lost at each step.
    counter.AddAssign(item);
    EXPECT_EQ(Show(counter), "integer 53");
}
