// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: BasicVariant, one script value (a string, a 32-bit integer or a 64-bit floating
// number) with its name and fixed-type flag. Shared by the engine and the host procedures, which
// receive their arguments and deliver their results in it.
//
// The operations behind the script's operators (+ - * / mod ^, the comparisons, and, or, xor,
// not, negation) take their operands' types into account: two integers give an integer that
// wraps at 32 bits, a string with a number joins or compares texts, and so on; each returns a new
// value without name or fixed type and leaves its operands' types as they were (their cache fields
// may be filled). Nothing is ever reported: text that is no number reads as 0.
#pragma once

#include "basic/BasicString.h"

#include <cstdint>
#include <string>

class BasicVariant
{
public:
    enum Type : int32_t
    {
        kString = 0,
        kInteger = 1,
        kFloating = 2,
    };
    static constexpr int kMaxNameLength = 64;

    // The integer 0 (or the given integer), no fixed type, empty name and text.
    BasicVariant() { m_szName[0] = '\0'; }
    explicit BasicVariant(int32_t nValue) : m_nInteger(nValue) { m_szName[0] = '\0'; }

    // Takes the source's value: a target without fixed type takes the source's type as well, one
    // with a fixed type keeps it and converts. The name and the fixed-type flag never change.
    void Assign(const BasicVariant& source);
    // Assign from a value that is thrown away afterwards: its text may move here instead of being
    // copied (the source is left with some valid value).
    void AssignMove(BasicVariant& source);
    // Integer 0 again, no fixed type, no name, as a new value; the text buffer is kept for reuse.
    void Renew();
    // Store a value of that kind by the rules of Assign. A null text counts as the empty text.
    void SetInteger(int32_t nValue);
    void SetFloating(double dValue);
    void SetString(const char* pszText);
    // The first nLength bytes of the text (fewer when a zero byte comes first).
    void SetString(const char* pszText, int32_t nLength);
    // Stores text the user typed (input, dialog fields), recognising numbers: the empty text is
    // the empty string; a text with an ASCII letter is that string; one with a "." (before any
    // letter) is its atof reading, any other its atoi reading (12-3 gives 12, "$#" 0).
    void SetFromText(const char* pszText);

    // The value converted: an integer unchanged, a floating value truncated toward zero (one
    // outside the integer range, or NaN, gives -2147483648, as the processor's truncation does),
    // a text as atoi reads it. The result is kept in the integer field; the type does not change.
    int32_t GetInteger();
    // An integer exactly, a text as atof reads it.
    double GetFloating();
    // A number as its text: decimal for an integer, "%.20g" for a floating value.
    const char* GetString();
    // 1 when the value counts as false: its integer conversion is 0 (so 0.5, -0.9 and the text
    // abc are false, the text 12abc is true); else 0.
    int32_t IsFalse();

    Type GetType() const { return m_nType; }
    bool IsFixedType() const { return m_bFixedType != 0; }
    // Declares the value's type (a variable dimensioned with a type); assignments then convert.
    void SetFixedType(Type nType);

    const char* GetName() const { return m_szName; }
    // Copied with at most 64 characters.
    void SetName(const char* pszName);
    // Copies a name (null counts as empty) with at most 64 characters into a name field, always
    // terminated; every name field of the engine is filled this way.
    static void CopyName(char (&szTarget)[kMaxNameLength + 1], const char* pszName);

    // The text of a number as every conversion writes it.
    static std::string IntegerText(int32_t nValue);
    static std::string FloatingText(double dValue);

