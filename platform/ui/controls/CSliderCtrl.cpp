// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CSliderCtrl, messages to a trackbar (see CSliderCtrl.h).
#include "ui/CSliderCtrl.h"

IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)

namespace
{
LRESULT send(const CSliderCtrl* pCtrl, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return ::SendMessage(pCtrl->GetSafeHwnd(), message, wParam, lParam);
}
} // namespace

CSliderCtrl::CSliderCtrl() = default;

BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(TRACKBAR_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}

int CSliderCtrl::GetPos() const
{
    return static_cast<int>(send(this, TBM_GETPOS));
}

void CSliderCtrl::SetPos(int nPos)
{
    send(this, TBM_SETPOS, TRUE, nPos);
}

void CSliderCtrl::GetRange(int& nMin, int& nMax) const
{
    nMin = GetRangeMin();
    nMax = GetRangeMax();
}

int CSliderCtrl::GetRangeMin() const
{
    return static_cast<int>(send(this, TBM_GETRANGEMIN));
}

int CSliderCtrl::GetRangeMax() const
{
    return static_cast<int>(send(this, TBM_GETRANGEMAX));
}

void CSliderCtrl::SetRange(int nMin, int nMax, BOOL bRedraw)
{
    SetRangeMin(nMin, FALSE);
    SetRangeMax(nMax, bRedraw);
}

void CSliderCtrl::SetRangeMin(int nMin, BOOL bRedraw)
{
    send(this, TBM_SETRANGEMIN, bRedraw, nMin);
}

void CSliderCtrl::SetRangeMax(int nMax, BOOL bRedraw)
{
    send(this, TBM_SETRANGEMAX, bRedraw, nMax);
}

int CSliderCtrl::SetPageSize(int nSize)
{
    return static_cast<int>(send(this, TBM_SETPAGESIZE, 0, nSize));
}

int CSliderCtrl::GetPageSize() const
{
    return static_cast<int>(send(this, TBM_GETPAGESIZE));
}

int CSliderCtrl::SetLineSize(int nSize)
{
    return static_cast<int>(send(this, TBM_SETLINESIZE, 0, nSize));
}

int CSliderCtrl::GetLineSize() const
{
    return static_cast<int>(send(this, TBM_GETLINESIZE));
}

void CSliderCtrl::SetTicFreq(int nFreq)
{
    send(this, TBM_SETTICFREQ, static_cast<WPARAM>(nFreq));
}

BOOL CSliderCtrl::SetTic(int nTic)
{
    return static_cast<BOOL>(send(this, TBM_SETTIC, 0, nTic));
}

int CSliderCtrl::GetTic(int nTic) const
{
    return static_cast<int>(send(this, TBM_GETTIC, static_cast<WPARAM>(nTic)));
}

void CSliderCtrl::ClearTics(BOOL bRedraw)
{
    send(this, TBM_CLEARTICS, bRedraw);
}

UINT CSliderCtrl::GetNumTics() const
{
    return static_cast<UINT>(send(this, TBM_GETNUMTICS));
}

void CSliderCtrl::SetSelection(int nMin, int nMax)
{
    send(this, TBM_SETSELSTART, FALSE, nMin);
    send(this, TBM_SETSELEND, TRUE, nMax);
}

void CSliderCtrl::GetSelection(int& nMin, int& nMax) const
{
    nMin = static_cast<int>(send(this, TBM_GETSELSTART));
    nMax = static_cast<int>(send(this, TBM_GETSELEND));
}

void CSliderCtrl::ClearSel(BOOL bRedraw)
{
    send(this, TBM_CLEARSEL, bRedraw);
}
