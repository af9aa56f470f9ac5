// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CDC, part three: text output (TextOut, ExtTextOut, TabbedTextOut, DrawText) and
// measuring (extents, metrics, character widths).
#include "ui/CDC.h"

#include "ui/gdi/CDC_p.h"
#include "ui/CFont.h"
#include "ui/gdi/DrawTextLayout_p.h"

#include <cmath>
#include <cstring>

using namespace tarvik::ui;

namespace
{
QString toQString(LPCTSTR text, int count)
{
    if (!text)
        return QString();
    // Counts are in bytes, not characters. A negative count means the text is null-terminated.
    if (count < 0)
        count = static_cast<int>(std::strlen(text));
    return QString::fromUtf8(text, count);
}

// Text is laid out in "text units": logical units when the mapping does not scale, device
// pixels otherwise (fonts are drawn at device size and never mirrored).
struct TextUnits
{
    CDCPrivate* d;
    bool scaled;

    // The flag is fixed here, so an object must not be kept across a change of mapping.
    explicit TextUnits(CDCPrivate* dc) : d(dc), scaled(!dc->isUnscaled()) {}
    QPoint point(int x, int y) const { return scaled ? d->toDevice(x, y) : QPoint(x, y); }
    // A RECT (exclusive right/bottom) as left, top, right, bottom in text units.
    void rect(LPCRECT r, int& left, int& top, int& right, int& bottom) const
    {
        const QPoint a = point(r->left, r->top);
        const QPoint b = point(r->right, r->bottom);
        // A flipped axis swaps the corners. Sorting them lets callers rely on left <= right and
        // top <= bottom.
        left = std::min(a.x(), b.x());
        right = std::max(a.x(), b.x());
        top = std::min(a.y(), b.y());
        bottom = std::max(a.y(), b.y());
    }
    // Converts a length, not a position, so the origins and the sign of the scale play no part.
    // With 100 units to 96 pixels the scale is 0.96, and 48 pixels give 50 units.
    int logicalX(int w) const
    {
        return scaled ? static_cast<int>(std::lround(w / std::fabs(d->scaleX()))) : w;
    }
    int logicalY(int h) const
    {
        return scaled ? static_cast<int>(std::lround(h / std::fabs(d->scaleY()))) : h;
    }
};

// Advance of each character from per-byte widths (the bytes of one UTF-8 sequence add up).
std::vector<int> advancesFromBytes(LPCTSTR text, UINT count, const INT* dx)
{
    std::vector<int> advances;
    for (UINT i = 0; i < count;)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the sequence; a byte that cannot start one counts as a
        // character by itself. Widths 6 and 0 for a two-byte character give one advance of 6.
        UINT length = c < 0x80             ? 1
                      : (c & 0xE0) == 0xC0 ? 2
                      : (c & 0xF0) == 0xE0 ? 3
                      : (c & 0xF8) == 0xF0 ? 4
                                           : 1;
        int sum = 0;
        // Also stops at count, so a sequence cut short at the end does not read past the widths.
        for (UINT k = 0; k < length && i + k < count; ++k)
            sum += dx[i + k];
        advances.push_back(sum);
        i += length;
    }
    return advances;
}

