// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: DrawTextLayout, the line layout of DrawText and TabbedTextOut (see the header).
#include "ui/gdi/DrawTextLayout_p.h"

#include "ui/WinGdi.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// layout() subtracts 3 for these characters when it checks whether the mnemonic is still shown, so
// the two must change together.
const QString kEllipsis = QStringLiteral("...");

// A cut position that does not split a surrogate pair.
int safeCut(const QString& text, int n)
{
    // With a pair at 4 and 5, a cut at 5 moves back to 4.
    if (n > 0 && n < text.size() && text.at(n - 1).isHighSurrogate())
        --n;
    return n;
}
} // namespace

// Gives the first stop strictly to the right of x, so a tab that begins on a stop still advances.
int DrawTextLayout::TabStops::next(int x) const
{
    // A single position is a repeating step, and 0 there means the default. The step is at least 1
    // because it is divided by below.
    const int step =
        positions.size() == 1 && positions[0] != 0 ? std::abs(positions[0]) : std::max(1, defaultTab);
    if (positions.size() > 1)
    {
        for (int p : positions)
        {
            // The first match wins, so the positions have to be in ascending order.
            const int stop = origin + std::abs(p);
            if (stop > x)
                return stop;
        }
    }
    // Every step from the origin.
    const int rel = x - origin;
    // Division rounds towards zero and would misplace negative distances, so the origin itself
    // serves as the first stop.
    if (rel < 0)
        return origin;
    // With origin 0 and step 64, x = 63 goes to 64 and x = 64 to 128.
    return origin + (rel / step + 1) * step;
}

DrawTextLayout::Line DrawTextLayout::expandTabs(const QString& text, const QFontMetrics& metrics,
                                                const TabStops& tabs)
{
    Line line;
    int x = 0;
    int start = 0;
    // Runs one past the end so that the text behind the last tab is closed like the others.
    for (int i = 0; i <= text.size(); ++i)
    {
        if (i < text.size() && text.at(i) != QLatin1Char('\t'))
            continue;
        Piece piece;
        piece.text = text.mid(start, i - start);
        piece.x = x;
        x += metrics.horizontalAdvance(piece.text);
        // Empty runs between tabs are not stored, but their tabs still move x, so the line width
        // includes trailing tabs.
        if (!piece.text.isEmpty())
            line.pieces.push_back(std::move(piece));
        if (i < text.size())
            x = tabs.next(x);
        start = i + 1;
    }
    line.width = x;
    return line;
}

// Sets underline to an index in the returned text, not in the input: "A&&B &Cut" becomes "A&B Cut"
// with index 4. Only the first mnemonic counts, and a lone '&' at the end just disappears.
QString DrawTextLayout::stripPrefixes(const QString& text, unsigned format, int* underline)
{
    *underline = -1;
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i)
    {
        const QChar c = text.at(i);
        if (c != QLatin1Char('&'))
        {
            out += c;
            continue;
        }
        if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
        {
            out += c; // "&&" is one ampersand
            ++i;
            continue;
        }
        if (i + 1 < text.size() && *underline < 0 && !(format & DT_HIDEPREFIX))
            *underline = static_cast<int>(out.size());
    }
    return out;
}

// Line breaks and ellipses are decided with this width, so it must treat tabs as the final layout
// does.
int DrawTextLayout::widthOf(const QString& text) const
{
    if (m_expandTabs && text.contains(QLatin1Char('\t')))
        return expandTabs(text, m_fm, m_tabs).width;
    return m_fm.horizontalAdvance(text);
}

