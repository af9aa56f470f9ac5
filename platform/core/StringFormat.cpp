// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: printf-style formatting over typed arguments (see StringFormat.h).
#include "core/StringFormat.h"
#include "core/Utf8.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <locale.h>

namespace
{

// Expands a printf-style format over typed arguments and appends the result to a string.
// AfxFormatAppend copies literal text, parses each conversion into a Spec and hands it with the
// next argument to formatOne, which goes by the conversion letter and adapts to the kind the
// argument really has. Integers and finite floating values are converted without the C library's
// printf and share emitNumber for padding; text uses pad, and the remaining cases go to snprintf
// in viaPrintf. In Spec, -1 means no width or precision was given. One argument index serves the
// whole format, including widths and precisions given as *.
struct Spec
{
    // At most seven flags are kept, repeats included, which also bounds the format viaPrintf
    // builds.
    char flags[8] = {};
    int flagCount = 0;
    bool leftAlign = false;
    int width = -1;
    int precision = -1;
    int lengthBits = 0; // 0: none given
    char conversion = 0;
};

// Reads the low bits of v as a two's complement number. With 8 bits, 200 becomes 200 ^ 128 = 72,
// then 72 - 128 = -56. Widths of 64 and more return early because shifting by 64 is undefined.
int64_t signExtend(uint64_t v, int bits)
{
    if (bits >= 64)
        return static_cast<int64_t>(v);
    const uint64_t mask = (uint64_t(1) << bits) - 1;
    v &= mask;
    const uint64_t sign = uint64_t(1) << (bits - 1);
    return static_cast<int64_t>((v ^ sign) - sign);
}

// Keeps the low bits only, so a 32-bit -1 printed with %u gives 4294967295 and not the 64-bit
// value.
uint64_t maskTo(uint64_t v, int bits)
{
    return bits >= 64 ? v : (v & ((uint64_t(1) << bits) - 1));
}

// Gives the argument as 64 bits for the integer conversions, whatever its kind. Text and pointers
// yield their address.
uint64_t rawBits(const AfxFormatArg& a)
{
    switch (a.kind)
    {
    case AfxFormatArg::Signed:
        return static_cast<uint64_t>(a.i);
    case AfxFormatArg::Unsigned:
        return a.u;
    case AfxFormatArg::Floating:
        // The fraction is dropped: 3.9 given for %d prints 3.
        return static_cast<uint64_t>(static_cast<int64_t>(a.d));
    case AfxFormatArg::Text:
        return reinterpret_cast<uintptr_t>(a.s);
    case AfxFormatArg::Pointer:
        return reinterpret_cast<uintptr_t>(a.p);
    }
    return 0;
}

// Takes the argument for a * width or precision. When none is left the value is 0 and next stays
// put.
int argAsInt(const AfxFormatArg* args, size_t count, size_t& next)
{
    if (next >= count)
        return 0;
    return static_cast<int>(signExtend(rawBits(args[next++]), 32));
}

// have is the width the text counts for and n its length in bytes. They differ for %c, where one
// character may take several bytes.
void pad(std::string& out, size_t have, const Spec& spec, const char* text, size_t n)
{
    const size_t width = spec.width > 0 ? static_cast<size_t>(spec.width) : 0;
    if (width > have && !spec.leftAlign)
        out.append(width - have, ' ');
    out.append(text, n);
    if (width > have && spec.leftAlign)
        out.append(width - have, ' ');
}

// Numbers are written as the C locale writes them ("3.14", never "3,14"), whatever locale the
// process runs under: Qt sets the process locale from the environment, and text formatted here
// ends up in SQL statements and files.
class CLocaleScope
{
public:
    // uselocale affects the calling thread only, so other threads keep their locale. If the C
    // locale could not be created, m_previous is 0 and nothing is switched or restored.
    CLocaleScope() : m_previous(cLocale() ? uselocale(cLocale()) : static_cast<locale_t>(0)) {}
    ~CLocaleScope()
    {
        if (m_previous)
            uselocale(m_previous);
    }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    static locale_t cLocale()
    {
        // Created once on first use and kept for the life of the process.
        static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
        return loc;
    }
    locale_t m_previous;
};

inline bool isFlag(char c)
{
    return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0' || c == '\'';
}

inline bool isConversion(char c)
{
    // strchr also finds the terminating zero, so the end of the format must be ruled out first.
    return c && std::strchr("diuxXocCsSfFeEgGaAp", c) != nullptr;
}

bool hasFlag(const Spec& spec, char flag)
{
    for (int f = 0; f < spec.flagCount; ++f)
        if (spec.flags[f] == flag)
            return true;
    return false;
}

// Writes prefix (sign or "0x"), zeros and body with the field width of spec: spaces on the
// left or right, or zeros after the prefix under the '0' flag when zeroPadAllowed.
void emitNumber(std::string& out, const Spec& spec, const char* prefix, size_t prefixLen, size_t zeros,
                const char* body, size_t bodyLen, bool zeroPadAllowed)
{
    const size_t have = prefixLen + zeros + bodyLen;
    const size_t width = spec.width > 0 ? static_cast<size_t>(spec.width) : 0;
    // Compared before subtracting, because these sizes are unsigned and would wrap when the number
    // is wider than the field.
    const size_t fill = width > have ? width - have : 0;
    if (fill && !spec.leftAlign)
    {
        // Zeros go between prefix and digits: -42 under %06d has 3 characters, so 3 zeros are
        // added and "-00042" results. Left alignment never gets here, so '-' overrides '0'.
        if (zeroPadAllowed && hasFlag(spec, '0'))
            zeros += fill;
        else
            out.append(fill, ' ');
    }
    out.append(prefix, prefixLen);
    out.append(zeros, '0');
    out.append(body, bodyLen);
    if (fill && spec.leftAlign)
        out.append(fill, ' ');
}

// Integer conversions d, i, u, x, X and o with printf's flags, width and precision.
void formatInteger(std::string& out, const Spec& spec, bool isSigned, bool negative, uint64_t magnitude)
{
    const char conversion = spec.conversion;
    const int base = conversion == 'x' || conversion == 'X' ? 16 : (conversion == 'o' ? 8 : 10);
    // The longest case is 64 bits in octal, 22 digits, so to_chars cannot run out of room.
    char digits[24];
    size_t n =
        static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, magnitude, base).ptr - digits);
    // to_chars writes hexadecimal letters in lower case.
    if (conversion == 'X')
        for (size_t k = 0; k < n; ++k)
            if (digits[k] >= 'a')
                digits[k] = static_cast<char>(digits[k] - 32);
    // Shortcut for a plain %d or %u, where there is nothing to add around the digits. A negative
    // number needs its sign and takes the long way.
    if (spec.flagCount == 0 && spec.width < 0 && spec.precision < 0 && !(isSigned && negative))
    {
        out.append(digits, n);
        return;
    }
    if (spec.precision == 0 && magnitude == 0)
        n = 0; // "%.0d" of zero prints no digit
    // Precision is the least number of digits: 42 under %.5d gets 3 zeros and prints 00042.
    size_t zeros = spec.precision > 0 && static_cast<size_t>(spec.precision) > n ? spec.precision - n : 0;
    char prefix[2];
    size_t prefixLen = 0;
    if (isSigned && negative)
        prefix[prefixLen++] = '-';
    else if (isSigned && hasFlag(spec, '+'))
        prefix[prefixLen++] = '+';
    else if (isSigned && hasFlag(spec, ' '))
        prefix[prefixLen++] = ' ';
    // For octal, '#' asks only for a leading zero, so none is added when precision already
    // supplied one: 8 prints 010 under %#o and 0010 under %#.4o. Zero gets no 0x in hexadecimal.
    if (hasFlag(spec, '#'))
    {
        if (base == 16 && magnitude != 0)
            prefix[prefixLen++] = '0', prefix[prefixLen++] = conversion;
        else if (base == 8 && zeros == 0 && (n == 0 || digits[0] != '0'))
            zeros = 1;
    }
    // As in printf, a precision switches the '0' flag off: 7 under %08.3d is five spaces and 007.
    emitNumber(out, spec, prefix, prefixLen, zeros, digits, n, spec.precision < 0);
}

