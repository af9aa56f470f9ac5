// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark support: a chart curve painted with QPainter directly.
#include "QtCurvePaintReference.h"

#include "ui/gdi/QtColor_p.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygon>

// Maps curves and markers to pixels and draws them through a long-lived painter on one image. The
// image is filled white once, in the constructor, so later calls paint over what earlier ones
// left. The painter is declared last and therefore ends before the image it draws on is destroyed.
struct QtCurvePaintReference::Impl
{
    QImage image;
    QFont markerFont;
    QPolygon polyline;
    std::unique_ptr<QPainter> painter;
};

QtCurvePaintReference::QtCurvePaintReference(int width, int height) : d(new Impl)
{
    d->image = QImage(width, height, QImage::Format_RGB32);
    d->image.fill(Qt::white);
    d->markerFont = QFont(QStringLiteral("Liberation Sans"));
    d->markerFont.setPixelSize(10);
    d->markerFont.setWeight(QFont::Thin);
    d->painter = std::make_unique<QPainter>(&d->image);
}

QtCurvePaintReference::~QtCurvePaintReference() = default;

size_t QtCurvePaintReference::PaintCurve(const std::vector<BenchCurvePoint>& points,
                                         const BenchAxisMapping& x, const BenchAxisMapping& y, COLORREF color)
{
    QPolygon& polyline = d->polyline;
    polyline.clear();
    if (points.empty())
        return 0;
    QPoint last(BenchToPixel(x, points[0].x), BenchToPixel(y, points[0].y));
    polyline << last;
    for (size_t i = 1; i < points.size(); ++i)
    {
        const QPoint p(BenchToPixel(x, points[i].x), BenchToPixel(y, points[i].y));
        // Compares with the last point kept, so the first point of each run in a column wins:
        // pixel columns 5, 5, 6, 6 leave two points, and the other y values are dropped.
        if (p.x() == last.x())
            continue;
        polyline << p;
        last = p;
    }
    QPainter& painter = *d->painter;
    painter.setPen(QPen(tarvik::ui::ToQColor(color), 0));
    painter.drawPolyline(polyline);
    return static_cast<size_t>(polyline.size());
}

void QtCurvePaintReference::PaintMarkers(const std::vector<BenchMarker>& markers)
{
    QPainter& painter = *d->painter;
    painter.setFont(d->markerFont);
    for (const BenchMarker& marker : markers)
    {
        const QRect rect(marker.x, marker.y, marker.size, marker.size);
        const QColor color = tarvik::ui::ToQColor(marker.color);
        painter.fillRect(rect, color);
        // Picks the text colour for contrast: a white box (lightness 255) gets black digits, a
        // pure blue one (about 127) gets white.
        painter.setPen(color.lightness() > 128 ? Qt::black : Qt::white);
        painter.drawText(rect, Qt::AlignCenter, QString::number(marker.number));
    }
}
