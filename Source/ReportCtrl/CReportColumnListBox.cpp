// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CReportColumnListBox, the report control's chooser of hidden columns.
#include "ReportCtrl/CReportColumnListBox.h"

#include "ReportCtrl/CReportCtrl.h"

#include "core/Utf8.h"
#include "ui/CDC.h"
#include "ui/SystemMetrics.h"
#include "ui/WinDragList.h"
#include "ui/WinGdi.h"
#include "ui/WinHeader.h"
#include "ui/WindowFunctions.h"

// Fills a list box with the columns a report control has defined but does not show, and lets the
// user drag one onto the header to show it. RefreshColumns stores the column index as item data;
// BeginDrag and DrawItem read it back, as a list position says nothing about the column. A drag
// runs from BeginDrag through Dragging to Dropped or CancelDrag, sharing m_iColumn, m_iDivider and
// the floating picture. SetReportCtrl must come first: without a control nothing is listed or
// dragged.
CReportColumnListBox::CReportColumnListBox() = default;

CReportColumnListBox::~CReportColumnListBox() = default;

void CReportColumnListBox::PreSubclassWindow()
{
    CDragListBox::PreSubclassWindow();
    SetItemHeight(0, static_cast<UINT>(GetItemHeight(0) + 2));
}

// The list stays empty afterwards until RefreshColumns is called.
BOOL CReportColumnListBox::SetReportCtrl(CReportCtrl* pReportCtrl)
{
    if (pReportCtrl == nullptr)
        return FALSE;
    m_pReportCtrl = pReportCtrl;
    ResetContent();
    return TRUE;
}

void CReportColumnListBox::RefreshColumns()
{
    if (GetSafeHwnd() == nullptr)
        return;
    ResetContent();
    if (m_pReportCtrl == nullptr)
        return;
    for (int c = 0; c < m_pReportCtrl->GetColumnCount(); ++c)
    {
        REPORTCOLUMNDEF def;
        // With columns 0 to 3 defined and 1 and 3 hidden, the list gets two items whose data are 1
        // and 3.
        if (!m_pReportCtrl->GetColumn(c, &def) || m_pReportCtrl->IsColumnShown(c) || !IsColumnListed(c))
            continue;
        const int nItem = AddString(def.strText);
        if (nItem >= 0)
            SetItemData(nItem, static_cast<DWORD_PTR>(c));
    }
}

BOOL CReportColumnListBox::IsColumnListed(int /*iColumn*/)
{
    return TRUE;
}

BOOL CReportColumnListBox::IsColumnLocked(int /*iColumn*/)
{
    return FALSE;
}

BOOL CReportColumnListBox::BeginDrag(CPoint pt)
{
    if (GetCount() <= 0 || m_pReportCtrl == nullptr)
        return FALSE;
    const int nItem = ItemFromPt(pt, FALSE);
    if (nItem < 0)
        return FALSE;
    // The column index, not the list position, is kept for the whole drag, so Dropped needs no
    // look at the list.
    m_iColumn = static_cast<int>(GetItemData(nItem));
    if (IsColumnLocked(m_iColumn))
    {
        m_iColumn = -1;
        return FALSE;
    }
    // The picture: the column as a header item, as wide as the list and one item high, made where
    // the list's first item lies.
    CRect rcItem;
    GetClientRect(&rcItem);
    rcItem.bottom = rcItem.top + GetItemHeight(0);
    // The picture is created from screen coordinates, the same ones in which the pointer is later
    // compared with the window rectangles.
    ClientToScreen(&rcItem);
    REPORTCOLUMNDEF def;
    m_pReportCtrl->GetColumn(m_iColumn, &def);
    // 79 bytes and the terminating null, which matches the longest caption DefineColumn accepts.
    char szCaption[80] = {};
    AfxUtf8CopyOut(def.strText, def.strText.GetLength(), szCaption, sizeof szCaption);
    HDITEM item = {};
    item.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT;
    item.cxy = rcItem.Width();
    item.pszText = szCaption;
    item.fmt = HDF_STRING;
    m_pDragWnd = std::make_unique<CFHDragWnd>();
    // A picture that cannot be created does not stop the drag; the other handlers cope with a null
    // m_pDragWnd.
    if (!m_pDragWnd->Create(rcItem, m_pReportCtrl->GetHeaderCtrl(), item))
        m_pDragWnd.reset();
    GetWindowRect(&m_rectList);
    m_rectHeader.SetRectEmpty();
    if (m_pReportCtrl->GetHeaderCtrl()->GetSafeHwnd() != nullptr)
        m_pReportCtrl->GetHeaderCtrl()->GetWindowRect(&m_rectHeader);
    m_iDivider = -1;
    return TRUE;
}

