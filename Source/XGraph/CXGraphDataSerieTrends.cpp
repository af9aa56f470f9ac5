// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CXGraphDataSerie, part two: the linear, cubic and polynomial trends and the
// five moving averages, each a new point array made with malloc.
#include "XGraph/CXGraphDataSerie.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace
{
// The block comes back uninitialised, so a caller has to write both x and y of a point before
// handing it out.
TDataPoint* Allocate(long nCount)
{
    return static_cast<TDataPoint*>(std::malloc(sizeof(TDataPoint) * static_cast<size_t>(nCount)));
}
} // namespace

// The y values of the extra points stay unset here: LinearTrend and CubicTrend write y at every
// position afterwards. Both check for two points first, because the interval below reads points 0
// and 1.
TDataPoint* CXGraphDataSerie::CopyExtended(int nExtra) const
{
    // A negative nExtra counts as 0, so the block is never smaller than the m_nCount points copied
    // into it.
    const long nTotal = m_nCount + std::max(nExtra, 0);
    TDataPoint* pResult = Allocate(nTotal);
    if (!pResult)
        return nullptr;
    std::memcpy(pResult, m_pData, sizeof(TDataPoint) * static_cast<size_t>(m_nCount));
    const double fInterval = m_pData[1].fXVal - m_pData[0].fXVal;
    // With x values 10, 12, 20 and nExtra 2 the new x values are 22 and 24: the first gap of 2 is
    // used, not the last one of 8.
    for (long j = m_nCount; j < nTotal; ++j)
        pResult[j].fXVal = pResult[j - 1].fXVal + fInterval;
    return pResult;
}

TDataPoint* CXGraphDataSerie::LinearTrend(int nExtra)
{
    // The trend needs the first interval of the curve: two points with different x.
    if (!m_pData || m_nCount < 2 || m_pData[1].fXVal == m_pData[0].fXVal)
        return nullptr;
    double fT = 0, fTT = 0, fY = 0, fTY = 0;
    for (long i = 0; i < m_nCount; ++i)
    {
        // The fit runs over the position, not over x, so uneven x spacing has no influence on the
        // slope.
        const double t = static_cast<double>(i + 1);
        fT += t;
        fTT += t * t;
        fY += m_pData[i].fYVal;
        fTY += t * m_pData[i].fYVal;
    }
    const double n = static_cast<double>(m_nCount);
    // For y = 3, 5, 7 the sums are fT 6, fTT 14, fY 15 and fTY 34, so the slope is (102 - 90) /
    // (42 - 36) = 2 and the offset (15 - 12) / 3 = 1; position 4 then gets 9. Two or more distinct
    // positions keep the divisor above zero.
    const double fSlope = (n * fTY - fT * fY) / (n * fTT - fT * fT);
    const double fOffset = (fY - fT * fSlope) / n;
    TDataPoint* pResult = CopyExtended(nExtra);
    if (!pResult)
        return nullptr;
    for (long j = 0; j < m_nCount + std::max(nExtra, 0); ++j)
        pResult[j].fYVal = static_cast<double>(j + 1) * fSlope + fOffset;
    return pResult;
}

TDataPoint* CXGraphDataSerie::CubicTrend(int nExtra)
{
    if (!m_pData || m_nCount < 2 || m_pData[1].fXVal == m_pData[0].fXVal)
        return nullptr;
    double fT3Y = 0, fT6 = 0;
    for (long i = 0; i < m_nCount; ++i)
    {
        const double t3 = std::pow(static_cast<double>(i + 1), 3);
        fT3Y += t3 * m_pData[i].fYVal;
        fT6 += t3 * t3;
    }
    // Least squares with a single coefficient. For y = 2, 16 the sums are 2 + 128 = 130 and 1 + 64
    // = 65, so a is 2 and position 3 gets 54.
    const double a = fT3Y / fT6;
    TDataPoint* pResult = CopyExtended(nExtra);
    if (!pResult)
        return nullptr;
    for (long j = 0; j < m_nCount + std::max(nExtra, 0); ++j)
        pResult[j].fYVal = std::pow(static_cast<double>(j + 1), 3) * a;
    return pResult;
}

TDataPoint* CXGraphDataSerie::PolynomialTrend(int nOrder, int nExtra)
{
    // Fit leaves its result in m_Polynomial, which Evaluate reads below and GetPolynomial hands
    // out later, so a new call replaces the earlier fit.
    if (!m_pData || m_nCount < 1 || !m_Polynomial.Fit(m_nCount, nOrder, m_pData))
        return nullptr;
    const long nTotal = m_nCount + std::max(nExtra, 0);
    TDataPoint* pResult = Allocate(nTotal);
    if (!pResult)
        return nullptr;
    std::memcpy(pResult, m_pData, sizeof(TDataPoint) * static_cast<size_t>(m_nCount));
    for (long j = m_nCount; j < nTotal; ++j)
    {
        // Unlike CopyExtended this repeats the last gap: 10, 12, 20 continues with 28 and 36. A
        // curve of one point has no gap, so its extra points repeat the same x.
        const double fInterval = j >= 2 ? pResult[j - 1].fXVal - pResult[j - 2].fXVal : 0;
        pResult[j].fXVal = pResult[j - 1].fXVal + fInterval;
    }
    for (long j = 0; j < nTotal; ++j)
        pResult[j].fYVal = m_Polynomial.Evaluate(pResult[j].fXVal);
    return pResult;
}

