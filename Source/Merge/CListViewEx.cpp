// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: CListViewEx, the full-row list view.
#include "Merge/CListViewEx.h"

#include "ui/CDC.h"
#include "ui/CGdiObject.h"
#include "ui/CImageList.h"
#include "ui/CPaintDC.h"
#include "ui/SystemMetrics.h"
#include "ui/WinListView.h"

#include <algorithm>
#include <cstring>

// Draws the rows of a report list itself. DrawItem paints one row per call, in layers from the
// highlight to the focus rectangle, and fits its texts with FitTextToWidth. The colour and
// image-list handlers note what the control is told before passing the message on, so DrawItem
// paints with the same values. The size handler keeps the client width, with which DrawItem and
// OnPaint carry a highlight beyond the last column. Focus changes invalidate the highlights,
// because their look depends on the focus. The cell text and the shortened text sit in two static
// buffers shared by all instances, so one thread must do the drawing.
IMPLEMENT_DYNCREATE(CListViewEx, AListView)

BEGIN_MESSAGE_MAP(CListViewEx, AListView)
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_MESSAGE(LVM_SETIMAGELIST, OnListSetImageList)
ON_MESSAGE(LVM_SETTEXTCOLOR, OnListSetTextColor)
ON_MESSAGE(LVM_SETTEXTBKCOLOR, OnListSetTextBkColor)
ON_MESSAGE(LVM_SETBKCOLOR, OnListSetBkColor)
END_MESSAGE_MAP()

namespace
{
// Counts the terminating null, so at most 259 bytes of text are held. g_fitted has room for the
// dots besides: 259 + 3 + the null = 263.
constexpr int kTextBufferSize = 260;
char g_itemText[kTextBufferSize];   // DrawItem's cell text
char g_fitted[kTextBufferSize + 3]; // FitTextToWidth's shortened text
constexpr const char* kDots = "...";
constexpr int kFirstOffset = 2; // the first column's text inset
constexpr int kOtherOffset = 6; // the other columns' text inset

// The start of the UTF-8 sequence that holds byte n (a cut never splits a character).
int CharStart(const char* text, int n)
{
    // Continuation bytes have the form 10xxxxxx. For the bytes 61 C3 A9 and n = 2, A9 is one, so
    // the result is 1, where the character starts. A null at n is no continuation byte and leaves
    // n as it is.
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    return n;
}
} // namespace

CListViewEx::CListViewEx()
    : m_nLabelFormat(DT_EXPANDTABS), m_crText(GetSysColor(COLOR_WINDOWTEXT)),
      m_crTextBack(GetSysColor(COLOR_WINDOW)), m_crBack(GetSysColor(COLOR_WINDOW))
{
}

BOOL CListViewEx::PreCreateWindow(CREATESTRUCT& cs)
{
    // The view type is a value in a two-bit field, not a set of flags: LVS_REPORT added to
    // LVS_SMALLICON would read as LVS_LIST. The field is therefore cleared first.
    cs.style = (cs.style & ~LVS_TYPEMASK) | LVS_REPORT | LVS_OWNERDRAWFIXED;
    m_bFullRowSel = TRUE;
    return AListView::PreCreateWindow(cs);
}

void CListViewEx::OnInitialUpdate()
{
    AListView::OnInitialUpdate();
    // The rows and the header in the dialog font, as the system's lists show them.
    if (!GetFont())
        SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
}

void CListViewEx::SetCell(int nRow, int nColumn, const char* pszText)
{
    CListCtrl& list = GetListCtrl();
    // Column 0 creates the row, so it must be set before the row's other columns. Setting it again
    // for the same nRow inserts another row there and moves the later ones down.
    if (nColumn == 0)
        list.InsertItem(nRow, pszText);
    else
        list.SetItemText(nRow, nColumn, pszText);
}

void CListViewEx::SetRowImage(int nRow, int nImage)
{
    LVITEM item = {};
    item.mask = LVIF_IMAGE;
    item.iItem = nRow;
    item.iImage = nImage;
    GetListCtrl().SetItem(&item);
}

