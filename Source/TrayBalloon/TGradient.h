// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: TGradient, a run of colours filled band by band into a rectangle, left to
// right, right to left, top down or bottom up. The notice balloon (TBalloon) paints its
// background with it. User-interface thread.
#pragma once

#include "core/CArray.h"
#include "core/CDWordArray.h"
#include "core/CList.h"
#include "core/CRect.h"
#include "core/WinTypes.h"

class CDC;

// One band of a gradient: a colour over a length in pixels.
struct GradientBand
{
    COLORREF color = 0;
    int length = 0;
};

typedef CList<GradientBand, const GradientBand&> GradientBandList;

class TGradient
{
public:
    // Directions: the first colour at the left, right, top or bottom.
    enum
    {
        LeftToRight = 0,
        RightToLeft = 1,
        TopToBottom = 2,
        BottomToTop = 3
    };
    // The maximum number of colours that means no limit.
    static constexpr UINT kNoLimit = 0xFFFFFFFFu;

    TGradient() = default;
    virtual ~TGradient();

    // The colours of the gradient, first to last; each neighbouring pair covers the same share
    // of the length. count is the number of colours given (at least 2); a count larger than the
    // colours passed is cut to them.
    template <typename... More> void SetColors(int count, COLORREF first, COLORREF second, More... more)
    {
        const COLORREF colors[] = {first, second, static_cast<COLORREF>(more)...};
        SetColorList(count, colors, static_cast<int>(sizeof colors / sizeof colors[0]));
    }
    void SetDirection(int direction) { m_direction = direction; }
    int GetDirection() const { return m_direction; }

    // Fills the part of rect between the positions start and end along the direction (end -1:
    // the full length). A device without a palette and fewer than 8 bits per pixel gets the
    // first colour only; a palette device at most 236 bands.
    virtual void Draw(CDC* pDC, CRect rect, int start, int end);
    // The bands of the whole gradient between start and end of a length (end -1: the length),
    // with at most maximum colours (kNoLimit: none).
    virtual void MakeBands(GradientBandList& bands, int length, int start, int end, UINT maximum);
    // MakeBands pair by pair: each pair of neighbouring colours gets its share of the length and
    // maximum / (colours - 1) colours.
    virtual void MakeRangeBands(GradientBandList& bands, int length, int start, int end, UINT maximum);
    // The bands from colour a to colour b over a length: one per step of the largest channel
    // difference (at most maximum and at most length, at least one), each colour a plus the
    // truncated step increments, clipped to start..end.
    virtual void InterpolateBands(GradientBandList& bands, COLORREF a, COLORREF b, int length, int start,
                                  int end, UINT maximum);

    // The rectangle of the band from position from to position to inside rect.
    CRect GetBandRect(const CRect& rect, int from, int to) const;

private:
    void SetColorList(int count, const COLORREF* colors, int given);

    CDWordArray m_colors;            // at least two once set
    CArray<double, double> m_shares; // per pair of neighbours, percent of the length; sum 100
    int m_direction = LeftToRight;
};
