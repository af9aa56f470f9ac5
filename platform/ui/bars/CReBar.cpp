// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CReBar — bands, their layout in rows and the RB_ messages (see CReBar.h).
#include "ui/CReBar.h"

#include "core/Diagnostics.h"
#include "ui/CBitmap.h"
#include "ui/CDC.h"
#include "ui/CFrameWnd.h"
#include "ui/SystemMetrics.h"

#include <algorithm>
#include <cstring>

// Acts as the rebar control itself: it keeps the bands, lays them out in rows, paints their
// headers and answers the RB_ messages. AddBar sends an insert message to its own window,
// WindowProc passes it to OnReBarMessage, and that changes m_bands and asks the parent frame for a
// new layout. The frame's layout comes back through OnSizeParentLayout to LayoutBands, which fills
// m_rects and m_rowHeights and moves the children. DoPaint and the rectangle and row queries read
// those results, so they show the last layout and not necessarily the current bands.
IMPLEMENT_DYNAMIC(CReBar, CControlBar)

BEGIN_MESSAGE_MAP(CReBar, CControlBar)
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace
{
constexpr int kGripper = 10;   // a band's gripper with its gap
constexpr int kBandBorder = 2; // between bands and rows (RBS_BANDBORDERS)
} // namespace

CReBar::CReBar()
{
    SetBorders(0, 0, 0, 0);
}

CReBar::~CReBar() = default;

BOOL CReBar::Create(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, UINT nID)
{
    SOFT_ASSERT(pParentWnd, return FALSE);
    m_dwStyle = dwStyle & CBRS_ALL;
    // Only the low 16 bits, where control-specific styles live, are kept. LayoutBands and DoPaint
    // test RBS_BANDBORDERS in this copy.
    m_dwCtrlStyle = dwCtrlStyle & 0xFFFF;
    const DWORD dwWindowStyle = (dwStyle & ~CBRS_ALL) | m_dwCtrlStyle | WS_CHILD;
    return CWnd::Create(nullptr, nullptr, dwWindowStyle, CRect(0, 0, 0, 0), pParentWnd, nID);
}

CReBarCtrl& CReBar::GetReBarCtrl() const
{
    // The rebar window is the control; CReBarCtrl adds no data, only the RB_ messages.
    return ControlAlias(m_reBarCtrl);
}

BOOL CReBar::AddBar(CWnd* pBar, LPCTSTR pszText, CBitmap* pbmp, DWORD dwStyle)
{
    SOFT_ASSERT(pBar && pBar->m_hWnd, return FALSE);
    REBARBANDINFO info{};
    info.cbSize = sizeof info;
    // The background is named in the mask only if there is a bitmap, so otherwise the band keeps
    // its initial value for it.
    info.fMask = RBBIM_STYLE | RBBIM_CHILD | RBBIM_TEXT | RBBIM_ID | (pbmp ? RBBIM_BACKGROUND : 0);
    info.fStyle = dwStyle;
    info.hwndChild = pBar->m_hWnd;
    // The cast only satisfies the structure's type: SetBand copies the text into the band and does
    // not write through the pointer.
    info.lpText = const_cast<LPTSTR>(pszText ? pszText : "");
    info.wID = static_cast<UINT>(pBar->GetDlgCtrlID());
    info.hbmBack = pbmp ? static_cast<HBITMAP>(pbmp->GetSafeHandle()) : nullptr;
    // An index of -1 becomes a huge unsigned number, which the insert handler treats as past the
    // end, so the band is appended.
    return GetReBarCtrl().InsertBand(static_cast<UINT>(-1), &info);
}

BOOL CReBar::AddBar(CWnd* pBar, COLORREF clrFore, COLORREF clrBack, LPCTSTR pszText, DWORD dwStyle)
{
    SOFT_ASSERT(pBar && pBar->m_hWnd, return FALSE);
    REBARBANDINFO info{};
    info.cbSize = sizeof info;
    info.fMask = RBBIM_STYLE | RBBIM_CHILD | RBBIM_TEXT | RBBIM_ID | RBBIM_COLORS;
    info.fStyle = dwStyle;
    info.hwndChild = pBar->m_hWnd;
    info.lpText = const_cast<LPTSTR>(pszText ? pszText : "");
    info.wID = static_cast<UINT>(pBar->GetDlgCtrlID());
    // Passing CLR_DEFAULT for either colour makes DoPaint use the system look for that part.
    info.clrFore = clrFore;
    info.clrBack = clrBack;
    return GetReBarCtrl().InsertBand(static_cast<UINT>(-1), &info);
}

