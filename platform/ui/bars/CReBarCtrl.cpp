// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CReBarCtrl — the RB_ messages of the rebar control (see CReBarCtrl.h).
#include "ui/CReBarCtrl.h"

IMPLEMENT_DYNAMIC(CReBarCtrl, CWnd)

namespace
{
LRESULT send(const CReBarCtrl* pCtrl, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return ::SendMessage(pCtrl->GetSafeHwnd(), message, wParam, lParam);
}
} // namespace

CReBarCtrl::CReBarCtrl() = default;

UINT CReBarCtrl::GetBandCount() const
{
    return static_cast<UINT>(send(this, RB_GETBANDCOUNT));
}

BOOL CReBarCtrl::GetBandInfo(UINT uBand, REBARBANDINFO* prbbi) const
{
    return static_cast<BOOL>(send(this, RB_GETBANDINFO, uBand, reinterpret_cast<LPARAM>(prbbi)));
}

BOOL CReBarCtrl::SetBandInfo(UINT uBand, REBARBANDINFO* prbbi)
{
    return static_cast<BOOL>(send(this, RB_SETBANDINFO, uBand, reinterpret_cast<LPARAM>(prbbi)));
}

BOOL CReBarCtrl::InsertBand(UINT uIndex, REBARBANDINFO* prbbi)
{
    return static_cast<BOOL>(send(this, RB_INSERTBAND, uIndex, reinterpret_cast<LPARAM>(prbbi)));
}

BOOL CReBarCtrl::DeleteBand(UINT uBand)
{
    return static_cast<BOOL>(send(this, RB_DELETEBAND, uBand));
}

BOOL CReBarCtrl::GetRect(UINT uBand, LPRECT prc) const
{
    return static_cast<BOOL>(send(this, RB_GETRECT, uBand, reinterpret_cast<LPARAM>(prc)));
}

UINT CReBarCtrl::GetRowCount() const
{
    return static_cast<UINT>(send(this, RB_GETROWCOUNT));
}

UINT CReBarCtrl::GetRowHeight(UINT uRow) const
{
    return static_cast<UINT>(send(this, RB_GETROWHEIGHT, uRow));
}

UINT CReBarCtrl::GetBarHeight() const
{
    return static_cast<UINT>(send(this, RB_GETBARHEIGHT));
}

int CReBarCtrl::IDToIndex(UINT uBandID) const
{
    return static_cast<int>(send(this, RB_IDTOINDEX, uBandID));
}

BOOL CReBarCtrl::ShowBand(UINT uBand, BOOL fShow)
{
    return static_cast<BOOL>(send(this, RB_SHOWBAND, uBand, fShow));
}

void CReBarCtrl::MinimizeBand(UINT uBand)
{
    send(this, RB_MINIMIZEBAND, uBand);
}

void CReBarCtrl::MaximizeBand(UINT uBand)
{
    send(this, RB_MAXIMIZEBAND, uBand);
}