// Draws the text with its baseline starting at origin: turned by the font's escapement around
// ref, or character by character when advances are given or character spacing is set.
void drawRun(CDCPrivate* d, const FontData& font, const QString& text, const std::vector<int>& advances,
             const QPoint& origin, const QPoint& ref)
{
    QPainter* p = d->painter();
    if (font.lf.lfEscapement != 0)
    {
        p->save();
        // Moving the origin to ref makes the text turn about the reference point. The escapement
        // is in tenths of a degree counter-clockwise while QPainter turns clockwise, so 900
        // becomes -90.
        p->translate(ref);
        p->rotate(-font.lf.lfEscapement / 10.0);
        p->drawText(QPointF(origin - ref), text);
        p->restore();
        // The transform was changed directly on the painter, so CDCPrivate must not rely on its
        // own record of it.
        d->forgetPainterState();
        return;
    }
    if (advances.empty() && !d->s.charExtra)
    {
        p->drawText(QPointF(origin), text);
        return;
    }
    // Split by code point, so a character that takes two QChars is drawn in one piece and uses one
    // entry of advances.
    const QList<uint> codePoints = text.toUcs4();
    int x = origin.x();
    for (qsizetype i = 0; i < codePoints.size(); ++i)
    {
        const char32_t cp = codePoints[i];
        const QString one = QString::fromUcs4(&cp, 1);
        p->drawText(QPointF(x, origin.y()), one);
        // Given advances are used as they stand. The extra spacing is added only to the font's own
        // widths, which matches the total width computed in ExtTextOut.
        x += i < static_cast<qsizetype>(advances.size()) ? advances[i]
                                                         : font.fm.horizontalAdvance(one) + d->s.charExtra;
    }
}
} // namespace

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount)
{
    // Resolved here because ExtTextOut takes an unsigned count, in which -1 would become a huge
    // length.
    if (nCount < 0)
        nCount = lpszString ? static_cast<int>(std::strlen(lpszString)) : 0;
    return ExtTextOut(x, y, 0, nullptr, lpszString, static_cast<UINT>(nCount), nullptr);
}

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount,
                     LPINT lpDxWidths)
{
    // Has to come first: it sets the clip, transform, pen and font that the direct painter calls
    // below rely on.
    if (!d || !d->prepareText())
        return FALSE;
    QPainter* p = d->painter();
    const FontData& font = d->textFont();
    const TextUnits units(d);
    const QString text = toQString(lpszString, lpszString ? static_cast<int>(nCount) : 0);
    const UINT align = d->s.textAlign;

    int rl = 0, rt = 0, rr = 0, rb = 0;
    if (lpRect)
        units.rect(lpRect, rl, rt, rr, rb);
    // Done before the return for empty text, so a call without text still fills the rectangle.
    if ((nOptions & ETO_OPAQUE) && lpRect && rr > rl && rb > rt)
        p->fillRect(QRect(rl, rt, rr - rl, rb - rt), d->color(d->s.bkColor));
    if (text.isEmpty())
        return TRUE;

    // Character advances: given, or from the font (plus any extra character spacing).
    std::vector<int> advances;
    // A null string gives empty text and has already returned, so lpszString can be read here.
    if (lpDxWidths)
        advances = advancesFromBytes(lpszString, nCount, lpDxWidths);
    int width = 0;
    if (!advances.empty())
    {
        for (int a : advances)
            width += a;
    }
    else
    {
        width = font.fm.horizontalAdvance(text);
        // The spacing follows each character, the last one included: three characters 21 wide with
        // an extra 2 come to 27.
        if (d->s.charExtra)
            width += d->s.charExtra * static_cast<int>(text.toUcs4().size());
    }

    const QPoint ref =
        (align & TA_UPDATECP) ? units.point(d->s.position.x, d->s.position.y) : units.point(x, y);
    // TA_CENTER contains the TA_RIGHT bit, so the value is masked and compared whole instead of
    // being tested bit by bit.
    const UINT horizontal = align & TA_CENTER;
    const int left = horizontal == TA_CENTER  ? ref.x() - width / 2
                     : horizontal == TA_RIGHT ? ref.x() - width
                                              : ref.x();
    const int ascent = font.tm.tmAscent;
    // TA_BASELINE contains the TA_BOTTOM bit, so it is tested first. With ascent 12, descent 3 and
    // y = 100, the baseline is at 100 for TA_BASELINE, 97 for TA_BOTTOM and 112 for the default
    // top alignment.
    const int baseline = (align & TA_BASELINE) == TA_BASELINE ? ref.y()
                         : (align & TA_BOTTOM)                ? ref.y() - font.tm.tmDescent
                                                              : ref.y() + ascent;
    const int top = baseline - ascent;

    // Clip only when the text reaches outside the rectangle.
    const bool clip = (nOptions & ETO_CLIPPED) && lpRect &&
                      (left < rl || left + width > rr || top < rt || top + font.tm.tmHeight > rb);
    // Set before the text background is filled, so background and glyphs are both cut. The next
    // prepare call puts the DC's own clip back.
    if (clip)
        d->intersectClip(QRect(rl, rt, rr - rl, rb - rt));
    if (d->s.bkMode == OPAQUE)
        p->fillRect(QRect(left, top, width, font.tm.tmHeight), d->color(d->s.bkColor));

    drawRun(d, font, text, advances, QPoint(left, baseline), ref);

    if (align & TA_UPDATECP)
    {
        // Right-aligned text moves the position to its left end, and centred text leaves it where
        // it was.
        const int moved = horizontal == TA_CENTER ? 0 : horizontal == TA_RIGHT ? -width : width;
        // logicalX() ignores the sign of the scale, so a mirrored axis needs it put back: 40
        // pixels at a scale of -2 move the position by -20.
        d->s.position.x += units.logicalX(moved) * (units.scaled && d->scaleX() < 0 ? -1 : 1);
    }
    return TRUE;
}

