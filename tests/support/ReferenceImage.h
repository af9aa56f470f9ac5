// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support: reference-image comparison for pictures the program draws (charts and other
// painted controls). A test draws into a memory surface of fixed size and compares its pixels
// with a PNG under tests/data/. Two pixels count as the same when no colour channel differs by
// more than the tolerance; a few differing pixels (anti-aliased text) are allowed. On failure the
// drawn picture and a diff image (differing pixels red over a faded reference) are written to
// reference-image-failures/ in the test's working folder, and the message names both.
// With TARVIK_UPDATE_REFERENCE_IMAGES=1 the comparison writes the drawn picture as the new
// reference instead (refused when CI is set): render once, look at it, commit it.
#pragma once

#include "ui/CBitmap.h"
#include "ui/CDC.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <string>

struct ReferenceImageTolerance
{
    int nChannel = 32; // the largest difference of one channel that still counts as the same
    int nPixels = -1;  // differing pixels allowed; -1: one in five hundred of the image, at least 16
};

// The pixels of a 32-bit bitmap (as a memory DC draws into it).
AFX_RENDERED_WINDOW PixelsOfBitmap(const CBitmap& bitmap);

// Compares the picture with the PNG at strReference (an absolute path, usually
// TARVIK_TEST_DATA_DIR "/<area>/<case>.png"); see the file comment.
testing::AssertionResult MatchesReferenceImage(const AFX_RENDERED_WINDOW& image,
                                               const std::string& strReference,
                                               const ReferenceImageTolerance& tolerance = {});

// A memory surface of fixed size: a DC of type DC (CDC or a class derived from it) with a
// 32-bit bitmap selected, filled with one colour.
template <class DC = CDC> class ReferenceSurface
{
public:
    ReferenceSurface(int nWidth, int nHeight, COLORREF crFill = RGB(255, 255, 255))
    {
        m_dc.CreateCompatibleDC(nullptr);
        m_bitmap.CreateBitmap(nWidth, nHeight, 1, 32, nullptr);
        m_pOldBitmap = m_dc.SelectObject(&m_bitmap);
        m_dc.CDC::FillSolidRect(0, 0, nWidth, nHeight, crFill);
    }
    ~ReferenceSurface() { m_dc.SelectObject(m_pOldBitmap); }
    ReferenceSurface(const ReferenceSurface&) = delete;
    ReferenceSurface& operator=(const ReferenceSurface&) = delete;

    DC& dc() { return m_dc; }
    AFX_RENDERED_WINDOW Pixels() const { return PixelsOfBitmap(m_bitmap); }

private:
    DC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOldBitmap = nullptr;
};