// Greedy wrapping: each round of the outer loop takes as many whole words as fit from pos and
// emits one line.
std::vector<QString> DrawTextLayout::wrap(const QString& paragraph, int width, bool breakWords) const
{
    std::vector<QString> lines;
    const int n = static_cast<int>(paragraph.size());
    int pos = 0;
    auto isBlank = [&](int i)
    { return paragraph.at(i) == QLatin1Char(' ') || paragraph.at(i) == QLatin1Char('\t'); };
    while (pos < n)
    {
        int lastFit = -1;
        int firstWordEnd = -1;
        int i = pos;
        while (i < n)
        {
            int j = i;
            while (j < n && isBlank(j))
                ++j;
            while (j < n && !isBlank(j))
                ++j;
            if (firstWordEnd < 0)
                firstWordEnd = j;
            QString candidate = paragraph.mid(pos, j - pos);
            // Spaces at the end do not count, so they cannot push a fitting word to the next line.
            while (!candidate.isEmpty() && candidate.back() == QLatin1Char(' '))
                candidate.chop(1);
            if (widthOf(candidate) > width)
                break;
            lastFit = j;
            i = j;
        }
        int end = lastFit;
        // Not even the first word fits. Unless words may be broken, it stays whole and sticks out.
        if (end < 0)
        {
            end = firstWordEnd;
            if (breakWords)
            {
                // Break inside the word: as many characters as fit, at least one.
                int k = pos + 1;
                while (k < firstWordEnd && widthOf(paragraph.mid(pos, k + 1 - pos)) <= width)
                    ++k;
                // Taking at least one character keeps pos moving; with a very small width the loop
                // would otherwise never end.
                end = std::max(pos + 1, safeCut(paragraph, k));
            }
        }
        QString line = paragraph.mid(pos, end - pos);
        while (!line.isEmpty() && line.back() == QLatin1Char(' '))
            line.chop(1);
        lines.push_back(line);
        pos = end;
        while (pos < n && paragraph.at(pos) == QLatin1Char(' '))
            ++pos; // blanks at a break belong to neither line
    }
    // An empty paragraph still makes one empty line, so blank lines in the text are kept.
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

QString DrawTextLayout::endEllipsis(const QString& text, int width) const
{
    if (widthOf(text) <= width)
        return text;
    // The longest start of the text that still fits with "..." behind it.
    int lo = 0;
    int hi = static_cast<int>(text.size());
    while (lo < hi)
    {
        // Rounds up so that lo = mid makes progress: with lo 3 and hi 4, rounding down would give
        // 3 again forever.
        const int mid = (lo + hi + 1) / 2;
        if (widthOf(text.left(mid) + kEllipsis) <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    return text.left(safeCut(text, lo)) + kEllipsis;
}

QString DrawTextLayout::pathEllipsis(const QString& text, int width) const
{
    if (widthOf(text) <= width)
        return text;
    const int sep = std::max(text.lastIndexOf(QLatin1Char('\\')), text.lastIndexOf(QLatin1Char('/')));
    // Without a folder part before the last separator there is nothing to shorten in the middle.
    if (sep <= 0)
        return endEllipsis(text, width);
    // Keep the file name; shorten the folders from their end.
    const QString head = text.left(sep);
    // The separator stays with the name: "C:\dir\file.txt" is tried as "C:\di...\file.txt", then
    // "C:\d...\file.txt" and so on.
    const QString tail = text.mid(sep);
    for (int n = static_cast<int>(head.size()) - 1; n >= 0; --n)
    {
        const QString candidate = head.left(safeCut(head, n)) + kEllipsis + tail;
        if (widthOf(candidate) <= width)
            return candidate;
    }
    // The file name is never cut here, so this may still be wider than asked.
    return kEllipsis + tail;
}

// The order matters: prefixes go first so that they are not measured, then come paragraphs,
// wrapping, ellipses and tabs. The previous result is discarded.
void DrawTextLayout::layout(const QString& text, unsigned format, int width)
{
    m_lines.clear();
    m_expandTabs = (format & DT_EXPANDTABS) != 0;
    int underline = -1;
    const QString clean = (format & DT_NOPREFIX) ? text : stripPrefixes(text, format, &underline);

    // Paragraphs with their start in the clean text (for the mnemonic underline).
    std::vector<std::pair<QString, int>> paragraphs;
    if (format & DT_SINGLELINE)
    {
        QString one = clean;
        // One character replaces one, so positions in the clean text stay valid for the underline.
        one.replace(QLatin1Char('\r'), QLatin1Char(' '));
        one.replace(QLatin1Char('\n'), QLatin1Char(' '));
        paragraphs.emplace_back(one, 0);
    }
    else
    {
        int start = 0;
        for (int i = 0; i <= clean.size(); ++i)
        {
            if (i < clean.size() && clean.at(i) != QLatin1Char('\n') && clean.at(i) != QLatin1Char('\r'))
                continue;
            paragraphs.emplace_back(clean.mid(start, i - start), start);
            // "\r\n" is a single break: "a\r\nb" gives "a" at 0 and "b" at 3. A break at the very
            // end adds an empty last paragraph.
            if (i + 1 < clean.size() && clean.at(i) == QLatin1Char('\r') &&
                clean.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }

    const bool wordBreak = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE);
    for (const auto& [paragraph, paragraphStart] : paragraphs)
    {
        std::vector<QString> texts = wordBreak ? wrap(paragraph, width, (format & DT_EDITCONTROL) != 0)
                                               : std::vector<QString>{paragraph};
        int offset = paragraphStart;
        for (QString& lineText : texts)
        {
            // wrap() returns only strings, so each line is searched for from the end of the
            // previous one, skipping the blanks dropped there. A single line whose breaks became
            // spaces may not be found; it starts at offset anyway.
            const int lineStart = static_cast<int>(clean.indexOf(lineText, offset));
            const int start = lineStart >= 0 ? lineStart : offset;
            const QString original = lineText;
            if (format & DT_PATH_ELLIPSIS)
                lineText = pathEllipsis(lineText, width);
            // Runs on the result of the path ellipsis, so with both flags a file name that is
            // still too wide is cut as well.
            if (format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS))
                lineText = endEllipsis(lineText, width);
            Line line = m_expandTabs ? expandTabs(lineText, m_fm, m_tabs) : Line();
            if (!m_expandTabs)
            {
                line.width = m_fm.horizontalAdvance(lineText);
                if (!lineText.isEmpty())
                    line.pieces.push_back(Piece{lineText, 0});
            }
            const int at = underline - start;
            // The mnemonic is underlined where it is still shown (not cut away by an ellipsis).
            if (underline >= start && at < static_cast<int>(lineText.size()) &&
                (lineText == original || at < static_cast<int>(lineText.size()) - 3))
            {
                // Measured with widthOf so that tabs before the mnemonic count.
                line.underlineX = widthOf(lineText.left(at));
                line.underlineWidth = m_fm.horizontalAdvance(lineText.mid(at, 1));
            }
            m_lines.push_back(std::move(line));
            // Uses the length before any ellipsis, because offset refers to the clean text.
            offset = start + static_cast<int>(original.size());
        }
    }
}

int DrawTextLayout::maxWidth() const
{
    int w = 0;
    for (const Line& line : m_lines)
        w = std::max(w, line.width);
    return w;
}
