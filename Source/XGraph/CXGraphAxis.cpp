// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CXGraphAxis, part one: settings, ranges and steps, the nice-step and time-grid
// computations, value-to-pixel mapping, the nearest-point search and label sizes. Drawing is in
// CXGraphAxisDraw.cpp.
#include "XGraph/CXGraphAxis.h"

#include "XGraph/CAutoFont.h"
#include "XGraph/CFontSelector.h"
#include "XGraph/CXGraph.h"
#include "XGraph/CXGraphDC.h"
#include "XGraph/CXGraphDataSerie.h"
#include "XGraph/GfxUtils.h"

#include "core/COleDateTime.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
constexpr double kSecondsPerDay = 86400.0;
// 1970-01-01 00:00:00 as a COleDateTime value.
constexpr double kEpoch = 25569.0;

// The time steps in seconds, from nothing to twenty years.
const double kTimeSteps[] = {0,        1,        2,        5,         10,        15,        20,
                             30,       60,       120,      300,       600,       900,       1800,
                             3600,     7200,     14400,    28800,     36000,     43200,     86400,
                             172800,   345600,   604800,   1209600,   2419200,   4838400,   7257600,
                             15724800, 31449600, 62899200, 157248000, 314496000, 628992000, 1572480000};

// Whole seconds from the epoch, counted downwards for times before it; a value a hair below a
// whole second (the double of a COleDateTime) counts as that second.
long long SecondsFromEpoch(double fDays)
{
    // The floor rounds towards earlier times on both sides of the epoch, where a plain cast would
    // round negative values up to zero. The 1e-4 is in seconds, so 59.99995 counts as 60.
    return static_cast<long long>(std::floor((fDays - kEpoch) * kSecondsPerDay + 1e-4));
}

// The time-grid alignment of one end: downwards to a multiple of the step from the epoch.
double AlignTimeDown(double fDays, long long nStep)
{
    const long long t = SecondsFromEpoch(fDays);
    // The second addition and modulo keep the remainder between 0 and nStep - 1 for times before
    // the epoch too. With t = -10 and a step of 60, -70 % 60 is -10, which becomes 50; q is then
    // -1 and the result lies 60 seconds before the epoch.
    const long long r = ((t - nStep) % nStep + nStep) % nStep;
    // A time on the grid is returned bit for bit, so aligning the same range again cannot make it
    // drift.
    if (r == 0)
        return fDays;
    const long long q = (t >= 0 ? t / nStep : -((-t + nStep - 1) / nStep)); // floor division
    return kEpoch + static_cast<double>(q * nStep) / kSecondsPerDay;
}
} // namespace

CXGraphAxis::CXGraphAxis() : CXGraphAxis(xAxis) {}

// Both ranges start inverted, the minimum at DBL_MAX and the maximum at -DBL_MAX, so the first
// value compared against them replaces both. Until then HasValidRange answers FALSE and scaling
// and mapping leave the axis alone.
CXGraphAxis::CXGraphAxis(EAxisKind kind)
    : m_fCurMin(DBL_MAX), m_fCurMax(-DBL_MAX), m_fMin(DBL_MAX), m_fMax(-DBL_MAX), m_AxisKind(kind),
      m_cLabel(" "), m_cDisplayFmt("%5.1f")
{
    CAutoFont::CreateChartFont(m_Font, "Arial", 13, FW_NORMAL);
    CAutoFont::CreateChartFont(m_TitleFont, "Arial", 14, FW_BOLD);
}

CXGraphAxis::CXGraphAxis(const CXGraphAxis& other) : CXGraphObject(other)
{
    *this = other;
}