// Floating conversions f, e and g (either case) through to_chars, which never looks at a
// locale. Returns false for what it leaves to the C library: infinities, NaN and the '#' flag.
bool formatFloating(std::string& out, const Spec& spec, double v)
{
    if (!std::isfinite(v) || hasFlag(spec, '#'))
        return false;
    // Setting bit 0x20 turns an upper-case letter into its lower-case form, so F, E and G share
    // the choices below.
    const char lower = static_cast<char>(spec.conversion | 0x20);
    const std::chars_format fmt = lower == 'f'   ? std::chars_format::fixed
                                  : lower == 'e' ? std::chars_format::scientific
                                                 : std::chars_format::general;
    char buf[400];
    const auto r =
        std::to_chars(buf, buf + sizeof buf, std::fabs(v), fmt, spec.precision < 0 ? 6 : spec.precision);
    // The buffer was too small, and the caller falls back to viaPrintf. The largest double under
    // %.100f needs 309 digits, a point and 100 decimals, 410 characters.
    if (r.ec != std::errc())
        return false;
    const size_t n = static_cast<size_t>(r.ptr - buf);
    if (spec.conversion != lower)
        for (size_t k = 0; k < n; ++k)
            if (buf[k] == 'e')
                buf[k] = 'E';
    char prefix[1];
    size_t prefixLen = 0;
    // signbit instead of a comparison with 0, so that negative zero keeps its sign. The digits
    // were made from the absolute value and carry none.
    if (std::signbit(v))
        prefix[prefixLen++] = '-';
    else if (hasFlag(spec, '+'))
        prefix[prefixLen++] = '+';
    else if (hasFlag(spec, ' '))
        prefix[prefixLen++] = ' ';
    // Unlike for integers, a precision does not stop zero padding: -3.14159 under %08.2f gives
    // -0003.14.
    emitNumber(out, spec, prefix, prefixLen, 0, buf, n, true);
    return true;
}

