// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CPolynomial, the least-squares polynomial of an XGraph curve's polynomial trend:
// up to 21 coefficients (powers 0 to 20) fitted to (x, y) points through the normal equations,
// solved by Gauss-Jordan elimination with partial pivoting.
#pragma once

#include "XGraph/TDataPoint.h"

#include "core/WinTypes.h"

class CPolynomial
{
public:
    static constexpr int kMaxCoefficients = 21;

    // Fits nOrder coefficients (1 to 21) to the points; FALSE when the normal equations are
    // singular (for instance fewer distinct x values than coefficients) or the arguments are out
    // of range, and the coefficients are then not to be used.
    BOOL Fit(long nCount, int nOrder, const TDataPoint* pPoints);
    // Sum over k of c_k x^k.
    double Evaluate(double x) const;
    int GetCoefficientCount() const { return m_nCount; }
    double GetCoefficient(int k) const { return k >= 0 && k < m_nCount ? m_fCoefficients[k] : 0; }

private:
    int m_nCount = 0;
    double m_fCoefficients[kMaxCoefficients] = {};
};
