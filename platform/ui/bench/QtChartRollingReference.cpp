// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark support: the rolling time chart's areas painted with QPainter directly.
#include "QtChartRollingReference.h"

#include "ui/gdi/QtColor_p.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

// Draws each frame into one off-screen RGB32 image through a painter that stays open from
// construction to destruction. The painter is declared after the image, so it is destroyed first,
// while the pixels it draws on still exist. Pen, brush and scratch polygon are shared across
// frames, so each series sets or clears them before drawing.
struct QtChartRollingReference::Impl
{
    QImage image;
    QRect area;
    QPolygon polygon;
    std::unique_ptr<QPainter> painter;
};

QtChartRollingReference::QtChartRollingReference(int width, int height, int left, int top, int right,
                                                 int bottom)
    : d(new Impl)
{
    d->image = QImage(width, height, QImage::Format_RGB32);
    d->image.fill(Qt::white);
    d->area = QRect(left, top, right - left, bottom - top);
    d->painter = std::make_unique<QPainter>(&d->image);
}

QtChartRollingReference::~QtChartRollingReference() = default;

void QtChartRollingReference::PaintFrame(const std::vector<std::vector<BenchCurvePoint>>& series,
                                         const std::vector<COLORREF>& colors, const BenchAxisMapping& x,
                                         const BenchAxisMapping& y)
{
    QPainter& painter = *d->painter;
    painter.fillRect(d->area, Qt::white);
    // QRect::bottom() is top + height - 1, the last row inside the area: top 10 and bottom 110
    // give 109.
    const int bottom = d->area.bottom();
    for (size_t s = 0; s < series.size(); ++s)
    {
        QPolygon& polygon = d->polygon;
        polygon.clear();
        for (const BenchCurvePoint& p : series[s])
            polygon << QPoint(BenchToPixel(x, p.x), BenchToPixel(y, p.y));
        if (polygon.isEmpty())
            continue;
        // Colours are matched by index, so colors needs an entry for every series that has points.
        const QColor color = tarvik::ui::ToQColor(colors[s]);
        const QPolygon line = polygon;
        // Closes the area: points (10,40), (20,30) with bottom 99 gain (20,99), (10,99). The copy
        // in line was taken before, so the outline stays open.
        polygon << QPoint(polygon.last().x(), bottom) << QPoint(polygon.first().x(), bottom);
        painter.setPen(QPen(color, 0));
        painter.setBrush(color);
        painter.drawPolygon(polygon);
        painter.setPen(QPen(QColor(color.red() / 2, color.green() / 2, color.blue() / 2), 0));
        painter.drawPolyline(line);
    }
}