// The text is laid out before prepareText() is called, so the size is returned even when there is
// no painter to draw with.
CSize CDC::TabbedTextOut(int x, int y, LPCTSTR lpszString, int nCount, int nTabPositions,
                         LPINT lpnTabStopPositions, int nTabOrigin)
{
    if (!d)
        return CSize();
    const FontData& font = d->textFont();
    const TextUnits units(d);
    const QPoint at = units.point(x, y);
    DrawTextLayout::TabStops tabs;
    tabs.defaultTab = 8 * font.tm.tmAveCharWidth;
    // A null list is skipped whatever the count. Stops are distances, so in the scaled case the
    // mapped zero point is subtracted to take the origins out again.
    for (int i = 0; lpnTabStopPositions && i < nTabPositions; ++i)
        tabs.positions.push_back(units.scaled
                                     ? units.point(lpnTabStopPositions[i], 0).x() - units.point(0, 0).x()
                                     : lpnTabStopPositions[i]);
    // Made relative to the start of the text: without scaling, an origin of 5 and x = 20 give -15.
    tabs.origin = units.point(nTabOrigin, 0).x() - at.x();
    const DrawTextLayout::Line line =
        DrawTextLayout::expandTabs(toQString(lpszString, nCount), font.fm, tabs);
    if (!d->prepareText())
        return CSize(units.logicalX(line.width), units.logicalY(font.tm.tmHeight));
    QPainter* p = d->painter();
    // This is the top edge and not the baseline, so TA_BOTTOM takes off the full height.
    const int top = (d->s.textAlign & TA_BASELINE) == TA_BASELINE ? at.y() - font.tm.tmAscent
                    : (d->s.textAlign & TA_BOTTOM)                ? at.y() - font.tm.tmHeight
                                                                  : at.y();
    if (d->s.bkMode == OPAQUE)
        p->fillRect(QRect(at.x(), top, line.width, font.tm.tmHeight), d->color(d->s.bkColor));
    for (const DrawTextLayout::Piece& piece : line.pieces)
        p->drawText(QPointF(at.x() + piece.x, top + font.tm.tmAscent), piece.text);
    return CSize(units.logicalX(line.width), units.logicalY(font.tm.tmHeight));
}

