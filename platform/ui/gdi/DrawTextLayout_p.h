// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: DrawTextLayout, the line layout behind CDC::DrawText and the tab
// expansion of TabbedTextOut: mnemonic prefixes, line breaks, word wrapping, tab stops and
// ellipses, measured with one font. It knows nothing of devices; CDC draws what it lays out.
#pragma once

#include <QFontMetrics>
#include <QString>

#include <vector>

class DrawTextLayout
{
public:
    // A run of text between tabs, at x within its line.
    struct Piece
    {
        QString text;
        int x = 0;
    };
    struct Line
    {
        std::vector<Piece> pieces;
        int width = 0;
        int underlineX = -1; // the mnemonic's underline, relative to the line's start; -1 none
        int underlineWidth = 0;
    };

    // Tab stops: with no positions every defaultTab; with one position every that many units;
    // otherwise at the given positions (relative to origin), then every defaultTab.
    struct TabStops
    {
        int defaultTab = 64;
        std::vector<int> positions;
        int origin = 0;
        int next(int x) const;
    };

    DrawTextLayout(const QFontMetrics& metrics, int tabWidth) : m_fm(metrics)
    {
        m_tabs.defaultTab = tabWidth;
    }

    // Lays out text for a rectangle of the given width with DT_* flags.
    void layout(const QString& text, unsigned format, int width);
    const std::vector<Line>& lines() const { return m_lines; }
    int maxWidth() const;

    // Splits one line at its tabs (no prefix handling).
    static Line expandTabs(const QString& text, const QFontMetrics& metrics, const TabStops& tabs);

private:
    // Removes '&' prefixes; returns the index of the underlined character or -1.
    static QString stripPrefixes(const QString& text, unsigned format, int* underline);
    std::vector<QString> wrap(const QString& paragraph, int width, bool breakWords) const;
    QString endEllipsis(const QString& text, int width) const;
    QString pathEllipsis(const QString& text, int width) const;
    int widthOf(const QString& text) const;

    const QFontMetrics& m_fm;
    TabStops m_tabs;
    bool m_expandTabs = false;
    std::vector<Line> m_lines;
};