    // ---- Operations ----
    // Each in two forms: one returns a new value; the other stores the value in result by the
    // rules of Assign (a result with fixed type converts it), and result may be one of the
    // operands, which are read before it is written.
    // + : two integers add with 32-bit wrap; a string with anything joins the left text and the
    // right text (numbers as their texts); other pairs add as floating values.
    static void Add(BasicVariant& left, BasicVariant& right, BasicVariant& result);
    // - and * : two integers with 32-bit wrap, other pairs as floating values.
    static void Subtract(BasicVariant& left, BasicVariant& right, BasicVariant& result);
    static void Multiply(BasicVariant& left, BasicVariant& right, BasicVariant& result);
    // / : always floating, also for two integers; a zero divisor gives an infinity or NaN.
    static void Divide(BasicVariant& left, BasicVariant& right, BasicVariant& result);
    // mod : the remainder of the integer conversions with the sign of the left; 0 for a right
    // operand of 0 and for -2147483648 mod -1.
    static void Modulo(BasicVariant& left, BasicVariant& right, BasicVariant& result);
    // ^ : the floating conversions through pow.
    static void Power(BasicVariant& left, BasicVariant& right, BasicVariant& result);
    // Unary minus: an integer 0 minus the value (wraps), anything else the floating negation.
    static void Negate(BasicVariant& operand, BasicVariant& result);
    // The comparisons give the integers 1 and 0. < and > compare two strings byte by byte and a
    // string with a number by the string's atof reading; >= is "not <", <= is "not >". = compares
    // numbers numerically, two strings byte by byte and a string with a number by the number's
    // text (the string 5 equals 5, the string 5.0 does not); <> is "not =".
    enum Comparison : int32_t
    {
        kLessThan,    // <
        kGreaterThan, // >
        kAtMost,      // <=
        kAtLeast,     // >=
        kEqualTo,     // =
        kOtherThan,   // <>
    };
    static void Compare(Comparison nComparison, BasicVariant& left, BasicVariant& right,
                        BasicVariant& result);
    // and, or, xor: bitwise on the integer conversions (3 and 5 is 1).
    enum Bitwise : int32_t
    {
        kBitAnd,
        kBitOr,
        kBitXor,
    };
    static void Combine(Bitwise nBitwise, BasicVariant& left, BasicVariant& right, BasicVariant& result);
    // Logical: 1 when the operand is false (IsFalse), else 0.
    static void Not(BasicVariant& operand, BasicVariant& result);
    // The returning forms.
    static BasicVariant Add(BasicVariant& left, BasicVariant& right) { return Made<Add>(left, right); }
    static BasicVariant Subtract(BasicVariant& left, BasicVariant& right)
    {
        return Made<Subtract>(left, right);
    }
    static BasicVariant Multiply(BasicVariant& left, BasicVariant& right)
    {
        return Made<Multiply>(left, right);
    }
    static BasicVariant Divide(BasicVariant& left, BasicVariant& right) { return Made<Divide>(left, right); }
    static BasicVariant Modulo(BasicVariant& left, BasicVariant& right) { return Made<Modulo>(left, right); }
    static BasicVariant Power(BasicVariant& left, BasicVariant& right) { return Made<Power>(left, right); }
    static BasicVariant Negate(BasicVariant& operand) { return Made<Negate>(operand); }
    static BasicVariant Less(BasicVariant& left, BasicVariant& right)
    {
        return Compared(kLessThan, left, right);
    }
    static BasicVariant Greater(BasicVariant& left, BasicVariant& right)
    {
        return Compared(kGreaterThan, left, right);
    }
    static BasicVariant LessOrEqual(BasicVariant& left, BasicVariant& right)
    {
        return Compared(kAtMost, left, right);
    }
    static BasicVariant GreaterOrEqual(BasicVariant& left, BasicVariant& right)
    {
        return Compared(kAtLeast, left, right);
    }
    static BasicVariant Equal(BasicVariant& left, BasicVariant& right)
    {
        return Compared(kEqualTo, left, right);
    }
    static BasicVariant NotEqual(BasicVariant& left, BasicVariant& right)
    {
        return Compared(kOtherThan, left, right);
    }
    static BasicVariant And(BasicVariant& left, BasicVariant& right)
    {
        return Combined(kBitAnd, left, right);
    }
    static BasicVariant Or(BasicVariant& left, BasicVariant& right) { return Combined(kBitOr, left, right); }
    static BasicVariant Xor(BasicVariant& left, BasicVariant& right)
    {
        return Combined(kBitXor, left, right);
    }
    static BasicVariant Not(BasicVariant& operand) { return Made<Not>(operand); }
    // This value becomes the sum of itself and the operand, stored by Assign (a fixed-type value
    // keeps its type); the print statement builds its line with it.
    void AddAssign(BasicVariant& operand);

private:
    // The returning form of an operation: its value in a new value.
    template <void (*Operation)(BasicVariant&, BasicVariant&, BasicVariant&)>
    static BasicVariant Made(BasicVariant& left, BasicVariant& right)
    {
        BasicVariant result;
        Operation(left, right, result);
        return result;
    }
    template <void (*Operation)(BasicVariant&, BasicVariant&)> static BasicVariant Made(BasicVariant& operand)
    {
        BasicVariant result;
        Operation(operand, result);
        return result;
    }
    static BasicVariant Compared(Comparison nComparison, BasicVariant& left, BasicVariant& right)
    {
        BasicVariant result;
        Compare(nComparison, left, right, result);
        return result;
    }
    static BasicVariant Combined(Bitwise nBitwise, BasicVariant& left, BasicVariant& right)
    {
        BasicVariant result;
        Combine(nBitwise, left, right, result);
        return result;
    }
    static bool IsLess(BasicVariant& left, BasicVariant& right);
    static bool IsEqual(BasicVariant& left, BasicVariant& right);
    // The conversions without touching the caches.
    int32_t IntegerValue() const;
    double FloatingValue() const;
    static int32_t Truncate(double dValue);
    static BasicVariant FromFloating(double dValue);
    static bool BothIntegers(const BasicVariant& left, const BasicVariant& right);
    static bool AnyString(const BasicVariant& left, const BasicVariant& right);

    BasicString m_strText;  // the value when the type is string, else a cache of the number's text
    int32_t m_nInteger = 0; // the value when the type is integer, else a cache
    double m_dFloating = 0; // the value when the type is floating, else a cache
    int32_t m_bFixedType = 0;
    Type m_nType = kInteger;
    char m_szName[kMaxNameLength + 1]; // terminated; bytes after the terminator are undefined
};