int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
{
    if (!d || !lpRect)
        return 0;
    const FontData& font = d->textFont();
    const TextUnits units(d);
    // DT_TABSTOP puts the tab size (in average characters) in bits 8 to 15, over other flags.
    UINT format = nFormat;
    int tabChars = 8;
    // The tab size shares its bits with DT_NOCLIP, DT_EXTERNALLEADING, DT_CALCRECT and
    // DT_NOPREFIX, so it is read and then cleared. A tab size of 4 is 0x0400, which would
    // otherwise be taken for DT_CALCRECT.
    if (format & DT_TABSTOP)
    {
        tabChars = static_cast<int>((format >> 8) & 0xFF);
        format &= ~0xFF00u;
    }
    int left = 0, top = 0, right = 0, bottom = 0;
    units.rect(lpRect, left, top, right, bottom);
    const int lineHeight = font.tm.tmHeight + ((format & DT_EXTERNALLEADING) ? font.tm.tmExternalLeading : 0);

    DrawTextLayout layout(font.fm, tabChars * font.tm.tmAveCharWidth);
    layout.layout(toQString(lpszString, nCount), format, right - left);
    const int textHeight = static_cast<int>(layout.lines().size()) * lineHeight;

    // Only measures: the top left corner stays, right and bottom move to fit the text, and no
    // painter is needed.
    if (format & DT_CALCRECT)
    {
        lpRect->right = lpRect->left + units.logicalX(layout.maxWidth());
        lpRect->bottom = lpRect->top + units.logicalY(textHeight);
        return units.logicalY(textHeight);
    }

    int y = top;
    // Vertical alignment applies to single-line text only. In a rectangle from 0 to 40 with a line
    // height of 16, DT_VCENTER starts at 12 and DT_BOTTOM at 24. A line taller than the rectangle
    // starts above its top, which the clip test below notices.
    if (format & DT_SINGLELINE)
    {
        if (format & DT_VCENTER)
            y = top + (bottom - top - lineHeight) / 2;
        else if (format & DT_BOTTOM)
            y = bottom - lineHeight;
    }
    // With vertical alignment the result runs from the rectangle's top to the bottom of the text,
    // 12 + 16 = 28 in the centred case above; otherwise it is the text height alone.
    const int result = (format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM))
                           ? units.logicalY(y + textHeight - top)
                           : units.logicalY(textHeight);
    if (!d->prepareText())
        return result;
    QPainter* p = d->painter();
    // Clip only when the text reaches outside the rectangle.
    const bool clip =
        !(format & DT_NOCLIP) && (layout.maxWidth() > right - left || y < top || y + textHeight > bottom);
    if (clip)
    {
        d->intersectClip(QRect(left, top, right - left, bottom - top));
    }
    const QColor background = d->color(d->s.bkColor);
    const QColor foreground = d->color(d->s.textColor);
    for (const DrawTextLayout::Line& line : layout.lines())
    {
        // Each line is placed by its own width, so centred lines of different lengths start at
        // different x.
        const int x = (format & DT_CENTER)  ? left + (right - left - line.width) / 2
                      : (format & DT_RIGHT) ? right - line.width
                                            : left;
        if (d->s.bkMode == OPAQUE && line.width > 0)
            p->fillRect(QRect(x, y, line.width, lineHeight), background);
        if (!(format & DT_PREFIXONLY))
        {
            for (const DrawTextLayout::Piece& piece : line.pieces)
                p->drawText(QPointF(x + piece.x, y + font.tm.tmAscent), piece.text);
        }
        // A negative underlineX marks a line with no underlined character. DT_PREFIXONLY draws
        // this bar without the text, and DT_HIDEPREFIX draws the text without the bar.
        if (line.underlineX >= 0 && !(format & DT_HIDEPREFIX))
            p->fillRect(QRect(x + line.underlineX, y + font.tm.tmAscent + 1, line.underlineWidth, 1),
                        foreground);
        y += lineHeight;
    }
    return result;
}

// The width must be worked out as in ExtTextOut without given advances, or text that is measured
// first and drawn later ends up misplaced. Only the font is needed, not a painter.
CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const
{
    if (!d)
        return CSize();
    const FontData& font = d->textFont();
    const TextUnits units(d);
    const QString text = toQString(lpszString, nCount);
    int width = font.fm.horizontalAdvance(text);
    if (d->s.charExtra)
        width += d->s.charExtra * static_cast<int>(text.toUcs4().size());
    return CSize(units.logicalX(width), units.logicalY(font.tm.tmHeight));
}