// ---- Layout --------------------------------------------------------------------------------------

CSize CReBar::ChildSize(const Band& band) const
{
    // The larger of the band's minimum and the bar's own fixed size wins in each direction: a
    // minimum height of 22 with a bar 26 high gives 26. A child that is no CControlBar counts with
    // the minimum alone.
    CSize size(static_cast<int>(band.cxMinChild), static_cast<int>(band.cyMinChild));
    if (auto* pBar = dynamic_cast<CControlBar*>(CWnd::FromHandlePermanent(band.hwndChild)))
    {
        const CSize sizeBar = pBar->CalcFixedLayout(FALSE, TRUE);
        size.cx = std::max<int>(size.cx, sizeBar.cx);
        size.cy = std::max<int>(size.cy, sizeBar.cy);
    }
    return size;
}

// This is also the offset at which the child starts. With a gripper and a text 40 wide it is 10 +
// 40 + 4 = 54.
int CReBar::HeaderWidth(const Band& band) const
{
    int cx = (band.fStyle & RBBS_NOGRIPPER) ? 2 : kGripper;
    if (!band.strText.IsEmpty())
        cx += static_cast<int>(BarTextExtent(band.strText).cx) + 4;
    return cx;
}

// The child's own WS_VISIBLE bit is read, which does not depend on whether the rebar or the frame
// is on the screen yet.
bool CReBar::IsBandShown(const Band& band) const
{
    if (band.fStyle & RBBS_HIDDEN)
        return false;
    // A band whose child was hidden (ShowControlBar) takes no room.
    return !band.hwndChild || (::GetWindowLong(band.hwndChild, GWL_STYLE) & WS_VISIBLE);
}

// Returns the total height of the rows. A new row starts only at RBBS_BREAK; bands do not wrap
// when the width runs out. At width 600 with borders, bands of 200 by 26 and 150 by 22 occupy 0 to
// 200 and 202 to 600, and the result is 26. If the second one has a break, it starts at y 28 and
// the result is 50.
int CReBar::LayoutBands(int cxWidth, BOOL bMove)
{
    const int nBorder = (m_dwCtrlStyle & RBS_BANDBORDERS) ? kBandBorder : 0;
    // One rectangle per band, in the same order. Hidden bands keep an empty one, which the loops
    // here and DoPaint take as the sign to skip them.
    m_rects.assign(m_bands.size(), CRect(0, 0, 0, 0));
    m_rowHeights.clear();
    int y = 0;
    size_t nRowStart = 0;
    int x = 0;
    int cyRow = 0;
    // Finishes the row made of the bands from nRowStart up to, but not including, nEnd, then
    // resets the row variables for the next one. A row with no height adds neither a row height
    // nor a border.
    auto endRow = [&](size_t nEnd)
    {
        // The last band of the row reaches to the right edge.
        for (size_t j = nEnd; j-- > nRowStart;)
        {
            if (!m_rects[j].IsRectEmpty())
            {
                m_rects[j].right = std::max<int>(m_rects[j].right, cxWidth);
                break;
            }
        }
        // Lower bands are raised to the height of the tallest one, which is known only now that
        // the row is complete.
        for (size_t j = nRowStart; j < nEnd; ++j)
        {
            if (!m_rects[j].IsRectEmpty())
                m_rects[j].bottom = m_rects[j].top + cyRow;
        }
        if (cyRow > 0)
        {
            m_rowHeights.push_back(cyRow);
            y += cyRow + nBorder;
        }
        nRowStart = nEnd;
        x = 0;
        cyRow = 0;
    };
    for (size_t i = 0; i < m_bands.size(); ++i)
    {
        const Band& band = m_bands[i];
        if (!IsBandShown(band))
            continue;
        const CSize sizeChild = ChildSize(band);
        const int cxBand = std::max<int>(HeaderWidth(band) + sizeChild.cx, static_cast<int>(band.cx));
        // A break on the band that opens a row is ignored, so no empty row arises. A hidden band
        // was skipped above, and its break with it.
        if (x > 0 && (band.fStyle & RBBS_BREAK))
            endRow(i);
        // The height of at least 1 keeps a band with a flat child from looking empty to endRow,
        // which sets the final height.
        m_rects[i] = CRect(x, y, x + cxBand, y + std::max<int>(sizeChild.cy, 1));
        x += cxBand + nBorder;
        cyRow = std::max<int>(cyRow, sizeChild.cy);
    }
    endRow(m_bands.size());
    if (bMove)
    {
        for (size_t i = 0; i < m_bands.size(); ++i)
        {
            const Band& band = m_bands[i];
            if (!band.hwndChild || m_rects[i].IsRectEmpty())
                continue;
            // The child gets what the header leaves of the band, over the full height of the row.
            CRect rectChild(m_rects[i]);
            rectChild.left += HeaderWidth(band);
            ::MoveWindow(band.hwndChild, rectChild.left, rectChild.top, rectChild.Width(), rectChild.Height(),
                         TRUE);
        }
        // The headers are painted by the rebar itself and may have moved along with the children.
        Invalidate();
    }
    // A border was added after every row, and the one below the last row is taken off again.
    return m_rowHeights.empty() ? 0 : y - nBorder;
}

