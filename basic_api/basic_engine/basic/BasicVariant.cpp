// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the script value's stores, conversions, assignment and operations.
#include "basic/BasicVariant.h"

#include <cmath>
#include <cstring>

namespace
{
// 32-bit two's complement arithmetic without undefined behaviour: computed unsigned, then read
// back as signed (modular since C++20).
int32_t WrapAdd(int32_t a, int32_t b)
{
    // 2147483647 + 1 gives -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int32_t WrapSubtract(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int32_t WrapMultiply(int32_t a, int32_t b)
{
    // The low 32 bits of a product are the same for signed and unsigned operands, so 65536 * 65536
    // gives 0 and -2 * 3 gives -6.
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
} // namespace

std::string BasicVariant::IntegerText(int32_t nValue)
{
    char buffer[BasicString::kMaxNumberText + 1];
    return std::string(buffer, static_cast<size_t>(BasicString::IntegerText(nValue, buffer)));
}

std::string BasicVariant::FloatingText(double dValue)
{
    char buffer[BasicString::kMaxNumberText + 1];
    return std::string(buffer, static_cast<size_t>(BasicString::FloatingText(dValue, buffer)));
}

// ---- Stores and conversions ----

int32_t BasicVariant::Truncate(double dValue)
{
    // The range test also refuses NaN; out of range the processor's truncation gives the same.
    if (dValue > -2147483649.0 && dValue < 2147483648.0)
        return static_cast<int32_t>(dValue);
    // NaN, the infinities and numbers such as 3e9 end here, so a large positive number turns into
    // -2147483648. Inside the range the fraction is dropped toward zero: 2.9 gives 2 and -2.9
    // gives -2.
    return INT32_MIN;
}

int32_t BasicVariant::IntegerValue() const
{
    // Reads the field that belongs to the current type and changes nothing. The text "2.9" gives
    // 2, because the integer reading stops at the point, and "abc" gives 0.
    switch (m_nType)
    {
    case kString:
        return BasicString::TextToInteger(m_strText.GetText());
    case kFloating:
        return Truncate(m_dFloating);
    case kInteger:
        break;
    }
    return m_nInteger;
}

double BasicVariant::FloatingValue() const
{
    switch (m_nType)
    {
    case kString:
        return BasicString::TextToFloating(m_strText.GetText());
    case kInteger:
        return m_nInteger;
    case kFloating:
        break;
    }
    return m_dFloating;
}

void BasicVariant::Assign(const BasicVariant& source)
{
    // A target without fixed type takes the source's type; one with a fixed type converts.
    if (!m_bFixedType)
        m_nType = source.m_nType;
    // From here m_nType is the target's own type, and only the field of that type is written; the
    // name and the fixed-type mark stay as they were. A fixed integer given 3.9 holds 3, and a
    // fixed string given 7 holds "7".
    switch (m_nType)
    {
    case kString:
        if (source.m_nType == kString)
            m_strText = source.m_strText;
        else if (source.m_nType == kInteger)
            m_strText.SetInteger(source.m_nInteger);
        else
            m_strText.SetFloating(source.m_dFloating);
        break;
    case kInteger:
        m_nInteger = source.IntegerValue();
        break;
    case kFloating:
        m_dFloating = source.FloatingValue();
        break;
    }
}

void BasicVariant::AssignMove(BasicVariant& source)
{
    // The buffers are exchanged instead of the text being copied, so the source is left with the
    // target's old text and the caller must be done with it. A target with a fixed type takes the
    // ordinary path, even if it is a string.
    if (!m_bFixedType && source.m_nType == kString)
    {
        m_nType = kString;
        m_strText.Swap(source.m_strText);
        return;
    }
    Assign(source);
}

void BasicVariant::Renew()
{
    // The text buffer stays allocated for the next use. The fixed-type mark has to go as well, or
    // the renewed value would convert whatever it is given next.
    m_strText.Empty();
    m_nInteger = 0;
    m_dFloating = 0;
    m_bFixedType = 0;
    m_nType = kInteger;
    m_szName[0] = '\0';
}

void BasicVariant::SetInteger(int32_t nValue)
{
    // Without a fixed type the value takes the number as it is (Assign's rule), with none made in
    // between.
    if (!m_bFixedType)
    {
        m_nType = kInteger;
        m_nInteger = nValue;
        return;
    }
    // With a fixed type the number goes through Assign, so a fixed string given 5 receives the
    // text "5".
    Assign(BasicVariant(nValue));
}

void BasicVariant::SetFloating(double dValue)
{
    if (!m_bFixedType)
    {
        m_nType = kFloating;
        m_dFloating = dValue;
        return;
    }
    Assign(FromFloating(dValue));
}

void BasicVariant::SetString(const char* pszText)
{
    SetString(pszText, pszText ? static_cast<int32_t>(std::strlen(pszText)) : 0);
}

void BasicVariant::SetString(const char* pszText, int32_t nLength)
{
    // A string (or a value taking any type) keeps the text as it is; other fixed types convert.
    if (!m_bFixedType || m_nType == kString)
    {
        m_nType = kString;
        m_strText.Assign(pszText, nLength);
        return;
    }
    // The text needs a value of its own here, because the target keeps its type and Assign reads
    // the source by the source's type. A fixed integer given "12ab" ends up as 12.
    BasicVariant value;
    value.m_nType = kString;
    value.m_strText.Assign(pszText, nLength);
    Assign(value);
}

void BasicVariant::SetFromText(const char* pszText)
{
    if (!pszText || !*pszText)
    {
        // Empty input becomes an empty string, not the number 0.
        SetString("");
        return;
    }
    // Letters are ASCII letters only, whatever the locale; a letter decides at once.
    Type nKind = kInteger;
    // "-12" becomes an integer, "3.5" a floating value and "1e5" a string, because of its letter.
    // Other characters don't count: "12:30" is taken as an integer and reads as 12.
    for (const char* p = pszText; *p; ++p)
    {
        const char ch = *p;
        if (BasicString::IsLetter(ch))
        {
            nKind = kString;
            break;
        }
        // The scan goes on after a point, since a later letter still makes the whole text a
        // string, as in "1.5km".
        if (ch == '.')
            nKind = kFloating;
    }
    if (nKind == kString)
        SetString(pszText);
    else if (nKind == kFloating)
        SetFloating(BasicString::TextToFloating(pszText));
    else
        SetInteger(BasicString::TextToInteger(pszText));
}

int32_t BasicVariant::GetInteger()
{
    // The result is stored in the integer field but the type does not change. For a string or
    // floating value that field is only a by-product, and the next call computes it anew.
    m_nInteger = IntegerValue();
    return m_nInteger;
}

double BasicVariant::GetFloating()
{
    m_dFloating = FloatingValue();
    return m_dFloating;
}

const char* BasicVariant::GetString()
{
    // The number's text is written into the value's own buffer, which stays allocated.
    if (m_nType == kInteger)
        m_strText.SetInteger(m_nInteger);
    else if (m_nType == kFloating)
        m_strText.SetFloating(m_dFloating);
    // The pointer leads into this value's own buffer, so it holds only until the text is next
    // changed. For a number, the next GetString already rewrites it.
    return m_strText.GetText();
}

int32_t BasicVariant::IsFalse()
{
    // The test goes through the integer reading, so 0.5 counts as false, and so does a text
    // without leading digits such as "abc".
    return GetInteger() == 0 ? 1 : 0;
}

void BasicVariant::SetFixedType(Type nType)
{
    // The value converts to its new type first, so it is never read in a field it never held.
    switch (nType)
    {
    case kString:
        GetString();
        break;
    case kInteger:
        GetInteger();
        break;
    case kFloating:
        GetFloating();
        break;
    }
    // The type changes only after the conversion, because the getters above choose the field to
    // read by the old type. An integer 7 being fixed as a string first gets the text "7" and then
    // becomes a string.
    m_nType = nType;
    m_bFixedType = 1;
}

void BasicVariant::SetName(const char* pszName)
{
    CopyName(m_szName, pszName);
}

void BasicVariant::CopyName(char (&szTarget)[kMaxNameLength + 1], const char* pszName)
{
    // strncpy adds no terminator when the name fills the whole count, hence the next line. A
    // longer name is cut without notice.
    std::strncpy(szTarget, pszName ? pszName : "", kMaxNameLength);
    szTarget[kMaxNameLength] = '\0';
}

// ---- Operations ----

BasicVariant BasicVariant::FromFloating(double dValue)
{
    BasicVariant value;
    value.m_nType = kFloating;
    value.m_dFloating = dValue;
    return value;
}

bool BasicVariant::BothIntegers(const BasicVariant& left, const BasicVariant& right)
{
    return left.m_nType == kInteger && right.m_nType == kInteger;
}

bool BasicVariant::AnyString(const BasicVariant& left, const BasicVariant& right)
{
    return left.m_nType == kString || right.m_nType == kString;
}

bool BasicVariant::IsLess(BasicVariant& left, BasicVariant& right)
{
    // Only two strings compare as text, so "10" is less than "9". With one number in the pair both
    // sides are read as numbers, and "10" is not less than 9. IsEqual differs: one string is
    // enough for it to compare texts, so "5.0" and 5 are neither less nor equal.
    if (left.m_nType == kString && right.m_nType == kString)
        return std::strcmp(left.m_strText.GetText(), right.m_strText.GetText()) < 0;
    if (BothIntegers(left, right))
        return left.m_nInteger < right.m_nInteger;
    return left.GetFloating() < right.GetFloating();
}

bool BasicVariant::IsEqual(BasicVariant& left, BasicVariant& right)
{
    // A string meets the other operand's text: the string 5 equals 5, the string 5.0 does not.
    if (AnyString(left, right))
        return std::strcmp(left.GetString(), right.GetString()) == 0;
    if (BothIntegers(left, right))
        return left.m_nInteger == right.m_nInteger;
    // Integers mixed with floating values compare as doubles, so 5 equals 5.0.
    return left.GetFloating() == right.GetFloating();
}

void BasicVariant::Add(BasicVariant& left, BasicVariant& right, BasicVariant& result)
{
    if (BothIntegers(left, right))
    {
        // The sum is complete before it is stored, so the result may be either operand. The same
        // holds for the other arithmetic operations.
        result.SetInteger(WrapAdd(left.m_nInteger, right.m_nInteger));
        return;
    }
    if (!AnyString(left, right))
    {
        result.SetFloating(left.GetFloating() + right.GetFloating());
        return;
    }
    // Both texts are in the operands' own buffers from here.
    left.GetString();
    // A number operand keeps its type and value and only gains its text, so 1 + "a" gives "1a" and
    // the 1 remains an integer unless it is also the result.
    right.GetString();
    // Joining directly into the right operand would overwrite it before it was read, and a fixed
    // type needs the conversion in Assign: a fixed integer receiving "1" + "2" becomes 12. Both
    // cases therefore build the text in a separate value.
    if (result.m_bFixedType || &result == &right)
    {
        BasicVariant joined;
        joined.m_nType = kString;
        joined.m_strText.Join(left.m_strText, right.m_strText);
        result.AssignMove(joined);
        return;
    }
    // A result that is also the left operand already holds the first half, so only the right text
    // is added.
    if (&result == &left)
        result.m_strText.Append(right.m_strText);
    else
        result.m_strText.Join(left.m_strText, right.m_strText);
    // If the result is the left operand it may still be marked as a number, as when 1 + "a" is
    // stored back into the 1.
    result.m_nType = kString;
}

void BasicVariant::Subtract(BasicVariant& left, BasicVariant& right, BasicVariant& result)
{
    // Anything other than two integers is calculated in floating point, strings included: "5" - 2
    // gives the floating value 3.
    if (BothIntegers(left, right))
        result.SetInteger(WrapSubtract(left.m_nInteger, right.m_nInteger));
    else
        result.SetFloating(left.GetFloating() - right.GetFloating());
}

void BasicVariant::Multiply(BasicVariant& left, BasicVariant& right, BasicVariant& result)
{
    if (BothIntegers(left, right))
        result.SetInteger(WrapMultiply(left.m_nInteger, right.m_nInteger));
    else
        result.SetFloating(left.GetFloating() * right.GetFloating());
}

void BasicVariant::Divide(BasicVariant& left, BasicVariant& right, BasicVariant& result)
{
    // Two integers also give a floating result: 7 / 2 is 3.5. With IEEE arithmetic a zero divisor
    // does not trap but gives an infinity or NaN.
    result.SetFloating(left.GetFloating() / right.GetFloating());
}

void BasicVariant::Modulo(BasicVariant& left, BasicVariant& right, BasicVariant& result)
{
    // Fractions are dropped before the division, so 7.9 modulo 2 is 1. The remainder takes the
    // sign of the left operand: -7 modulo 3 is -1.
    const int32_t nLeft = left.GetInteger();
    const int32_t nRight = right.GetInteger();
    // Both would stop the process with a division trap.
    if (nRight == 0 || (nLeft == INT32_MIN && nRight == -1))
        result.SetInteger(0);
    else
        result.SetInteger(nLeft % nRight);
}

void BasicVariant::Power(BasicVariant& left, BasicVariant& right, BasicVariant& result)
{
    // The result is floating even for two integers: 2 to the power 3 is stored as the floating
    // value 8.
    result.SetFloating(std::pow(left.GetFloating(), right.GetFloating()));
}

void BasicVariant::Negate(BasicVariant& operand, BasicVariant& result)
{
    // The smallest integer, -2147483648, has no positive counterpart and wraps to itself. A string
    // is read as a number, so "5" becomes the floating value -5.
    if (operand.m_nType == kInteger)
        result.SetInteger(WrapSubtract(0, operand.m_nInteger));
    else
        result.SetFloating(-operand.GetFloating());
}

void BasicVariant::Compare(Comparison nComparison, BasicVariant& left, BasicVariant& right,
                           BasicVariant& result)
{
    bool bTrue = false;
    // The four order comparisons are built on IsLess alone, by swapping the operands, negating the
    // answer or both: a > b is asked as b < a, and a <= b as "not b < a".
    switch (nComparison)
    {
    case kLessThan:
        bTrue = IsLess(left, right);
        break;
    case kGreaterThan:
        bTrue = IsLess(right, left);
        break;
    case kAtMost:
        bTrue = !IsLess(right, left);
        break;
    case kAtLeast:
        bTrue = !IsLess(left, right);
        break;
    case kEqualTo:
        bTrue = IsEqual(left, right);
        break;
    case kOtherThan:
        bTrue = !IsEqual(left, right);
        break;
    }
    // Stored only after both operands have been read, so the result may be one of them.
    result.SetInteger(bTrue ? 1 : 0);
}

void BasicVariant::Combine(Bitwise nBitwise, BasicVariant& left, BasicVariant& right, BasicVariant& result)
{
    // Both operands are cut to integers before the result is written: 6.9 and 3 combine under
    // kBitAnd as 6 & 3, which is 2.
    const int32_t nLeft = left.GetInteger();
    const int32_t nRight = right.GetInteger();
    if (nBitwise == kBitAnd)
        result.SetInteger(nLeft & nRight);
    else if (nBitwise == kBitOr)
        result.SetInteger(nLeft | nRight);
    else
        result.SetInteger(nLeft ^ nRight);
}

void BasicVariant::Not(BasicVariant& operand, BasicVariant& result)
{
    // This is a logical not, with 1 or 0 as its result: 5 gives 0, while 0 and 0.5 both give 1.
    result.SetInteger(operand.IsFalse());
}

void BasicVariant::AddAssign(BasicVariant& operand)
{
    // With this value as both left operand and result, a string without a fixed type grows in
    // place. If the operand is this value too, Add takes its separate-value path, and "ab" becomes
    // "abab".
    Add(*this, operand, *this);
}
