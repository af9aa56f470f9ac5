// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: BasicVariant, one script value (a string, a 32-bit integer or a 64-bit floating
// number) with its name and fixed-type flag. Shared by the engine and the host procedures, which
// receive their arguments and deliver their results in it.
//
// So far the value offers what registration and the host procedures need: the stores, the
// conversions and assignment. The operators and the parsing of typed-in text come with the
// interpreter.
#pragma once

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
    BasicVariant() = default;
    explicit BasicVariant(int32_t nValue) : m_nInteger(nValue) {}

    // Takes the source's value: a target without fixed type takes the source's type as well, one
    // with a fixed type keeps it and converts. The name and the fixed-type flag never change.
    void Assign(const BasicVariant& source);
    // Store a value of that kind by the rules of Assign. A null text counts as the empty text.
    void SetInteger(int32_t nValue);
    void SetFloating(double dValue);
    void SetString(const char* pszText);

    // The value converted: an integer unchanged, a floating value truncated toward zero, a text
    // as atoi reads it. The result is kept in the integer field; the type does not change.
    int32_t GetInteger();
    // An integer exactly, a text as atof reads it.
    double GetFloating();
    // A number as its text: decimal for an integer, "%.20g" for a floating value.
    const char* GetString();

    Type GetType() const { return m_nType; }
    bool IsFixedType() const { return m_bFixedType != 0; }
    // Declares the value's type (a variable dimensioned with a type); assignments then convert.
    void SetFixedType(Type nType);

    const char* GetName() const { return m_szName; }
    // Copied with at most 64 characters.
    void SetName(const char* pszName);

    // The text of a number as every conversion writes it.
    static std::string IntegerText(int32_t nValue);
    static std::string FloatingText(double dValue);

private:
    std::string m_strText;  // the value when the type is string, else a cache of the number's text
    int32_t m_nInteger = 0; // the value when the type is integer, else a cache
    double m_dFloating = 0; // the value when the type is floating, else a cache
    int32_t m_bFixedType = 0;
    Type m_nType = kInteger;
    char m_szName[kMaxNameLength + 1] = {};
};