CSize CReBar::CalcFixedLayout(BOOL bStretch, BOOL)
{
    CRect rectClient(0, 0, 0, 0);
    if (m_hWnd)
        GetClientRect(&rectClient);
    // Although it only measures, this call replaces m_rects and m_rowHeights with values for the
    // present client width. The width is at least 1, also before the window exists.
    const int cy = LayoutBands(std::max<int>(rectClient.Width(), 1), FALSE);
    return CSize(bStretch ? 32767 : rectClient.Width(), cy);
}

void CReBar::OnSizeParentLayout(AFX_SIZEPARENTPARAMS* pLayout)
{
    if (!(GetStyle() & WS_VISIBLE))
        return;
    CRect rect(pLayout->rect);
    // Measures at the width on offer and limits the height to the room left. In an area 800 wide
    // and 600 high, rows of 28 in total take y 0 to 28, or 572 to 600 at the bottom.
    const int cy = std::min<int>(LayoutBands(rect.Width(), FALSE), std::max<int>(rect.Height(), 0));
    if (m_dwStyle & CBRS_ALIGN_BOTTOM)
    {
        rect.top = rect.bottom - cy;
        pLayout->rect.bottom -= cy;
    }
    else
    {
        rect.bottom = rect.top + cy;
        pLayout->rect.top += cy;
    }
    pLayout->sizeTotal.cy += cy;
    pLayout->sizeTotal.cx = std::max<LONG>(pLayout->sizeTotal.cx, rect.Width());
    // Without hDWP the frame is only measuring, so the area has shrunk but no window moves.
    if (pLayout->hDWP)
    {
        MoveWindow(&rect, TRUE);
        LayoutBands(rect.Width(), TRUE); // the children follow also when the rebar kept its size
    }
}

void CReBar::OnSize(UINT nType, int cx, int cy)
{
    CControlBar::OnSize(nType, cx, cy);
    // Uses the new client width, so the last band of each row again reaches the right edge.
    LayoutBands(cx, TRUE);
}

void CReBar::OnUpdateCmdUI(CFrameWnd*, BOOL)
{
    // The bars in the bands update themselves (they are the frame's descendants).
}

