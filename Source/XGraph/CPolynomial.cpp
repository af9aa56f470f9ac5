// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CPolynomial (see CPolynomial.h).
#include "XGraph/CPolynomial.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

// Fits a least-squares polynomial and evaluates it. Fit sums the normal equations over the points,
// reduces them until b holds the solution, and stores that for Evaluate. nOrder counts
// coefficients, so a straight line needs 2.
BOOL CPolynomial::Fit(long nCount, int nOrder, const TDataPoint* pPoints)
{
    if (nOrder < 1 || nOrder > kMaxCoefficients || nCount < 1 || !pPoints)
        return FALSE;
    // Set before the solve, so after a later FALSE the count may not match the stored
    // coefficients.
    m_nCount = nOrder;
    const int n = nOrder;
    // A = V^T V and b = V^T y of the design matrix V[j][k] = x_j^k.
    std::vector<double> a(static_cast<size_t>(n) * n, 0.0);
    std::vector<double> b(n, 0.0);
    std::vector<double> row(n);
    for (long j = 0; j < nCount; ++j)
    {
        // Each power comes from the one before: x = 2 with n = 3 gives 1, 2, 4.
        row[0] = 1;
        for (int k = 1; k < n; ++k)
            row[k] = pPoints[j].fXVal * row[k - 1];
        for (int r = 0; r < n; ++r)
        {
            for (int c = 0; c < n; ++c)
                a[r * n + c] += row[r] * row[c];
            b[r] += row[r] * pPoints[j].fYVal;
        }
    }
    double fLargest = 0;
    for (double v : a)
        fLargest = std::max(fLargest, std::fabs(v));
    // A pivot this small against the matrix's entries is a zero that rounding left over.
    const double fNothing = fLargest * 1e-12;
    // Points (0,1) and (1,3) with n = 2 give A = [2 1; 1 1] and b = [4 3], which reduce to b = [1
    // 2], that is 1 + 2x.
    for (int i = 0; i < n; ++i)
    {
        int nPivot = i;
        for (int r = i + 1; r < n; ++r)
            if (std::fabs(a[r * n + i]) > std::fabs(a[nPivot * n + i]))
                nPivot = r;
        const double fPivot = a[nPivot * n + i];
        // The negated test also refuses a NaN pivot.
        if (!(std::fabs(fPivot) > fNothing))
            return FALSE;
        if (nPivot != i)
        {
            for (int c = i; c < n; ++c)
                std::swap(a[i * n + c], a[nPivot * n + c]);
            std::swap(b[i], b[nPivot]);
        }
        for (int c = i; c < n; ++c)
            a[i * n + c] /= fPivot;
        b[i] /= fPivot;
        // Rows above the pivot are cleared too, so no back substitution is needed.
        for (int r = 0; r < n; ++r)
        {
            if (r == i)
                continue;
            // Kept in a local because the loop's first step overwrites this entry.
            const double f = a[r * n + i];
            for (int c = i; c < n; ++c)
                a[r * n + c] -= f * a[i * n + c];
            b[r] -= f * b[i];
        }
    }
    for (int k = 0; k < n; ++k)
        m_fCoefficients[k] = b[k];
    return TRUE;
}

double CPolynomial::Evaluate(double x) const
{
    // Coefficients 1, 2, 3 at x = 2 give 1 + 4 + 12 = 17; before any fit the sum is 0.
    double fSum = 0;
    double fPower = 1;
    for (int k = 0; k < m_nCount; ++k)
    {
        fSum += m_fCoefficients[k] * fPower;
        fPower *= x;
    }
    return fSum;
}
