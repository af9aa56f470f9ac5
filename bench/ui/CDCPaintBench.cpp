// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of text painting through CDC against the same work done with QPainter directly:
// 10,000 text runs, each with its own font, text colour and background colour, as a result grid
// paints its cells. The goal is CDC at most 1.3 times the direct cost ("ratio" counter).
// Uses Qt directly for the reference side only.
#include "ui/CBitmap.h"
#include "ui/CDC.h"
#include "ui/CFont.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int kRuns = 10000;
constexpr int kColumns = 10;
constexpr int kWidth = 1200;
constexpr int kHeight = 900;
constexpr int kRowHeight = 18;
constexpr int kColumnWidth = 120;

const COLORREF kTextColors[] = {RGB(0, 0, 0), RGB(128, 0, 0), RGB(0, 0, 160), RGB(0, 110, 0)};
const COLORREF kBackColors[] = {RGB(255, 255, 255), RGB(240, 240, 240), RGB(255, 255, 225),
                                RGB(51, 153, 255)};

struct Cells
{
    std::vector<std::string> texts;
    Cells()
    {
        const char* samples[] = {
            "SCOTT", "1234.50", "NULL", "2026-01-15 10:22:31", "Köln", "EMPLOYEE_ID", "A longer text value",
            "0"};
        for (int i = 0; i < kRuns; ++i)
            texts.push_back(std::string(samples[i % 8]) + std::to_string(i % 97));
    }
};

LOGFONT gridFont(int variant)
{
    LOGFONT lf;
    std::memset(&lf, 0, sizeof lf);
    lf.lfHeight = -12;
    lf.lfWeight = (variant & 1) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (variant & 2) ? 1 : 0;
    std::strcpy(lf.lfFaceName, "Tahoma");
    return lf;
}

// The grid way: select a font, set the colours, draw the cell text opaque.
void paintWithCDC(CDC& dc, CFont* fonts, const Cells& cells)
{
    dc.SetBkMode(OPAQUE);
    CFont* old = nullptr;
    for (int i = 0; i < kRuns; ++i)
    {
        const int variant = (i / 3) % 4;
        CFont* previous = dc.SelectObject(&fonts[variant]);
        if (!old)
            old = previous;
        dc.SetTextColor(kTextColors[i % 4]);
        dc.SetBkColor(kBackColors[(i / 7) % 4]);
        const int x = (i % kColumns) * kColumnWidth;
        const int y = ((i / kColumns) * kRowHeight) % kHeight;
        const std::string& text = cells.texts[i];
        dc.TextOut(x, y, text.c_str(), static_cast<int>(text.size()));
    }
    dc.SelectObject(old);
}

QColor qcolor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The same work with QPainter: the text arrives as UTF-8 and the opaque cell needs its width.
void paintWithQPainter(QPainter& p, const std::vector<QFont>& fonts, const std::vector<QFontMetrics>& metrics,
                       const Cells& cells)
{
    for (int i = 0; i < kRuns; ++i)
    {
        const int variant = (i / 3) % 4;
        p.setFont(fonts[variant]);
        p.setPen(qcolor(kTextColors[i % 4]));
        const int x = (i % kColumns) * kColumnWidth;
        const int y = ((i / kColumns) * kRowHeight) % kHeight;
        const std::string& text = cells.texts[i];
        const QString s = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
        const QFontMetrics& fm = metrics[variant];
        p.fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), qcolor(kBackColors[(i / 7) % 4]));
        p.drawText(QPointF(x, y + fm.ascent()), s);
    }
}

struct CDCSide
{
    CDC dc;
    CBitmap bitmap;
    CBitmap* oldBitmap = nullptr;
    CFont fonts[4];
    CDCSide()
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
        oldBitmap = dc.SelectObject(&bitmap);
        for (int v = 0; v < 4; ++v)
        {
            const LOGFONT lf = gridFont(v);
            fonts[v].CreateFontIndirect(&lf);
        }
    }
    ~CDCSide() { dc.SelectObject(oldBitmap); }
};

struct QtSide
{
    QImage image{kWidth, kHeight, QImage::Format_RGB32};
    std::vector<QFont> fonts;
    std::vector<QFontMetrics> metrics;
    QtSide()
    {
        for (int v = 0; v < 4; ++v)
        {
            QFont f(QStringLiteral("Liberation Sans"));
            f.setPixelSize(12);
            f.setKerning(false);
            f.setBold(v & 1);
            f.setItalic(v & 2);
            fonts.push_back(f);
            metrics.emplace_back(f);
        }
    }
};

const Cells& cells()
{
    static Cells c;
    return c;
}

void BM_TextRunsThroughCDC(benchmark::State& state)
{
    CDCSide side; // made first: the platform starts the Qt application
    for (auto _ : state)
        paintWithCDC(side.dc, side.fonts, cells());
    state.SetItemsProcessed(state.iterations() * kRuns);
}
BENCHMARK(BM_TextRunsThroughCDC)->Unit(benchmark::kMillisecond);

void BM_TextRunsThroughQPainter(benchmark::State& state)
{
    CDCSide platform;
    QtSide side;
    QPainter painter(&side.image);
    for (auto _ : state)
        paintWithQPainter(painter, side.fonts, side.metrics, cells());
    state.SetItemsProcessed(state.iterations() * kRuns);
}
BENCHMARK(BM_TextRunsThroughQPainter)->Unit(benchmark::kMillisecond);

// Both sides in turn; the counter "ratio" is CDC time over QPainter time.
void BM_CDCOverQPainterRatio(benchmark::State& state)
{
    CDCSide cdc;
    QtSide qt;
    QPainter painter(&qt.image);
    double cdcSeconds = 0;
    double qtSeconds = 0;
    for (auto _ : state)
    {
        const auto t0 = std::chrono::steady_clock::now();
        paintWithCDC(cdc.dc, cdc.fonts, cells());
        const auto t1 = std::chrono::steady_clock::now();
        paintWithQPainter(painter, qt.fonts, qt.metrics, cells());
        const auto t2 = std::chrono::steady_clock::now();
        cdcSeconds += std::chrono::duration<double>(t1 - t0).count();
        qtSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = qtSeconds > 0 ? cdcSeconds / qtSeconds : 0;
}
BENCHMARK(BM_CDCOverQPainterRatio)->Unit(benchmark::kMillisecond)->MinTime(2.0);
} // namespace

BENCHMARK_MAIN();
