// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: byte positions of the program's UTF-8 texts in the toolkit's UTF-16
// strings and the line breaks of the toolkit's text widgets, for the text controls (edit and rich
// edit) that answer with byte positions.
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

// CR LF and lone CR become the toolkit's LF.
inline QString ToolkitLineEnds(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// How many toolkit characters from the start of text fit into room bytes of UTF-8, a line break
// counting nLineBreakBytes (2 where the program reads it as CR LF); never splits a character.
inline int CharactersThatFit(const QString& text, int room, int nLineBreakBytes = 1)
{
    int fits = 0;
    int bytes = 0;
    for (; fits < text.size(); ++fits)
    {
        const int n = text[fits] == QLatin1Char('\n') ? nLineBreakBytes : Utf8BytesAt(text, fits);
        if (bytes + n > room)
            break;
        bytes += n;
    }
    return fits;
}
} // namespace tarvik::ui