// Formats one conversion through snprintf with a normalised specification.
template <typename V>
void viaPrintf(std::string& out, const Spec& spec, const char* length, char conversion, V value)
{
    const CLocaleScope cLocale;
    char fmt[40];
    int k = 0;
    fmt[k++] = '%';
    for (int f = 0; f < spec.flagCount; ++f)
        fmt[k++] = spec.flags[f];
    // Width and precision are passed as arguments. snprintf treats a negative precision as not
    // given, so -1 can go through unchanged.
    fmt[k++] = '*';
    fmt[k++] = '.';
    fmt[k++] = '*';
    for (const char* l = length; *l; ++l)
        fmt[k++] = *l;
    fmt[k++] = conversion;
    fmt[k] = 0;
    char buf[128];
    // The length modifier in fmt must match the type V, since snprintf reads the value by it.
    const int n = std::snprintf(buf, sizeof buf, fmt, spec.width < 0 ? 0 : spec.width, spec.precision, value);
    if (n < 0)
        return;
    if (static_cast<size_t>(n) < sizeof buf)
    {
        out.append(buf, static_cast<size_t>(n));
        return;
    }
    // n is the full length the first call reported. The second call also writes a terminating
    // zero, which is then cut off.
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), fmt, spec.width < 0 ? 0 : spec.width, spec.precision, value);
    big.resize(static_cast<size_t>(n));
    out += big;
}