// Fields are copied one by one, so a field added to the class reaches copies only when it gets a
// line here; the copy constructor relies on this operator as well.
CXGraphAxis& CXGraphAxis::operator=(const CXGraphAxis& other)
{
    if (this == &other)
        return *this;
    CXGraphObject::operator=(other);
    m_fCurMin = other.m_fCurMin;
    m_fCurMax = other.m_fCurMax;
    m_fMin = other.m_fMin;
    m_fMax = other.m_fMax;
    m_fStep = other.m_fStep;
    m_fEndSpace = other.m_fEndSpace;
    m_fMarkerSpace = other.m_fMarkerSpace;
    m_fRange = other.m_fRange;
    m_nTop = other.m_nTop;
    m_nLeft = other.m_nLeft;
    m_nPixelExtent = other.m_nPixelExtent;
    m_clChart = other.m_clChart;
    CAutoFont::CopyFont(m_Font, other.m_Font);
    CAutoFont::CopyFont(m_TitleFont, other.m_TitleFont);
    m_AxisKind = other.m_AxisKind;
    m_Placement = other.m_Placement;
    m_bShowMarker = other.m_bShowMarker;
    m_bDateTime = other.m_bDateTime;
    m_bShowGrid = other.m_bShowGrid;
    m_bAutoScale = other.m_bAutoScale;
    m_cLabel = other.m_cLabel;
    m_cDisplayFmt = other.m_cDisplayFmt;
    m_nArrowSize = other.m_nArrowSize;
    m_nMarkerSize = other.m_nMarkerSize;
    m_nTickSize = other.m_nTickSize;
    m_crGridColor = other.m_crGridColor;
    m_nGridStyle = other.m_nGridStyle;
    return *this;
}

void CXGraphAxis::SetFont(const LOGFONT* pLogFont)
{
    // The old font has to go first, since creating a font in an object that still holds one would
    // lose the old handle.
    m_Font.DeleteObject();
    m_Font.CreateFontIndirect(pLogFont);
}

void CXGraphAxis::SetTitleFont(const LOGFONT* pLogFont)
{
    m_TitleFont.DeleteObject();
    m_TitleFont.CreateFontIndirect(pLogFont);
}

// ---- Ranges -----------------------------------------------------------------------------------------

BOOL CXGraphAxis::SetCurrentRange(double fMin, double fMax)
{
    // An empty or reversed range is refused and the axis keeps its former ranges, format and step.
    if (fMin >= fMax)
        return FALSE;
    // Sets the data extent and the visible range together; SetRange moves only the visible one,
    // which is what lets Reset return to the extent.
    m_fCurMin = m_fMin = fMin;
    m_fCurMax = m_fMax = fMax;
    // The format rule must run before the step rule, because the step is measured from labels
    // written in the current format.
    ApplyFormatRule();
    ApplyStepRule();
    return TRUE;
}

BOOL CXGraphAxis::SetRange(double fMin, double fMax, double fStep)
{
    if (fMin >= fMax)
        return FALSE;
    m_fMin = fMin;
    m_fMax = fMax;
    ApplyFormatRule();
    // A step of 0 asks for one derived from the label size; another value is taken as it is.
    if (fStep != 0)
        m_fStep = fStep;
    else
        ApplyStepRule();
    return TRUE;
}

void CXGraphAxis::Reset()
{
    // Ends that AutoScale rounded outwards or SetRange moved fall back to the stored extent. The
    // step is a plain tenth of it, with no label measured, until another call sets a new one.
    m_fMin = m_fCurMin;
    m_fMax = m_fCurMax;
    m_fStep = (m_fCurMax - m_fCurMin) / 10;
}

void CXGraphAxis::GetRange(double* pfMin, double* pfMax, double* pfStep) const
{
    if (pfMin)
        *pfMin = m_fMin;
    if (pfMax)
        *pfMax = m_fMax;
    if (pfStep)
        *pfStep = m_fStep;
}

void CXGraphAxis::GetCurrentRange(double* pfMin, double* pfMax) const
{
    if (pfMin)
        *pfMin = m_fCurMin;
    if (pfMax)
        *pfMax = m_fCurMax;
}

BOOL CXGraphAxis::HasValidRange() const
{
    // The last test catches finite ends whose difference overflows, such as -1e308 and 1e308;
    // dividing by that width would give a scale of zero.
    return std::isfinite(m_fMin) && std::isfinite(m_fMax) && m_fMin < m_fMax &&
           std::isfinite(m_fMax - m_fMin);
}

void CXGraphAxis::ApplyFormatRule()
{
    // Beyond a million either way, fixed notation makes labels too wide, so 1234567 is shown as
    // 1.23e+06. Date axes are left out because their format string holds date codes, not a printf
    // conversion.
    if (!m_bDateTime && (std::fabs(m_fMin) > 1000000 || std::fabs(m_fMax) > 1000000))
        m_cDisplayFmt = "%5.2e";
}