void CReBar::DoPaint(CDC* pDC)
{
    CControlBar::DoPaint(pDC);
    const COLORREF clrShadow = ::GetSysColor(COLOR_BTNSHADOW);
    const COLORREF clrHilite = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    pDC->SelectStockObject(DEFAULT_GUI_FONT);
    pDC->SetBkMode(TRANSPARENT);
    // Both limits are needed: a band may have been added or removed since the last layout, and
    // then the two vectors differ in length.
    for (size_t i = 0; i < m_bands.size() && i < m_rects.size(); ++i)
    {
        const CRect& rect = m_rects[i];
        if (rect.IsRectEmpty())
            continue;
        const Band& band = m_bands[i];
        if (band.clrBack != CLR_DEFAULT)
            pDC->FillSolidRect(&rect, band.clrBack);
        if (!(band.fStyle & RBBS_NOGRIPPER))
            pDC->Draw3dRect(rect.left + 2, rect.top + 2, 3, rect.Height() - 4, clrHilite, clrShadow);
        if (!band.strText.IsEmpty())
        {
            // The right end is where the child begins, so the text is confined to the header.
            CRect rectText(rect.left + kGripper, rect.top, rect.left + HeaderWidth(band), rect.bottom);
            pDC->SetTextColor(band.clrFore != CLR_DEFAULT ? band.clrFore : ::GetSysColor(COLOR_BTNTEXT));
            pDC->DrawText(band.strText, &rectText, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        }
        if (m_dwCtrlStyle & RBS_BANDBORDERS)
            pDC->Draw3dRect(rect.right, rect.top, 2, rect.Height(), clrShadow, clrHilite);
    }
}

// ---- RB_ messages --------------------------------------------------------------------------------

BOOL CReBar::SetBand(Band& band, const REBARBANDINFO& info)
{
    // Only the fields named in fMask are taken over, and the rest of the band stays as it was. The
    // child is handled last, as it is the one field that can be refused; RB_INSERTBAND fills a
    // local band and drops it in that case.
    if (info.fMask & RBBIM_STYLE)
        band.fStyle = info.fStyle;
    if (info.fMask & RBBIM_TEXT)
        band.strText = info.lpText ? info.lpText : "";
    if (info.fMask & RBBIM_ID)
        band.wID = info.wID;
    if (info.fMask & RBBIM_CHILDSIZE)
    {
        band.cxMinChild = info.cxMinChild;
        band.cyMinChild = info.cyMinChild;
    }
    if (info.fMask & RBBIM_SIZE)
        band.cx = info.cx;
    if (info.fMask & RBBIM_BACKGROUND)
        band.hbmBack = info.hbmBack;
    if (info.fMask & RBBIM_COLORS)
    {
        band.clrFore = info.clrFore;
        band.clrBack = info.clrBack;
    }
    if (info.fMask & RBBIM_LPARAM)
        band.lParam = info.lParam;
    // Setting the same child again does nothing, which spares it another change of parent.
    if ((info.fMask & RBBIM_CHILD) && info.hwndChild != band.hwndChild)
    {
        if (info.hwndChild && !::IsWindow(info.hwndChild))
            return FALSE;
        band.hwndChild = info.hwndChild;
        if (band.hwndChild)
        {
            // The child keeps its owner (the frame), so its commands still reach the frame.
            CWnd* pChild = CWnd::FromHandle(band.hwndChild);
            // The owner must be read before SetParent, since afterwards GetParent would return the
            // rebar. An owner set earlier is respected.
            if (!pChild->m_hWndOwner)
                pChild->m_hWndOwner = ::GetParent(band.hwndChild);
            ::SetParent(band.hwndChild, m_hWnd);
        }
    }
    return TRUE;
}

// The caller selects fields through fMask and supplies the text buffer; without a buffer the text
// is left out and the other fields are still filled in.
void CReBar::GetBand(const Band& band, REBARBANDINFO& info) const
{
    if (info.fMask & RBBIM_STYLE)
        info.fStyle = band.fStyle;
    if ((info.fMask & RBBIM_TEXT) && info.lpText && info.cch > 0)
    {
        // One place in cch is reserved for the terminator: with cch 5, "Search" is returned as
        // "Sear".
        const size_t n = std::min<size_t>(static_cast<size_t>(band.strText.GetLength()), info.cch - 1);
        std::memcpy(info.lpText, band.strText.GetString(), n);
        info.lpText[n] = '\0';
    }
    if (info.fMask & RBBIM_ID)
        info.wID = band.wID;
    if (info.fMask & RBBIM_CHILD)
        info.hwndChild = band.hwndChild;
    if (info.fMask & RBBIM_CHILDSIZE)
    {
        info.cxMinChild = band.cxMinChild;
        info.cyMinChild = band.cyMinChild;
    }
    if (info.fMask & RBBIM_SIZE)
        info.cx = band.cx;
    if (info.fMask & RBBIM_BACKGROUND)
        info.hbmBack = band.hbmBack;
    if (info.fMask & RBBIM_COLORS)
    {
        info.clrFore = band.clrFore;
        info.clrBack = band.clrBack;
    }
    if (info.fMask & RBBIM_LPARAM)
        info.lParam = band.lParam;
}

LRESULT CReBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages in this range that OnReBarMessage does not know go on to the base class like all
    // the others.
    if (message >= RB_INSERTBAND && message <= RB_SHOWBAND)
    {
        LRESULT lResult = 0;
        if (OnReBarMessage(message, wParam, lParam, &lResult))
            return lResult;
    }
    return CControlBar::WindowProc(message, wParam, lParam);
}

