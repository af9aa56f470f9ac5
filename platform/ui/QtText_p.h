// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: byte positions of the program's UTF-8 texts in the toolkit's UTF-16
// strings, for the text controls (edit and rich edit) that answer with byte positions.
#pragma once

#include <QString>

namespace tarvik::ui
{
// UTF-8 bytes of the toolkit character at i: a surrogate pair counts once, at its first half.
inline int Utf8BytesAt(const QString& text, int i)
{
    const char16_t c = text[i].unicode();
    if (QChar::isHighSurrogate(c))
        return 4;
    if (QChar::isLowSurrogate(c))
        return 0;
    return c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
}
} // namespace tarvik::ui