// Shared loop of the five averages. The callback gets the position i, the number of points n to
// use and the results so far. With nWindow 3, n is 1, 2, 3, 3 and so on, so i - n + 1 is at least
// 1 and a window never reaches back to point 0.
template <class Average> TDataPoint* CXGraphDataSerie::MovingAverage(int nWindow, Average average)
{
    if (!m_pData || m_nCount < 1 || nWindow < 1)
        return nullptr;
    TDataPoint* pResult = Allocate(m_nCount);
    if (!pResult)
        return nullptr;
    std::memcpy(pResult, m_pData, sizeof(TDataPoint) * static_cast<size_t>(m_nCount));
    // Ascending order matters: the exponential average reads pResult[i - 1], which must be
    // finished by then.
    for (long i = 1; i < m_nCount; ++i)
        pResult[i].fYVal = average(i, std::min<long>(i, nWindow), pResult);
    return pResult;
}

TDataPoint* CXGraphDataSerie::SimpleMovingAverage(int nWindow)
{
    return MovingAverage(nWindow,
                         [this](long i, long n, const TDataPoint*)
                         {
                             double fSum = 0;
                             // With y = 9, 2, 4, 6 and a window of 2 the result is 9, 2, 3, 5.
                             for (long k = 0; k < n; ++k)
                                 fSum += m_pData[i - k].fYVal;
                             return fSum / static_cast<double>(n);
                         });
}

TDataPoint* CXGraphDataSerie::ExponentialMovingAverage(int nWindow)
{
    // The window sets just the smoothing factor; the callback ignores n. A window of 3 gives a =
    // 0.5, and y = 4, 8, 2 becomes 4, 6, 4. Point 0 seeds the chain, so here it does influence the
    // later values.
    const double a = 2.0 / (nWindow + 1);
    return MovingAverage(nWindow, [this, a](long i, long, const TDataPoint* pResult)
                         { return a * m_pData[i].fYVal + (1 - a) * pResult[i - 1].fYVal; });
}

TDataPoint* CXGraphDataSerie::LinearWeightedMovingAverage(int nWindow)
{
    return MovingAverage(nWindow,
                         [this](long i, long n, const TDataPoint*)
                         {
                             double fSum = 0;
                             // The newest point weighs n and the oldest 1; for n = 3 the weights
                             // 3, 2, 1 are divided by 6.
                             for (long k = 0; k < n; ++k)
                                 fSum += static_cast<double>(n - k) * m_pData[i - k].fYVal;
                             return fSum / (static_cast<double>(n) * (n + 1) / 2);
                         });
}

TDataPoint* CXGraphDataSerie::TriangularMovingAverage(int nWindow)
{
    return MovingAverage(nWindow,
                         [this](long i, long n, const TDataPoint*)
                         {
                             const double fHalf = (n + 1) / 2.0;
                             double fSum = 0, fWeights = 0;
                             for (long k = 1; k <= n; ++k)
                             {
                                 // The weight peaks in the middle of the window: n = 3 gives 1.5,
                                 // 3, 1.5. The distance from fHalf stays below fHalf, so each
                                 // weight is positive and the sum is not zero.
                                 const double wt = n * (1 - std::fabs((k - fHalf) / fHalf));
                                 fSum += wt * m_pData[i - k + 1].fYVal;
                                 fWeights += wt;
                             }
                             return fSum / fWeights;
                         });
}

TDataPoint* CXGraphDataSerie::SineWeightedMovingAverage(int nWindow)
{
    // The angle step comes from the full window, not from the shorter n of the first positions. A
    // window of 3 gives weights of about 0.71, 1, 0.71 once it is full, but the single point at
    // position 1 has 0.71, which the division cancels.
    const double b = 3.14159265358979 / (nWindow + 1);
    return MovingAverage(nWindow,
                         [this, b](long i, long n, const TDataPoint*)
                         {
                             double fSum = 0, fWeights = 0;
                             for (long j = 0; j < n; ++j)
                                 fSum += std::sin(b * static_cast<double>(n - j)) * m_pData[i - j].fYVal;
                             // These are the same weights as above, added from the other end; the
                             // angles stay between 0 and pi, so the sum is positive.
                             for (long k = 1; k <= n; ++k)
                                 fWeights += std::sin(b * static_cast<double>(k));
                             return fSum / fWeights;
                         });
}