void CXGraphAxis::ApplyStepRule()
{
    const double fRange = m_fMax - m_fMin;
    // Without a visible window there is no screen surface to measure labels on, so a tenth of the
    // range serves.
    if (!m_pGraph || !m_pGraph->GetSafeHwnd() || !m_pGraph->IsWindowVisible())
    {
        m_fStep = fRange / 10;
        return;
    }
    const CRect plot = PlotRect();
    const HWND hWnd = m_pGraph->GetSafeHwnd();
    CXGraphDC dc;
    dc.Attach(::GetDC(hWnd));
    int nAvailable;
    int nLabel;
    if (m_AxisKind == yAxis)
    {
        // The end and marker spaces are those the last AutoScale stored; this method does not
        // measure them again.
        nAvailable = plot.bottom - static_cast<int>(plot.top + m_fEndSpace + m_fMarkerSpace);
        nLabel = GetLabelHeight(&dc);
    }
    else
    {
        nAvailable = static_cast<int>(plot.right - m_fEndSpace - m_fMarkerSpace) - plot.left;
        nLabel = GetLabelWidth(&dc);
    }
    ::ReleaseDC(hWnd, dc.Detach());
    // The step is the stretch of values one label covers: a range of 100 over 400 pixels with
    // labels of 40 gives 10. A plot not yet laid out has no length to divide by and gets a tenth.
    m_fStep = nAvailable > 0 ? fRange / nAvailable * nLabel : fRange / 10;
}

// ---- Step computations ------------------------------------------------------------------------------

double CXGraphAxis::GetNiceStep(int nCount, double fMin, double fMax)
{
    // A result of 0 means that no step can be given; AutoScale then keeps the step and range it
    // has.
    if (nCount < 1 || !std::isfinite(fMax - fMin))
        return 0;
    double s = (fMax - fMin) / nCount;
    if (s <= 0)
        return 0;
    const double f = (s < 1 && static_cast<int>(s) == 0) ? 10 : 0.1;
    int e = 0;
    // Brings s to one digit before the point and counts the power of ten in e. A range of 100 for
    // 8 labels gives 12.5, which shrinks to 0.125 with e = 2 and is set back to 1.25 with e = 1;
    // rounded up to 2, the step is 20. Below 1 the loop multiplies instead: 0.125 becomes 1.25
    // with e = -1, a step of 0.2.
    if (s >= 1)
    {
        while (s >= 1)
        {
            s *= f;
            ++e;
        }
        s *= 10;
        --e;
    }
    else
    {
        while (s < 1)
        {
            s *= f;
            --e;
        }
    }
    // Rounds upwards only, so steps are never narrower than the room asked for each label.
    if (s <= 1)
        s = 1;
    else if (s <= 2)
        s = 2;
    else if (s <= 5)
        s = 5;
    else
        s = 10;
    const double fResult = static_cast<int>(s) * std::pow(10.0, e);
    // For extremely small ranges the power underflows to 0; a step of 0 would read as a failure to
    // the caller.
    return fResult == 0 ? 0.1 : fResult;
}

void CXGraphAxis::AlignRange(double& fMin, double& fMax, double fStep)
{
    // Written as a negation so that a NaN step is turned away too.
    if (!(fStep > 0))
        return;
    // A remainder within a billionth of a step of 0 or of the step is the rounding of a value on
    // the grid (0.30000000000000004 on a step of 0.1): it stays, or every paint would widen the
    // range by another step.
    const double fTolerance = fStep * 1e-9;
    const auto onGrid = [&](double r)
    { return std::fabs(r) <= fTolerance || fStep - std::fabs(r) <= fTolerance; };
    // fmod keeps the sign of its first argument. With a step of 5, a minimum of -3 gives a
    // remainder of -3 and moves to -5, and a minimum of 3 gives -2 and moves to 0.
    const double r1 = std::fmod(fMin - fStep, fStep);
    if (!onGrid(r1))
        fMin = fMin - (r1 + fStep);
    // The upper end moves outwards: 7 on a step of 5 leaves 2 and becomes 10.
    const double r2 = std::fmod(fMax + fStep, fStep);
    if (!onGrid(r2))
        fMax = fMax + fStep - r2;
}

