// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: the printf-style formatter behind CString::Format, AppendFormat and TRACE.
// Arguments are captured with their real types, so "%s" takes a CString, "%d" a 64-bit value
// and "%ld" a 32-bit DWORD without the undefined behaviour of C varargs; "%I64d" and "%I64u"
// (Microsoft spellings) are understood. A "%s" whose argument is a null pointer prints "(null)".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

class CString;

// One captured argument of a format call.
struct AfxFormatArg
{
    enum Kind : unsigned char
    {
        Signed,   // i holds the value, bits its width in the caller's type
        Unsigned, // u holds the value
        Floating, // d
        Text,     // s points to the text, n its length in bytes
        Pointer   // p
    };
    Kind kind;
    unsigned char bits = 64;
    union
    {
        int64_t i;
        uint64_t u;
        double d;
        const char* s;
        const void* p;
    };
    size_t n = 0;

    template <typename T, std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T>, int> = 0>
    AfxFormatArg(T v) : kind(Signed), bits(sizeof(T) * 8), i(v)
    {
    }
    template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_signed_v<T>, int> = 0>
    AfxFormatArg(T v) : kind(Unsigned), bits(sizeof(T) * 8), u(v)
    {
    }
    template <typename T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
    AfxFormatArg(T v) : AfxFormatArg(static_cast<std::underlying_type_t<T>>(v))
    {
    }
    AfxFormatArg(double v) : kind(Floating), d(v) {}
    AfxFormatArg(float v) : kind(Floating), d(v) {}
    AfxFormatArg(long double v) : kind(Floating), d(static_cast<double>(v)) {}
    AfxFormatArg(const char* v) : kind(Text), s(v), n(v ? std::char_traits<char>::length(v) : 0) {}
    AfxFormatArg(char* v) : AfxFormatArg(static_cast<const char*>(v)) {}
    AfxFormatArg(const unsigned char* v) : AfxFormatArg(reinterpret_cast<const char*>(v)) {}
    AfxFormatArg(unsigned char* v) : AfxFormatArg(reinterpret_cast<const char*>(v)) {}
    AfxFormatArg(const std::string& v) : kind(Text), s(v.c_str()), n(v.size()) {}
    AfxFormatArg(std::string_view v) : kind(Text), s(v.data()), n(v.size()) {}
    AfxFormatArg(const CString& v);
    AfxFormatArg(std::nullptr_t) : kind(Pointer), p(nullptr) {}
    template <typename T> AfxFormatArg(T* v) : kind(Pointer), p(v) {}
};

// Appends the formatted text to out. Unknown conversions are copied as they stand; missing
// arguments format as empty (never read past the array).
void AfxFormatAppend(std::string& out, const char* format, const AfxFormatArg* args, size_t count);

template <typename... Args> inline std::string AfxFormatString(const char* format, const Args&... args)
{
    std::string out;
    if constexpr (sizeof...(Args) == 0)
        AfxFormatAppend(out, format, nullptr, 0);
    else
    {
        const AfxFormatArg list[] = {AfxFormatArg(args)...};
        AfxFormatAppend(out, format, list, sizeof...(Args));
    }
    return out;
}
