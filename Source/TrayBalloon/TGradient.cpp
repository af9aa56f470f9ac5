// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: TGradient, bands of interpolated colours and their rectangles.
#include "TrayBalloon/TGradient.h"

#include "ui/CBrush.h"
#include "ui/CDC.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// Bands a palette device may use; the rest of its 256 entries belong to the system.
constexpr UINT kPaletteColors = 236;
} // namespace

TGradient::~TGradient() = default;

void TGradient::SetColorList(int count, const COLORREF* colors, int given)
{
    // SetColors always passes at least two colours, which keeps the lower bound of the clamp from
    // exceeding the upper one. Given three colours, a count of 5 becomes 3 and a count of 0
    // becomes 2.
    const int n = std::clamp(count, 2, given);
    m_colors.RemoveAll();
    m_shares.RemoveAll();
    for (int i = 0; i < n; ++i)
        m_colors.Add(colors[i]);
    // Three colours make two pairs of 50 percent each.
    for (int i = 0; i < n - 1; ++i)
        m_shares.Add(100.0 / (n - 1));
}

void TGradient::Draw(CDC* pDC, CRect rect, int start, int end)
{
    if (!pDC || m_colors.GetSize() == 0)
        return;
    const int length =
        m_direction == TopToBottom || m_direction == BottomToTop ? rect.Height() : rect.Width();
    // The full length is settled before the low-colour fill, so that fill covers it too.
    if (end == -1)
        end = length;
    const bool palette = (pDC->GetDeviceCaps(RASTERCAPS) & RC_PALETTE) != 0;
    // Bits per pixel count per plane, so both values are multiplied: one plane of 4 bits gives 4
    // and takes the single-colour fill.
    if (!palette && pDC->GetDeviceCaps(BITSPIXEL) * pDC->GetDeviceCaps(PLANES) < 8)
    {
        const CRect band = GetBandRect(rect, start, end);
        pDC->FillSolidRect(&band, m_colors[0]);
        return;
    }
    GradientBandList bands;
    MakeBands(bands, length, start, end, palette ? kPaletteColors : kNoLimit);
    // Bands carry a length but no place, so each position is the sum of the lengths before it.
    // This works only while the band makers deliver them in order and without gaps from start.
    int position = start;
    for (POSITION pos = bands.GetHeadPosition(); pos;)
    {
        const GradientBand& band = bands.GetNext(pos);
        const CRect area = GetBandRect(rect, position, position + band.length);
        if (palette)
        {
            CBrush brush(band.color);
            pDC->FillRect(&area, &brush);
        }
        else
            pDC->FillSolidRect(&area, band.color);
        position += band.length;
    }
}

void TGradient::MakeBands(GradientBandList& bands, int length, int start, int end, UINT maximum)
{
    MakeRangeBands(bands, length, start, end, maximum);
}

void TGradient::MakeRangeBands(GradientBandList& bands, int length, int start, int end, UINT maximum)
{
    if (m_colors.GetSize() == 0)
        return;
    if (end == -1)
        end = length;
    const int pairs = static_cast<int>(m_colors.GetSize()) - 1;
    if (pairs == 0)
    {
        bands.AddTail(GradientBand{m_colors[0], end - start});
        return;
    }
    // The limit is shared evenly: 236 colours over the two pairs of a three-colour gradient leave
    // 118 for each.
    const UINT perPair = maximum == kNoLimit ? kNoLimit : maximum / static_cast<UINT>(pairs);
    double share = 0;
    for (int i = 0; i < pairs; ++i)
    {
        const int pairStart = static_cast<int>(length * share / 100);
        share += m_shares[i];
        // The last pair ends at length itself, because truncation or a sum of shares just below
        // 100 could leave the final pixels uncovered. With three colours over 200 pixels the pairs
        // cover 0 to 100 and 100 to 200.
        const int pairEnd = i == pairs - 1 ? length : static_cast<int>(length * share / 100);
        // A pair that ends exactly at start is not skipped; it adds a band of length 0, which
        // moves no later position.
        if (pairEnd < start)
            continue;
        const int s = std::max(pairStart, start);
        const int e = std::min(pairEnd, end);
        // InterpolateBands counts from the beginning of its own pair, hence the subtraction of
        // pairStart. For start 120 in a pair from 100 to 200 it receives 20.
        InterpolateBands(bands, m_colors[i], m_colors[i + 1], pairEnd - pairStart, s - pairStart,
                         e - pairStart, perPair);
        if (e == end)
            break;
    }
}