double CXGraphAxis::GetNiceTimeStep(int nCount, double fMin, double fMax)
{
    double s = nCount < 1 ? 0 : (fMax - fMin) * kSecondsPerDay / nCount;
    const int nSteps = static_cast<int>(sizeof kTimeSteps / sizeof kTimeSteps[0]);
    for (int i = 1; i < nSteps; ++i)
    {
        // Takes the smallest table step that is not below the wanted one. One day for 10 labels
        // wants 8640 seconds and gets 14400, four hours. A value beyond the table's last entry
        // passes through unrounded.
        if (kTimeSteps[i - 1] < s && s <= kTimeSteps[i])
        {
            s = kTimeSteps[i];
            break;
        }
    }
    return s / kSecondsPerDay;
}

void CXGraphAxis::AlignTimeRange(double& fMin, double& fMax, double fStep)
{
    // The grid works in whole seconds, so a step that rounds to 0 leaves the range alone and also
    // keeps AlignTimeDown from dividing by zero.
    const long long nStep = std::llround(fStep * kSecondsPerDay);
    if (nStep <= 0 || !std::isfinite(fMin) || !std::isfinite(fMax))
        return;
    fMin = AlignTimeDown(fMin, nStep);
    fMax = AlignTimeDown(fMax, nStep);
    // A range shorter than its step would shrink to nothing, and an empty range is never scaled
    // again: it keeps one step.
    if (!(fMax > fMin))
        fMax = fMin + fStep;
}

void CXGraphAxis::AutoScale(CXGraphDC* pDC)
{
    // An axis without a usable range keeps its step, range and spaces.
    if (!HasValidRange())
        return;
    const CRect plot = PlotRect();
    int nCount;
    if (m_AxisKind == yAxis)
    {
        m_fEndSpace = 2 * m_nArrowSize;
        m_fMarkerSpace = DrawCurveMarkers(pDC, false);
        // Both spaces must be set before this line, since they shorten the stretch left for
        // labels.
        const int nAvailable = plot.bottom - static_cast<int>(plot.top + m_fEndSpace + m_fMarkerSpace);
        nCount = nAvailable / std::max(1, GetLabelHeight(pDC));
    }
    else
    {
        m_fEndSpace = 4 * m_nArrowSize;
        m_fMarkerSpace = DrawCurveMarkers(pDC, false);
        const int nAvailable = static_cast<int>(plot.right - m_fEndSpace - m_fMarkerSpace) - plot.left;
        nCount = nAvailable / std::max(1, GetLabelWidth(pDC));
    }
    // A plot smaller than its spaces gives a count of zero or less; one label is then assumed.
    nCount = std::max(nCount, 1);
    if (m_bDateTime)
    {
        const double s = GetNiceTimeStep(nCount, m_fMin, m_fMax);
        if (s > 0)
        {
            m_fStep = s;
            // Only the visible range is aligned; the data extent stays exact, so Reset can return
            // to it.
            AlignTimeRange(m_fMin, m_fMax, s);
        }
        return;
    }
    const double s = GetNiceStep(nCount, m_fMin, m_fMax);
    if (s > 0)
    {
        m_fStep = s;
        AlignRange(m_fMin, m_fMax, s);
    }
}

// ---- Pixels -----------------------------------------------------------------------------------------

CRect CXGraphAxis::PlotRect() const
{
    // An axis in a chart follows the chart's current plot rectangle, so its mapping is right only
    // after the layout has set that; a free-standing axis uses its own rectangle.
    return m_pGraph ? m_pGraph->GetInnerRect() : m_clChart;
}

CXGraphAxis::Mapping CXGraphAxis::GetMapping() const
{
    const CRect plot = PlotRect();
    Mapping mapping;
    mapping.bUp = m_AxisKind == yAxis;
    // Window pixels grow downwards, so a y axis counts from the bottom edge and an x axis from the
    // left.
    mapping.fOrigin = mapping.bUp ? plot.bottom : plot.left;
    mapping.fMin = m_fMin;
    const double fRange = m_fMax - m_fMin;
    mapping.bValid = HasValidRange() != FALSE;
    mapping.fScale = mapping.bValid ? m_nPixelExtent / fRange : 0;
    return mapping;
}

CPoint CXGraphAxis::GetPointForValue(const TDataPoint* pPoint) const
{
    const Mapping mapping = GetMapping();
    // Only this axis's coordinate is filled in and the other is 0; a full position takes one call
    // on an x axis and one on a y axis.
    if (m_AxisKind == yAxis)
        return CPoint(0, mapping.ToPixel(pPoint->fYVal));
    return CPoint(mapping.ToPixel(pPoint->fXVal), 0);
}