void formatOne(std::string& out, const Spec& spec, const AfxFormatArg* arg)
{
    const AfxFormatArg& a = *arg;
    switch (spec.conversion)
    {
    case 'd':
    case 'i':
    {
        // A length modifier in the format wins over the argument's own size: with %hd only the low
        // 16 bits count. A floating argument has been converted to a 64-bit integer, so all its
        // bits are used.
        const int bits = spec.lengthBits ? spec.lengthBits : (a.kind == AfxFormatArg::Floating ? 64 : a.bits);
        const int64_t v = signExtend(rawBits(a), bits);
        // formatInteger does not handle the apostrophe flag, so snprintf does. The value is
        // already cut to its size and is passed as long long to match "ll".
        if (hasFlag(spec, '\''))
        {
            viaPrintf(out, spec, "ll", 'd', static_cast<long long>(v));
            return;
        }
        // Negated as unsigned, because the smallest 64-bit value has no positive counterpart and
        // negating it as signed would overflow.
        const uint64_t magnitude = v < 0 ? uint64_t(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
        formatInteger(out, spec, true, v < 0, magnitude);
        return;
    }
    case 'u':
    case 'x':
    case 'X':
    case 'o':
    {
        const int bits = spec.lengthBits ? spec.lengthBits : (a.kind == AfxFormatArg::Floating ? 64 : a.bits);
        const uint64_t v = maskTo(rawBits(a), bits);
        if (hasFlag(spec, '\''))
        {
            viaPrintf(out, spec, "ll", spec.conversion, static_cast<unsigned long long>(v));
            return;
        }
        formatInteger(out, spec, false, false, v);
        return;
    }
    case 'c':
    case 'C':
    {
        // A value below 0x80, or below 0x100 from an 8-bit argument, is written as that single
        // byte. Others are taken as a code point and encoded as UTF-8. Of a text argument only the
        // first byte is used.
        const uint64_t v = a.kind == AfxFormatArg::Text ? 0 : rawBits(a);
        std::string one;
        if (a.kind == AfxFormatArg::Text)
        {
            if (a.s && a.n)
                one += a.s[0];
        }
        else if (v < 0x100 && (a.bits <= 8 || v < 0x80))
            one += static_cast<char>(v);
        else
        {
            char buf[4];
            one.append(buf, static_cast<size_t>(AfxUtf8Encode(static_cast<DWORD>(v), buf)));
        }
        // Counts as one column however many bytes were written, so %3c puts two spaces before a
        // character of three bytes.
        pad(out, 1, spec, one.data(), one.size());
        return;
    }
    case 's':
    case 'S':
    {
        if (a.kind == AfxFormatArg::Text)
        {
            const char* s = a.s ? a.s : "(null)";
            size_t n = a.s ? a.n : 6;
            if (spec.precision >= 0 && static_cast<size_t>(spec.precision) < n)
                n = static_cast<size_t>(spec.precision);
            pad(out, n, spec, s, n);
        }
        else if (a.kind == AfxFormatArg::Pointer)
        {
            if (a.p == nullptr)
                pad(out, 6, spec, "(null)", 6);
            else
            {
                // A raw pointer given for %s: read it as text, as the C library would.
                const char* s = static_cast<const char*>(a.p);
                size_t n = std::strlen(s);
                if (spec.precision >= 0 && static_cast<size_t>(spec.precision) < n)
                    n = static_cast<size_t>(spec.precision);
                pad(out, n, spec, s, n);
            }
        }
        else
        {
            // A number given for %s is printed by its own kind instead of being read as an
            // address. Width, precision and flags carry over, and the new conversion letter ends
            // the recursion after one step.
            Spec numeric = spec;
            numeric.conversion =
                a.kind == AfxFormatArg::Floating ? 'g' : (a.kind == AfxFormatArg::Signed ? 'd' : 'u');
            formatOne(out, numeric, &a);
        }
        return;
    }
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
    {
        // Integers given for a floating conversion are converted; text and pointers print as 0.
        double v = 0;
        if (a.kind == AfxFormatArg::Floating)
            v = a.d;
        else if (a.kind == AfxFormatArg::Signed)
            v = static_cast<double>(a.i);
        else if (a.kind == AfxFormatArg::Unsigned)
            v = static_cast<double>(a.u);
        // Hexadecimal floats go straight to the C library, as do values formatFloating declines.
        // It appends nothing when it returns false, so no output is doubled.
        if (spec.conversion == 'a' || spec.conversion == 'A' || !formatFloating(out, spec, v))
            viaPrintf(out, spec, "", spec.conversion, v);
        return;
    }
    case 'p':
        viaPrintf(out, spec, "", 'p', reinterpret_cast<void*>(static_cast<uintptr_t>(rawBits(a))));
        return;
    default:
        return;
    }
}

} // namespace