// Converts the tab stops as TabbedTextOut does, so a change to one has to be made in the other.
// With no x argument there is no tab origin to set.
CSize CDC::GetTabbedTextExtent(LPCTSTR lpszString, int nCount, int nTabPositions,
                               LPINT lpnTabStopPositions) const
{
    if (!d)
        return CSize();
    const FontData& font = d->textFont();
    const TextUnits units(d);
    DrawTextLayout::TabStops tabs;
    tabs.defaultTab = 8 * font.tm.tmAveCharWidth;
    for (int i = 0; lpnTabStopPositions && i < nTabPositions; ++i)
        tabs.positions.push_back(units.scaled
                                     ? units.point(lpnTabStopPositions[i], 0).x() - units.point(0, 0).x()
                                     : lpnTabStopPositions[i]);
    const DrawTextLayout::Line line =
        DrawTextLayout::expandTabs(toQString(lpszString, nCount), font.fm, tabs);
    return CSize(units.logicalX(line.width), units.logicalY(font.tm.tmHeight));
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const
{
    if (!d || !lpMetrics)
        return FALSE;
    const FontData& font = d->textFont();
    *lpMetrics = font.tm;
    // Under a scaling mapping the font's metrics are in device pixels and have to be turned back
    // into logical units.
    if (!d->isUnscaled())
    {
        const TextUnits units(d);
        lpMetrics->tmHeight = units.logicalY(font.tm.tmHeight);
        lpMetrics->tmAscent = units.logicalY(font.tm.tmAscent);
        // Taken as a difference, so ascent and descent still add up to the height after rounding.
        // At a scale of 2, height 14, ascent 11 and descent 3 would round to 7, 6 and 2; the value
        // stored here is 1.
        lpMetrics->tmDescent = lpMetrics->tmHeight - lpMetrics->tmAscent;
        lpMetrics->tmInternalLeading = units.logicalY(font.tm.tmInternalLeading);
        lpMetrics->tmExternalLeading = units.logicalY(font.tm.tmExternalLeading);
        lpMetrics->tmAveCharWidth = units.logicalX(font.tm.tmAveCharWidth);
        lpMetrics->tmMaxCharWidth = units.logicalX(font.tm.tmMaxCharWidth);
    }
    return TRUE;
}

int CDC::GetTextFace(int nCount, LPTSTR lpszFacename) const
{
    CString face;
    const int length = GetTextFace(face);
    // Without a buffer the result is the size needed, terminator included. With one, it is the
    // number of bytes copied, terminator excluded.
    if (!lpszFacename || nCount <= 0)
        return length + 1;
    // Keeps one byte for the terminator, so a longer name is cut off and a buffer of 1 receives an
    // empty string.
    const int n = std::min(length, nCount - 1);
    std::memcpy(lpszFacename, face.GetString(), static_cast<size_t>(n));
    lpszFacename[n] = 0;
    return n;
}

int CDC::GetTextFace(CString& rString) const
{
    rString.Empty();
    if (!d)
        return 0;
    const LOGFONT& lf = d->s.font->lf;
    // A font can be created without a face name; one is then looked up with the help of its pitch
    // and family.
    if (lf.lfFaceName[0])
        rString = lf.lfFaceName;
    else
        rString = CFont::MapFaceName(lf.lfFaceName, lf.lfPitchAndFamily);
    return rString.GetLength();
}

// Both ends of the range are included, so lpBuffer must have room for nLastChar - nFirstChar + 1
// values: 'A' to 'Z' writes 26.
BOOL CDC::GetCharWidth(UINT nFirstChar, UINT nLastChar, LPINT lpBuffer) const
{
    if (!d || !lpBuffer || nLastChar < nFirstChar)
        return FALSE;
    const FontData& font = d->textFont();
    const TextUnits units(d);
    for (UINT c = nFirstChar; c <= nLastChar; ++c)
    {
        // The value is taken as a Unicode code point, not as a byte of UTF-8 text.
        const char32_t cp = c;
        *lpBuffer++ = units.logicalX(font.fm.horizontalAdvance(QString::fromUcs4(&cp, 1)));
    }
    return TRUE;
}