const char* CListViewEx::FitTextToWidth(CDC* pDC, const char* pszText, int nColumnWidth, int nOffset) const
{
    const int nLength = pszText ? static_cast<int>(std::strlen(pszText)) : 0;
    // Measures as DrawItem draws: with tabs expanded only while the label format is exactly
    // DT_EXPANDTABS. Another flag added to m_nLabelFormat switches to the plain measure.
    auto width = [&](const char* text, int n)
    {
        return m_nLabelFormat == DT_EXPANDTABS ? pDC->GetTabbedTextExtent(text, n, 0, nullptr).cx
                                               : pDC->GetTextExtent(text, n).cx;
    };
    // A text that fits is returned as the caller's own pointer, and DrawItem compares pointers to
    // learn whether it was shortened. Returning a copy here would make right-aligned and centred
    // columns draw to the left.
    if (nLength == 0 || width(pszText, nLength) + nOffset <= nColumnWidth)
        return pszText ? pszText : "";
    // A longer text is cut to what the buffer holds first.
    const int nCopied = nLength < kTextBufferSize ? nLength : CharStart(pszText, kTextBufferSize - 1);
    std::memcpy(g_fitted, pszText, static_cast<size_t>(nCopied));
    g_fitted[nCopied] = 0;
    const int nDots = pDC->GetTextExtent(kDots, 3).cx;
    // Takes one character at a time off the end; i is the byte length left. With characters 8
    // wide, dots 12, offset 12 and a column of 50, "abcdef" needs 60; three characters are the
    // first to fit (24 + 12 + 12 = 48), giving "abc...". The loop ends before i reaches 0, so the
    // first character stays even in a column too narrow for it.
    for (int i = CharStart(g_fitted, nCopied == nLength ? nCopied - 1 : nCopied); i > 0;
         i = CharStart(g_fitted, i - 1))
    {
        g_fitted[i] = 0;
        if (width(g_fitted, i) + nOffset + nDots <= nColumnWidth)
            break;
    }
    std::strcat(g_fitted, kDots);
    return g_fitted;
}