void TGradient::InterpolateBands(GradientBandList& bands, COLORREF a, COLORREF b, int length, int start,
                                 int end, UINT maximum)
{
    if (end == -1)
        end = length;
    const int dR = GetRValue(b) - GetRValue(a);
    const int dG = GetGValue(b) - GetGValue(a);
    const int dB = GetBValue(b) - GetBValue(a);
    // More bands than steps of the widest channel would only repeat colours. From RGB(155, 203,
    // 143) to white the differences are 100, 52 and 112, so n is 112; over 50 pixels the length
    // cuts it to 50.
    UINT n = static_cast<UINT>(std::max({std::abs(dR), std::abs(dG), std::abs(dB)}));
    n = std::min(n, maximum);
    n = std::min(n, static_cast<UINT>(std::max(length, 0)));
    // Equal colours or an empty length give 0, which would divide by zero below. The balloon's
    // green to green pair ends here and becomes one plain band.
    if (n == 0)
        n = 1;
    const float incR = static_cast<float>(dR) / n;
    const float incG = static_cast<float>(dG) / n;
    const float incB = static_cast<float>(dB) / n;
    const float width = static_cast<float>(length) / n;
    for (UINT i = 0; i < n; ++i)
    {
        int bandStart = static_cast<int>(i * width);
        // The end of a band is computed just like the start of the next, so truncation leaves
        // neither gap nor overlap. 100 pixels in 40 bands are 2.5 each: 0 to 2, 2 to 5, 5 to 7,
        // and the last is set to end at 100.
        int bandEnd = i == n - 1 ? length : static_cast<int>((i + 1) * width);
        if (bandEnd < start)
            continue;
        bandStart = std::max(bandStart, start);
        bandEnd = std::min(bandEnd, end);
        // i stops at n - 1, so the run ends just short of b: in the 112 steps from green to white,
        // the last band is RGB(254, 254, 254). The next pair then begins with b exactly.
        const COLORREF color = RGB((GetRValue(a) + static_cast<int>(i * incR)) & 0xFF,
                                   (GetGValue(a) + static_cast<int>(i * incG)) & 0xFF,
                                   (GetBValue(a) + static_cast<int>(i * incB)) & 0xFF);
        bands.AddTail(GradientBand{color, bandEnd - bandStart});
        if (bandEnd >= end)
            break;
    }
}

// Positions count from the side of the first colour, so RightToLeft and BottomToTop mirror them.
// In a rectangle from 0 to 200, positions 20 to 25 become 175 to 180 when running right to left.
CRect TGradient::GetBandRect(const CRect& rect, int from, int to) const
{
    CRect band = rect;
    switch (m_direction)
    {
    case RightToLeft:
        band.left = rect.left + rect.Width() - to;
        band.right = band.left + (to - from);
        break;
    case TopToBottom:
        band.top = rect.top + from;
        band.bottom = band.top + (to - from);
        break;
    case BottomToTop:
        band.top = rect.top + rect.Height() - to;
        band.bottom = band.top + (to - from);
        break;
    // Takes LeftToRight and also any value outside the enumeration, since SetDirection does not
    // check its argument.
    default:
        band.left = rect.left + from;
        band.right = band.left + (to - from);
        break;
    }
    return band;
}
