// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: the UTF-8 and UTF-16 conversions of the program's XML stores (see XmlText.h).
#include "Registry/XmlText.h"

#include "core/Utf8.h"

namespace
{
// Well-formed UTF-8 (checked by the caller) into UTF-16.
void appendUtf16(std::u16string& out, const unsigned char* p, size_t n)
{
    // UTF-16 never needs more units than UTF-8 needs bytes (one to three bytes make one unit, four
    // make two), so n is enough.
    out.reserve(n);
    for (size_t i = 0; i < n;)
    {
        char32_t cp = p[i];
        int more = 0;
        if (cp >= 0xF0)
            cp &= 0x07, more = 3;
        else if (cp >= 0xE0)
            cp &= 0x0F, more = 2;
        else if (cp >= 0xC0)
            cp &= 0x1F, more = 1;
        ++i;
        // Each continuation byte adds six bits: E2 82 AC starts as 0x02, becomes 0x82, then
        // 0x20AC.
        for (; more > 0 && i < n; --more, ++i)
            cp = (cp << 6) | (p[i] & 0x3F);
        if (cp >= 0x10000)
        {
            // U+1F600 leaves 0xF600 here; its upper ten bits 0x3D give D83D, its lower ten 0x200
            // give DE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        }
        else
            out += static_cast<char16_t>(cp);
    }
}
} // namespace

XmlText::XmlText(const char* text)
{
    // Null and empty both leave m_text empty, so get() still returns a terminated string and
    // WasConverted() stays false.
    if (!text || !*text)
        return;
    const size_t n = std::char_traits<char>::length(text);
    if (AfxUtf8IsValid(text, static_cast<int>(n)))
    {
        appendUtf16(m_text, reinterpret_cast<const unsigned char*>(text), n);
        return;
    }
    const CString converted = AfxAnsiToUtf8(text, static_cast<int>(n));
    appendUtf16(m_text, reinterpret_cast<const unsigned char*>(converted.GetString()),
                static_cast<size_t>(converted.GetLength()));
    m_bConverted = true;
}

CString XmlToText(const XMLCh* text)
{
    if (!text || !*text)
        return CString();
    std::string out;
    for (const XMLCh* p = text; *p; ++p)
    {
        char32_t cp = *p;
        // Since *p is not the terminator, p[1] is at worst the terminator itself, which fails the
        // low-surrogate test.
        if (cp >= 0xD800 && cp <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF)
        {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (p[1] - 0xDC00);
            ++p;
        }
        else if (cp >= 0xD800 && cp <= 0xDFFF)
            cp = 0xFFFD; // a lone surrogate has no UTF-8 form
        if (cp < 0x80)
            out += static_cast<char>(cp);
        else
        {
            // Four bytes hold the longest form, as cp is at most U+10FFFF here.
            char buf[4];
            out.append(buf, static_cast<size_t>(AfxUtf8Encode(cp, buf)));
        }
    }
    return CString(std::move(out));
}
