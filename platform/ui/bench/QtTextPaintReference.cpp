// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark support: text runs painted with QPainter directly.
#include "QtTextPaintReference.h"

#include "ui/gdi/QtColor_p.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

struct QtTextPaintReference::Impl
{
    QImage image;
    std::vector<QFont> fonts;
    std::vector<QFontMetrics> metrics;
    std::unique_ptr<QPainter> painter;
};

QtTextPaintReference::QtTextPaintReference(int width, int height) : d(new Impl)
{
    d->image = QImage(width, height, QImage::Format_RGB32);
    for (int v = 0; v < 4; ++v)
    {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(12);
        f.setKerning(false);
        f.setBold(v & 1);
        f.setItalic(v & 2);
        d->fonts.push_back(f);
        d->metrics.emplace_back(f);
    }
    d->painter = std::make_unique<QPainter>(&d->image);
}

QtTextPaintReference::~QtTextPaintReference() = default;

void QtTextPaintReference::Paint(const std::vector<BenchTextRun>& runs)
{
    QPainter& p = *d->painter;
    for (const BenchTextRun& run : runs)
    {
        p.setFont(d->fonts[run.variant]);
        p.setPen(tarvik::ui::ToQColor(run.textColor));
        // The text arrives as UTF-8 and the opaque cell needs its width, as on the CDC side.
        const QString s = QString::fromUtf8(run.text.data(), static_cast<int>(run.text.size()));
        const QFontMetrics& fm = d->metrics[run.variant];
        p.fillRect(QRect(run.x, run.y, fm.horizontalAdvance(s), fm.height()),
                   tarvik::ui::ToQColor(run.backColor));
        p.drawText(QPointF(run.x, run.y + fm.ascent()), s);
    }
}
