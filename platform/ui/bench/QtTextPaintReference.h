// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark support in the window layer: the reference side of the text-painting benchmark,
// the same text runs painted with QPainter directly. Kept here because only platform/ui may use
// Qt; the benchmark itself lives in bench/ui.
#pragma once

#include "core/WinTypes.h"

#include <memory>
#include <string>
#include <vector>

// One cell of text as a result grid paints it.
struct BenchTextRun
{
    int variant; // font: bit 0 bold, bit 1 italic
    COLORREF textColor;
    COLORREF backColor; // drawn opaque behind the text
    int x, y;
    std::string text; // UTF-8
};

class QtTextPaintReference
{
public:
    // An image of the given size and four Liberation Sans fonts of 12 pixels.
    QtTextPaintReference(int width, int height);
    ~QtTextPaintReference();
    // Paints every run: font, pen, opaque background of the text's width, text.
    void Paint(const std::vector<BenchTextRun>& runs);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