// Returns TRUE if the message was handled, with its answer in pResult; a refused request is
// handled too and answers 0 or, for RB_IDTOINDEX, -1.
BOOL CReBar::OnReBarMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const size_t nBand = static_cast<size_t>(wParam);
    // The index is unsigned, so a caller's -1 turns into a large value and fails this test as
    // well.
    const bool bValid = nBand < m_bands.size();
    auto* pInfo = reinterpret_cast<REBARBANDINFO*>(lParam);
    // The layout goes through the frame because a different rebar height shifts its other windows
    // too. Without a parent frame nothing is laid out here.
    auto relayout = [this]()
    {
        if (CFrameWnd* pFrame = GetParentFrame())
            pFrame->RecalcLayout();
    };
    switch (message)
    {
    case RB_INSERTBAND:
    {
        Band band;
        *pResult = pInfo && SetBand(band, *pInfo);
        if (*pResult)
        {
            // Any index past the end appends, which is what AddBar relies on.
            const size_t nAt = nBand < m_bands.size() ? nBand : m_bands.size();
            m_bands.insert(m_bands.begin() + static_cast<long>(nAt), band);
            m_nCount = static_cast<int>(m_bands.size());
            relayout();
        }
        return TRUE;
    }
    case RB_DELETEBAND:
        *pResult = bValid;
        if (bValid)
        {
            // Only the band's entry is removed; the child window itself is not destroyed.
            m_bands.erase(m_bands.begin() + static_cast<long>(nBand));
            m_nCount = static_cast<int>(m_bands.size());
            relayout();
        }
        return TRUE;
    case RB_SETBANDINFO:
        *pResult = bValid && pInfo && SetBand(m_bands[nBand], *pInfo);
        relayout();
        return TRUE;
    case RB_GETBANDINFO:
        *pResult = bValid && pInfo;
        if (*pResult)
            GetBand(m_bands[nBand], *pInfo);
        return TRUE;
    case RB_GETRECT:
        *pResult = bValid && lParam && nBand < m_rects.size();
        // The size test matters because a band can exist before a layout has given it a rectangle.
        if (*pResult)
            *reinterpret_cast<LPRECT>(lParam) = m_rects[nBand];
        return TRUE;
    case RB_GETBANDCOUNT:
        *pResult = static_cast<LRESULT>(m_bands.size());
        return TRUE;
    case RB_GETROWCOUNT:
        *pResult = static_cast<LRESULT>(m_rowHeights.size());
        return TRUE;
    // Here wParam is a row number, not a band index; a row that does not exist has height 0.
    case RB_GETROWHEIGHT:
        *pResult = nBand < m_rowHeights.size() ? m_rowHeights[nBand] : 0;
        return TRUE;
    case RB_GETBARHEIGHT:
    {
        CRect rect;
        GetClientRect(&rect);
        *pResult = rect.Height();
        return TRUE;
    }
    case RB_IDTOINDEX:
        *pResult = -1;
        for (size_t i = 0; i < m_bands.size(); ++i)
        {
            // Here wParam is an id. If several bands share it, the first one is found, and -1
            // remains if there is none.
            if (m_bands[i].wID == static_cast<UINT>(wParam))
            {
                *pResult = static_cast<LRESULT>(i);
                break;
            }
        }
        return TRUE;
    case RB_SHOWBAND:
        *pResult = bValid;
        if (bValid)
        {
            m_bands[nBand].fStyle =
                lParam ? (m_bands[nBand].fStyle & ~RBBS_HIDDEN) : (m_bands[nBand].fStyle | RBBS_HIDDEN);
            // IsBandShown checks the style flag as well as the child's visibility, so both are
            // switched together; clearing the flag alone would leave a band with a hidden child
            // without room.
            if (m_bands[nBand].hwndChild)
                ::ShowWindow(m_bands[nBand].hwndChild, lParam ? SW_SHOWNOACTIVATE : SW_HIDE);
            relayout();
        }
        return TRUE;
    // Accepted without any effect; the result stays at the 0 that WindowProc set.
    case RB_MINIMIZEBAND:
    case RB_MAXIMIZEBAND:
        return TRUE;
    default:
        return FALSE;
    }
}
