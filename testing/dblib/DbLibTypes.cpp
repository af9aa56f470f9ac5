// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in DB-Library: the column types of a script and their values (see DbLibTypes.h).
#include "DbLibTypes.h"

#include <sybdb.h>

#include <charconv>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <map>

namespace
{
// What a script's type name stands for: the DB-Library type token and the length used by default,
// in bytes.
struct TypeInfo
{
    int type;
    int length;
};

const std::map<std::string, TypeInfo>& TypeTable()
{
    // Names are matched exactly, so "INT" is not found.
    static const std::map<std::string, TypeInfo> table = {
        {"char", {SYBCHAR, 255}},      {"varchar", {SYBVARCHAR, 255}}, {"text", {SYBTEXT, 32768}},
        {"tinyint", {SYBINT1, 1}},     {"smallint", {SYBINT2, 2}},     {"int", {SYBINT4, 4}},
        {"bigint", {SYBINT8, 8}},      {"float", {SYBFLT8, 8}},        {"real", {SYBREAL, 4}},
        {"bit", {SYBBIT, 1}},          {"datetime", {SYBDATETIME, 8}}, {"money", {SYBMONEY, 8}},
        {"numeric", {SYBNUMERIC, 17}}, {"decimal", {SYBDECIMAL, 17}},
    };
    return table;
}

template <typename T> bool ParseInteger(const std::string& text, std::string& bytes)
{
    // The number is read at full width first, and the whole text must be used up: "12x", " 12",
    // "+12" and an empty text all fail.
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end)
        return false;
    // Casting there and back exposes values that T cannot hold: 300 as uint8_t becomes 44, which
    // differs from 300, so it is refused; so is -1, which becomes 255.
    const T narrow = static_cast<T>(value);
    if (static_cast<long long>(narrow) != value)
        return false;
    // The bytes are in the machine's own order, as Load expects them. On failure the caller's
    // bytes stay unchanged.
    bytes.assign(reinterpret_cast<const char*>(&narrow), sizeof narrow);
    return true;
}

template <typename T> bool ParseFloating(const std::string& text, std::string& bytes)
{
    T value = 0;
    const char* end = text.data() + text.size();
    // Parsing directly as T lets from_chars report the range itself: "1e39" fails for float but
    // passes for double.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end)
        return false;
    bytes.assign(reinterpret_cast<const char*>(&value), sizeof value);
    return true;
}

template <typename T> T Load(const std::string& bytes)
{
    // Starting from zero and copying at most the bytes present keeps a short value from being read
    // past its end; empty bytes give 0. memcpy also avoids any alignment demand on the string's
    // data.
    T value{};
    std::memcpy(&value, bytes.data(), std::min(bytes.size(), sizeof value));
    return value;
}

template <typename T> std::string FloatText(T value)
{
    char buffer[64];
    // Without a format, to_chars writes the shortest text that reads back as the same T, so a
    // float 0.1 gives "0.1" and not the digits of its double.
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string();
}
} // namespace

int DbLibTypes::TypeOfName(const std::string& name)
{
    auto it = TypeTable().find(name);
    return it == TypeTable().end() ? -1 : it->second.type;
}

int DbLibTypes::DefaultLength(int type)
{
    for (const auto& [name, info] : TypeTable())
        if (info.type == type)
            return info.length;
    return 255;
}

bool DbLibTypes::IsBinary(int type)
{
    // These are the types that Encode turns into machine bytes. Datetime, money, numeric and
    // decimal are absent because Encode keeps them as text. A type added here needs its case in
    // Encode and Text too.
    switch (type)
    {
    case SYBINT1:
    case SYBINT2:
    case SYBINT4:
    case SYBINT8:
    case SYBFLT8:
    case SYBREAL:
    case SYBBIT:
        return true;
    default:
        return false;
    }
}

bool DbLibTypes::Encode(int type, const std::string& text, std::string& bytes)
{
    switch (type)
    {
    case SYBINT1:
        return ParseInteger<uint8_t>(text, bytes);
    case SYBINT2:
        return ParseInteger<int16_t>(text, bytes);
    case SYBINT4:
        return ParseInteger<int32_t>(text, bytes);
    case SYBINT8:
        return ParseInteger<int64_t>(text, bytes);
    case SYBBIT:
        if (text != "0" && text != "1")
            return false;
        // Stores the byte value 1 or 0, not the character '1' or '0'.
        bytes.assign(1, static_cast<char>(text == "1"));
        return true;
    case SYBFLT8:
        return ParseFloating<double>(text, bytes);
    case SYBREAL:
        return ParseFloating<float>(text, bytes);
    default:
        // Taken over as written, with no check of form or length.
        bytes = text;
        return true;
    }
}

std::string DbLibTypes::Text(int type, const std::string& bytes)
{
    // Reverses Encode by value, not by spelling: "007" encoded as an int comes back as "7".
    switch (type)
    {
    case SYBINT1:
        return std::to_string(Load<uint8_t>(bytes));
    case SYBINT2:
        return std::to_string(Load<int16_t>(bytes));
    case SYBINT4:
        return std::to_string(Load<int32_t>(bytes));
    case SYBINT8:
        return std::to_string(Load<int64_t>(bytes));
    case SYBBIT:
        return std::to_string(Load<uint8_t>(bytes));
    case SYBFLT8:
        return FloatText(Load<double>(bytes));
    case SYBREAL:
        return FloatText(Load<float>(bytes));
    default:
        return bytes;
    }
}