void CListViewEx::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (!lpDrawItemStruct)
        return;
    CListCtrl& list = GetListCtrl();
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (!pDC)
        return;
    const CRect rcItem(lpDrawItemStruct->rcItem);
    const int nItem = static_cast<int>(lpDrawItemStruct->itemID);

    LVITEM lvi = {};
    lvi.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_STATE;
    lvi.iItem = nItem;
    // Asks for all the state bits: the selection and drop marks, and also the overlay and state
    // image indexes used further down.
    lvi.stateMask = 0xFFFF;
    lvi.pszText = g_itemText;
    lvi.cchTextMax = kTextBufferSize;
    g_itemText[0] = 0;
    if (!list.GetItem(&lvi))
        return;
    const bool bFocus = ::GetFocus() == m_hWnd;
    // Without LVS_SHOWSELALWAYS a selection shows only while the view has the focus; a drop target
    // shows regardless of it.
    const bool bSelectedShown = (lvi.state & LVIS_SELECTED) && (bFocus || (GetStyle() & LVS_SHOWSELALWAYS));
    const bool bHighlight = bSelectedShown || (lvi.state & LVIS_DROPHILITED);

    CRect rcAllLabels;
    list.GetItemRect(nItem, rcAllLabels, LVIR_BOUNDS);
    CRect rcLabel;
    list.GetItemRect(nItem, rcLabel, LVIR_LABEL);
    // The highlight starts at the label, which leaves the images outside it. With columns ending
    // at 300 and a client width of 500, it then reaches 500.
    rcAllLabels.left = rcLabel.left;
    if (m_bSelToClientEdge && rcAllLabels.right < m_nClientWidth)
        rcAllLabels.right = m_nClientWidth;

    const COLORREF crHighlight = GetSysColor(COLOR_HIGHLIGHT);
    const COLORREF crOldText = pDC->SetTextColor(bHighlight ? GetSysColor(COLOR_HIGHLIGHTTEXT) : m_crText);
    const COLORREF crOldBack = pDC->SetBkColor(bHighlight ? crHighlight : m_crTextBack);
    pDC->FillSolidRect(&rcAllLabels, bHighlight ? crHighlight : m_crTextBack);
    pDC->SetBkColor(bHighlight ? crHighlight : m_crTextBack);

    UINT nImageFlags = ILD_TRANSPARENT;
    COLORREF crImage = m_crBack;
    if (lvi.state & LVIS_CUT)
        nImageFlags |= ILD_BLEND50;
    else if (bHighlight)
    {
        crImage = crHighlight;
        nImageFlags |= ILD_BLEND50;
    }

    if (lvi.state & LVIS_STATEIMAGEMASK)
    {
        // The state image index is held in bits 12 to 15 and counts from 1, with 0 for none: a
        // state of 0x2000 gives 2 - 1 = 1, the second image of the list.
        const int nStateImage = static_cast<int>((lvi.state & LVIS_STATEIMAGEMASK) >> 12) - 1;
        if (CImageList* pStates = list.GetImageList(LVSIL_STATE))
            pStates->Draw(pDC, nStateImage, CPoint(rcItem.left, rcItem.top), ILD_TRANSPARENT);
    }
    CImageList* pImages = list.GetImageList(LVSIL_SMALL);
    if (pImages && rcItem.left < rcItem.right - 1)
    {
        CRect rcIcon;
        list.GetItemRect(nItem, rcIcon, LVIR_ICON);
        // The overlay index has the same bit position in the item state and in the draw flags, so
        // it is passed on unshifted.
        pImages->DrawEx(pDC, lvi.iImage, CPoint(rcIcon.left, rcIcon.top), CSize(16, 16), m_crBack, crImage,
                        nImageFlags | (lvi.state & LVIS_OVERLAYMASK));
    }

    CRect rcCell = rcLabel;
    rcCell.right -= m_cxStateImageOffset;
    const char* pszFirst = FitTextToWidth(pDC, g_itemText, rcCell.Width(), 2 * kFirstOffset);
    CRect rcText = rcCell;
    rcText.DeflateRect(kFirstOffset, 0);
    pDC->DrawText(pszFirst, -1, &rcText,
                  m_nLabelFormat | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP | DT_VCENTER);

    LVCOLUMN lvc = {};
    lvc.mask = LVCF_FMT | LVCF_WIDTH;
    for (int nColumn = 1; list.GetColumn(nColumn, &lvc); ++nColumn)
    {
        // The cells follow one another: after a first cell ending at 120, widths of 80 and 60 give
        // 120 to 200 and 200 to 260. This comes before the test for an empty text, or the cells
        // after an empty one would move left.
        rcCell.left = rcCell.right;
        rcCell.right += lvc.cx;
        const CString strText = list.GetItemText(nItem, nColumn);
        if (strText.IsEmpty())
            continue;
        const char* pszText = FitTextToWidth(pDC, strText, lvc.cx, 2 * kOtherOffset);
        UINT nJustify = DT_LEFT;
        if (pszText == strText.GetString())
        {
            // Only a text shown whole takes the column's alignment; a shortened one stays left so
            // that its beginning is seen.
            const int fmt = lvc.fmt & LVCFMT_JUSTIFYMASK;
            nJustify = fmt == LVCFMT_RIGHT ? DT_RIGHT : fmt == LVCFMT_CENTER ? DT_CENTER : DT_LEFT;
        }
        rcText = rcCell;
        rcText.DeflateRect(kOtherOffset, 0);
        pDC->DrawText(pszText, -1, &rcText, nJustify | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP | DT_VCENTER);
    }

    if ((lvi.state & LVIS_FOCUSED) && bFocus)
        pDC->DrawFocusRect(&rcAllLabels);
    pDC->SetTextColor(crOldText);
    pDC->SetBkColor(crOldBack);
}

void CListViewEx::OnSize(UINT nType, int cx, int cy)
{
    m_nClientWidth = cx;
    AListView::OnSize(nType, cx, cy);
}