void AfxFormatAppend(std::string& out, const char* format, const AfxFormatArg* args, size_t count)
{
    if (!format)
        return;
    size_t next = 0;
    const char* p = format;
    while (*p)
    {
        // Literal runs between conversions are short: a plain loop beats a library call.
        const char* pct = p;
        while (*pct && *pct != '%')
            ++pct;
        out.append(p, static_cast<size_t>(pct - p));
        if (!*pct)
            return;
        const char* q = pct + 1;
        // Only a directly following % is the escape. It uses up no argument.
        if (*q == '%')
        {
            out += '%';
            p = q + 1;
            continue;
        }
        Spec spec;
        while (isFlag(*q))
        {
            if (*q == '-')
                spec.leftAlign = true;
            if (spec.flagCount < 7)
                spec.flags[spec.flagCount++] = *q;
            ++q;
        }
        if (*q == '*')
        {
            // The argument for * is taken before the value to print, so %*d expects the width
            // first.
            spec.width = argAsInt(args, count, next);
            if (spec.width < 0)
            {
                // A negative width means left alignment with its absolute value. The flag is
                // stored too, because viaPrintf passes on the flags and not leftAlign.
                spec.leftAlign = true;
                if (spec.flagCount < 7)
                    spec.flags[spec.flagCount++] = '-';
                spec.width = -spec.width;
            }
            ++q;
        }
        else if (*q >= '0' && *q <= '9')
        {
            spec.width = 0;
            while (*q >= '0' && *q <= '9')
                spec.width = spec.width * 10 + (*q++ - '0');
        }
        if (*q == '.')
        {
            ++q;
            // A point without digits means precision 0, which differs from no precision: %.f
            // prints no decimals, %f prints six.
            spec.precision = 0;
            if (*q == '*')
            {
                // A negative value is kept and later counts as not given.
                spec.precision = argAsInt(args, count, next);
                ++q;
            }
            else
                while (*q >= '0' && *q <= '9')
                    spec.precision = spec.precision * 10 + (*q++ - '0');
        }
        // Length modifiers, Microsoft spellings included. Windows' long is 32 bits.
        if (q[0] == 'I' && q[1] == '6' && q[2] == '4')
            spec.lengthBits = 64, q += 3;
        else if (q[0] == 'I' && q[1] == '3' && q[2] == '2')
            spec.lengthBits = 32, q += 3;
        else if (q[0] == 'h' && q[1] == 'h')
            spec.lengthBits = 8, q += 2;
        else if (q[0] == 'l' && q[1] == 'l')
            spec.lengthBits = 64, q += 2;
        else if (*q == 'h')
            spec.lengthBits = 16, ++q;
        else if (*q == 'l' || *q == 'w')
            spec.lengthBits = 32, ++q;
        else if (*q == 'I' || *q == 'z' || *q == 't' || *q == 'j' || *q == 'q' || *q == 'L')
            spec.lengthBits = 64, ++q;
        // The longer spellings had to be tested before I, h and l alone; otherwise %I64d would
        // stop at the 6 and take it for the conversion letter.
        spec.conversion = *q;
        if (!isConversion(*q))
        {
            // Not a conversion we know: copy it as it stands ("%n" is never honoured).
            const char* end = *q ? q + 1 : q;
            // When the format ends inside a conversion, end is the terminating zero: the piece is
            // copied and the loop ends.
            if (*q != 'n')
                out.append(pct, static_cast<size_t>(end - pct));
            p = end;
            continue;
        }
        // A conversion without an argument left prints nothing, while the text after it is still
        // copied. Surplus arguments are ignored.
        if (next < count)
            formatOne(out, spec, &args[next]);
        ++next;
        p = q + 1;
    }
}