double CXGraphAxis::GetValueForPos(int nPos) const
{
    // Without this test a zero extent would lead to a division by zero below.
    if (!HasValidRange() || m_nPixelExtent == 0)
        return m_fMin;
    const CRect plot = PlotRect();
    // The reverse of the mapping: 200 pixels over 0 to 50 are 4 per unit, so a position 100 pixels
    // above the bottom is 25. Positions outside the plot give values outside the range.
    const double fPerPixel = m_nPixelExtent / (m_fMax - m_fMin);
    if (m_AxisKind == yAxis)
        return m_fMin + (plot.bottom - nPos) / fPerPixel;
    return m_fMin + (nPos - plot.left) / fPerPixel;
}

void CXGraphAxis::GetIndexByXVal(int* pIndex, double fX, int nCurve) const
{
    *pIndex = 0;
    if (!m_pGraph || nCurve < 0 || nCurve >= m_pGraph->GetCurveCount())
        return;
    CXGraphDataSerie* pCurve = m_pGraph->GetCurve(nCurve);
    const TDataPoint* pData = pCurve->GetData();
    const long nCount = pCurve->GetCount();
    // The guess divides by the first interval: a curve without one has no nearest point but 0.
    if (!pData || nCount < 2)
        return;
    // Points sharing the first x value give no interval to divide by, and the index stays 0.
    const double d = std::fabs(pData[1].fXVal - pData[0].fXVal);
    if (!(d > 0))
        return;
    // The guess assumes even spacing. It is clamped before the cast because converting a double
    // too large for a long is undefined; a NaN survives the clamp and starts the search at 0.
    const double fGuess = std::clamp((fX - pData[0].fXVal) / d, 0.0, static_cast<double>(nCount - 1));
    long i = std::isfinite(fGuess) ? static_cast<long>(fGuess) : 0;
    // The scan corrects the guess for uneven spacing and relies on ascending x values. Going down
    // it stops at the last point not beyond fX, going up at the first point beyond it or at the
    // end. With x values 0, 10, 20 and 30, looking for 14 starts at index 1 and ends at 2.
    if (pData[i].fXVal > fX)
    {
        while (i > 0 && pData[i].fXVal > fX)
            --i;
    }
    else
    {
        while (i < nCount - 1 && !(pData[i].fXVal > fX))
            ++i;
    }
    *pIndex = static_cast<int>(i);
}

// ---- Sizes ------------------------------------------------------------------------------------------

CString CXGraphAxis::FormatLabel(double fValue) const
{
    if (m_bDateTime)
        return COleDateTime(fValue).Format(m_cDisplayFmt);
    CString strText;
    // The format must hold a single conversion for a double, as nothing else is passed.
    strText.Format(m_cDisplayFmt, fValue);
    return strText;
}

CSize CXGraphAxis::LabelSize(CXGraphDC* pDC, double fValue)
{
    // Measures with whatever font is selected on the DC, so callers select the axis font first.
    return GetMultiLineTextExtent(pDC, FormatLabel(fValue));
}

int CXGraphAxis::GetLabelWidth(CXGraphDC* pDC)
{
    // The unset ends are about 1.8e308, which fixed notation would write with over 300 digits.
    if (!HasValidRange())
        return m_nTickSize;
    CFontSelector font(&m_Font, pDC, FALSE);
    const int nMin = LabelSize(pDC, m_fMin).cx;
    const int nMax = LabelSize(pDC, m_fMax).cx;
    // Only the two ends are measured; the wider one stands for the labels between them.
    return std::max(nMin, nMax) + m_nTickSize;
}

int CXGraphAxis::GetLabelHeight(CXGraphDC* pDC)
{
    CFontSelector font(&m_Font, pDC, FALSE);
    // An extent never set has no label of its own; the height of a line stands for it.
    const CSize size = std::isfinite(m_fCurMin) && m_fCurMin < m_fCurMax ? LabelSize(pDC, m_fCurMin)
                                                                         : GetMultiLineTextExtent(pDC, " ");
    return size.cy + m_nTickSize;
}

CSize CXGraphAxis::GetTitleSize(CXGraphDC* pDC)
{
    CFontSelector font(&m_TitleFont, pDC, FALSE);
    return GetMultiLineTextExtent(pDC, m_cLabel);
}