void CListViewEx::OnPaint()
{
    if (m_bSelToClientEdge && m_bFullRowSel && (GetStyle() & LVS_TYPEMASK) == LVS_REPORT)
    {
        CRect rcAllLabels;
        // Row 0 stands for all rows, since they share the column widths. In an empty list the call
        // fails and the paint goes on unchanged.
        if (GetListCtrl().GetItemRect(0, rcAllLabels, LVIR_BOUNDS) && rcAllLabels.right < m_nClientWidth)
        {
            // Highlights reach the window's edge beyond the columns: redraw that strip too.
            CRect rcClip;
            {
                // CPaintDC validates the update region, so without the InvalidateRect below
                // Default() would find nothing to paint. The inner block ends this paint before
                // the wider area is invalidated. With columns ending at 300 and a client width of
                // 500, a clip of 350 to 400 becomes 299 to 500.
                CPaintDC dc(this);
                dc.GetClipBox(&rcClip);
            }
            rcClip.left = std::min<LONG>(rcAllLabels.right - 1, rcClip.left);
            rcClip.right = m_nClientWidth;
            InvalidateRect(&rcClip, FALSE);
        }
    }
    Default();
}

bool CListViewEx::RepaintsHighlightsOnFocus(CWnd* pOther) const
{
    if (pOther && pOther->GetSafeHwnd() && ::GetParent(pOther->GetSafeHwnd()) == m_hWnd)
        return false; // an in-place editor of the view
    return m_bFullRowSel && (GetStyle() & LVS_TYPEMASK) == LVS_REPORT;
}

void CListViewEx::OnSetFocus(CWnd* pOldWnd)
{
    AListView::OnSetFocus(pOldWnd);
    if (RepaintsHighlightsOnFocus(pOldWnd))
        InvalidateHighlights();
}

void CListViewEx::OnKillFocus(CWnd* pNewWnd)
{
    AListView::OnKillFocus(pNewWnd);
    if (RepaintsHighlightsOnFocus(pNewWnd))
        InvalidateHighlights();
}

void CListViewEx::InvalidateHighlights()
{
    CListCtrl& list = GetListCtrl();
    auto invalidate = [&](int nItem)
    {
        CRect rcItem;
        CRect rcLabel;
        list.GetItemRect(nItem, rcItem, LVIR_BOUNDS);
        list.GetItemRect(nItem, rcLabel, LVIR_LABEL);
        rcItem.left = rcLabel.left;
        InvalidateRect(&rcItem, FALSE);
    };
    const int nFocused = list.GetNextItem(-1, LVNI_FOCUSED);
    if (nFocused != -1)
        invalidate(nFocused);
    // With LVS_SHOWSELALWAYS the selected rows look the same with or without the focus, so only
    // the focused row needs painting for its rectangle.
    if (!(GetStyle() & LVS_SHOWSELALWAYS))
        for (int n = list.GetNextItem(-1, LVNI_SELECTED); n != -1; n = list.GetNextItem(n, LVNI_SELECTED))
            invalidate(n);
    UpdateWindow();
}

LRESULT CListViewEx::OnListSetImageList(WPARAM wParam, LPARAM lParam)
{
    if (static_cast<int>(wParam) == LVSIL_STATE)
    {
        int cx = 0;
        int cy = 0;
        // A null or unreadable list gives 0, so the first cell keeps its full width in DrawItem.
        m_cxStateImageOffset = ImageList_GetIconSize(reinterpret_cast<HIMAGELIST>(lParam), &cx, &cy) ? cx : 0;
    }
    return Default();
}

LRESULT CListViewEx::OnListSetTextColor(WPARAM /*wParam*/, LPARAM lParam)
{
    m_crText = static_cast<COLORREF>(lParam);
    return Default();
}

LRESULT CListViewEx::OnListSetTextBkColor(WPARAM /*wParam*/, LPARAM lParam)
{
    m_crTextBack = static_cast<COLORREF>(lParam);
    return Default();
}

LRESULT CListViewEx::OnListSetBkColor(WPARAM /*wParam*/, LPARAM lParam)
{
    m_crBack = static_cast<COLORREF>(lParam);
    return Default();
}
