// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: GradientProgressCtrl, the gradient progress bar (see GradientProgressCtrl.h).
#include "Dialogs/Controls/GradientProgressCtrl.h"

#include "ui/CBrush.h"
#include "ui/CDC.h"
#include "ui/CMemDC.h"
#include "ui/CPaintDC.h"
#include "ui/SystemMetrics.h"
#include "ui/WinGdi.h"

#include <algorithm>
#include <cstdlib>

BEGIN_MESSAGE_MAP(GradientProgressCtrl, CProgressCtrl)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

GradientProgressCtrl::GradientProgressCtrl()
    : m_clrStart(0x0000FF), m_clrEnd(0xFFFF00), m_clrBkGround(::GetSysColor(COLOR_BACKGROUND)),
      m_clrText(0xFFFFFF)
{
}

GradientProgressCtrl::~GradientProgressCtrl() = default;

void GradientProgressCtrl::SetRange(int nLower, int nUpper)
{
    m_nLower = nLower;
    m_nUpper = nUpper;
    m_nCurrentPosition = nLower;
    CProgressCtrl::SetRange32(nLower, nUpper);
}

void GradientProgressCtrl::SetPos(int nPos)
{
    m_nCurrentPosition = nPos;
    CProgressCtrl::SetPos(nPos);
}

CString GradientProgressCtrl::FormatPercent(int nPosition, int nUpper)
{
    CString text;
    text.Format("%.0f%%", nPosition * 100.0 / nUpper);
    return text;
}

BOOL GradientProgressCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void GradientProgressCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    if (m_nLower < m_nCurrentPosition && m_nCurrentPosition < m_nUpper)
    {
        const float fDone =
            static_cast<float>(static_cast<double>(m_nCurrentPosition) / m_nUpper * client.right);
        DrawGradient(&dc, client, static_cast<int>(fDone));
        if (m_bShowPercent)
        {
            const CString text = FormatPercent(m_nCurrentPosition, m_nUpper);
            const COLORREF oldColor = dc.SetTextColor(m_clrText);
            const int oldMode = dc.SetBkMode(TRANSPARENT);
            dc.DrawText(text, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            dc.SetBkMode(oldMode);
            dc.SetTextColor(oldColor);
        }
        return;
    }
    // At or past either end the bar shows empty.
    CBrush face(::GetSysColor(COLOR_BTNFACE));
    dc.FillRect(&client, &face);
}

void GradientProgressCtrl::DrawGradient(CDC* pDC, const CRect& client, int nDoneWidth)
{
    CMemDC memDC(pDC);
    const int r0 = GetRValue(m_clrStart);
    const int g0 = GetGValue(m_clrStart);
    const int b0 = GetBValue(m_clrStart);
    const int dR = GetRValue(m_clrEnd) - r0;
    const int dG = GetGValue(m_clrEnd) - g0;
    const int dB = GetBValue(m_clrEnd) - b0;
    const int nBands = std::max({std::abs(dR), std::abs(dG), std::abs(dB)});
    if (nBands == 0)
    {
        // One colour: the done part in it, the rest in the background colour.
        memDC.FillSolidRect(0, 0, nDoneWidth, client.bottom, m_clrStart);
        memDC.FillSolidRect(nDoneWidth, 0, client.right - nDoneWidth, client.bottom, m_clrBkGround);
        return;
    }
    const float fWidth = static_cast<float>(client.right) / nBands;
    const float fStepR = static_cast<float>(dR) / nBands;
    const float fStepG = static_cast<float>(dG) / nBands;
    const float fStepB = static_cast<float>(dB) / nBands;
    for (int i = 0; i < nBands; ++i)
    {
        CRect band(static_cast<int>(i * fWidth), 0, static_cast<int>(fWidth * (i + 1)), client.bottom + 1);
        const COLORREF colour =
            RGB(static_cast<int>(r0 + i * fStepR) & 0xFF, static_cast<int>(g0 + i * fStepG) & 0xFF,
                static_cast<int>(b0 + i * fStepB) & 0xFF);
        CBrush brush(colour);
        memDC.FillRect(&band, &brush);
        if (nDoneWidth < band.right)
        {
            CRect rest(band.right, 0, client.right, client.bottom);
            CBrush background(m_clrBkGround);
            memDC.FillRect(&rest, &background);
            break;
        }
    }
}