UINT CReportColumnListBox::Dragging(CPoint pt)
{
    if (m_pDragWnd)
        m_pDragWnd->CentreOn(pt);
    if (m_rectList.PtInRect(pt))
        return DL_MOVECURSOR;
    CHeaderCtrl* pHeader = m_pReportCtrl ? m_pReportCtrl->GetHeaderCtrl() : nullptr;
    if (pHeader == nullptr || pHeader->GetSafeHwnd() == nullptr)
        return DL_STOPCURSOR;
    // The header marks the divider nearest to the drop and returns it; Dropped uses the last value
    // stored here.
    m_iDivider = pHeader->SetHotDivider(pt);
    return m_rectHeader.PtInRect(pt) ? DL_MOVECURSOR : DL_STOPCURSOR;
}

void CReportColumnListBox::CancelDrag(CPoint /*pt*/)
{
    if (m_pReportCtrl != nullptr && m_pReportCtrl->GetHeaderCtrl()->GetSafeHwnd() != nullptr)
        m_pReportCtrl->GetHeaderCtrl()->SetHotDivider(-1);
    m_pDragWnd.reset();
    m_iColumn = -1;
}

// Clears the divider mark and the picture before showing the column, because ShowColumn changes
// the header and may refill this list through RefreshColumns.
void CReportColumnListBox::Dropped(int /*nSrcIndex*/, CPoint pt)
{
    if (m_pReportCtrl == nullptr)
        return;
    CHeaderCtrl* pHeader = m_pReportCtrl->GetHeaderCtrl();
    if (pHeader->GetSafeHwnd() != nullptr)
        pHeader->SetHotDivider(-1);
    m_pDragWnd.reset();
    if (m_iColumn >= 0)
    {
        // Shown where the divider was marked; into an empty header always at the front.
        if (m_pReportCtrl->GetShownColumnCount() > 0)
        {
            // A negative divider means no place was marked, so the column stays hidden.
            if (m_iDivider >= 0)
                m_pReportCtrl->ShowColumn(m_iColumn, m_iDivider);
        }
        else
            m_pReportCtrl->ShowColumn(m_iColumn, 0);
    }
    (void)pt;
    m_iColumn = -1;
}

void CReportColumnListBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect rect(lpDrawItemStruct->rcItem);
    // An empty owner-drawn list is still asked to draw its focus with itemID -1, for which there
    // is no column to look up.
    if (GetCount() <= 0 || static_cast<int>(lpDrawItemStruct->itemID) < 0 || m_pReportCtrl == nullptr)
    {
        pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_WINDOW));
        return;
    }
    const int iColumn = static_cast<int>(lpDrawItemStruct->itemData);
    const bool bLocked = IsColumnLocked(iColumn) != FALSE;
    const bool bSelected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    CReportCtrl* pColours = m_pReportCtrl;
    if (GetExStyle() & WS_EX_STATICEDGE)
    {
        pDC->Draw3dRect(&rect, pColours->m_cr3DHighlight, pColours->m_cr3DDkShadow);
        rect.DeflateRect(1, 1);
        pDC->FillSolidRect(&rect, pColours->m_crBkDisabled);
    }
    else
    {
        pDC->DrawFrameControl(&rect, DFC_BUTTON, DFCS_BUTTONPUSH);
        rect.DeflateRect(2, 2);
    }
    REPORTCOLUMNDEF def;
    m_pReportCtrl->GetColumn(iColumn, &def);
    const UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    if (bSelected)
    {
        // Covers only the inside of the frame, as the rectangle was already deflated.
        pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_BTNSHADOW));
        pDC->SetTextColor(::GetSysColor(bLocked ? COLOR_BTNFACE : COLOR_BTNHIGHLIGHT));
        pDC->DrawText(def.strText, &rect, nFormat);
    }
    else if (bLocked)
    {
        CRect rcShadow(rect);
        // The embossed look needs this order: light text one pixel right and down first, then the
        // dark text over it.
        rcShadow.OffsetRect(1, 1);
        pDC->SetTextColor(::GetSysColor(COLOR_BTNHIGHLIGHT));
        pDC->DrawText(def.strText, &rcShadow, nFormat);
        pDC->SetTextColor(::GetSysColor(COLOR_BTNSHADOW));
        pDC->DrawText(def.strText, &rect, nFormat);
    }
    else
    {
        pDC->SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
        pDC->DrawText(def.strText, &rect, nFormat);
    }
    pDC->SetBkMode(nOldMode);
}
