// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CReportCtrl, the data model and programming interface: creation, styles and
// properties, palette and image list, columns and the column-layout string, items and cells,
// rows, selection and focus queries, geometry, hit testing and sorting (see CReportCtrl.h).
#include "ReportCtrl/CReportCtrl.h"

#include "ReportCtrl/CReportColumnListBox.h"
#include "ReportCtrl/CReportView.h"

#include "core/CMemoryException.h"
#include "core/Diagnostics.h"
#include "ui/CClientDC.h"
#include "ui/CResourceManager.h"
#include "ui/CImageList.h"
#include "ui/CWinApp.h"
#include "ui/SystemMetrics.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace
{
// Keeps the data of a report control and answers questions about it: columns, items with their
// cells, display order, selection, and where things lie on screen. Items live in m_arrayItems,
// while m_arrayRows lists item numbers in display order, so sorting need not move the items; a
// virtual control has only a row count and fetches rows through GetItemRow. Columns are defined
// first and shown separately; a header item's lParam names its column. Item -1 is the extra row
// and -2 means none. Whoever changes the row order sets m_bUpdateItemMap, and changed widths or
// heights are followed by a new layout or scroll.
const char kClassName[] = "MFCReportCtrl";
constexpr int kMaxCaption = 79;
constexpr int kMaxText = 255;
// Cell 0 of a row whose detail rows are shown (a collapsed one shows 3).
constexpr int kExpandedImage = 4;

// The text cut to at most kMaxText bytes, never inside a UTF-8 sequence.
CString CutText(LPCTSTR pszText)
{
    // Example: if a two-byte character fills bytes 254 and 255, byte 255 is a continuation byte,
    // so n steps back to 254 and the character is dropped whole. The limit counts bytes, not
    // characters, and lets the buffers of kMaxText + 1 bytes below hold any text SetItem stored.
    const int nLength = static_cast<int>(std::strlen(pszText));
    if (nLength <= kMaxText)
        return CString(pszText);
    int n = kMaxText;
    while (n > 0 && (static_cast<unsigned char>(pszText[n]) & 0xC0) == 0x80)
        --n;
    return CString(pszText, n);
}
} // namespace

IMPLEMENT_DYNCREATE(CReportCtrl, CWnd)

BEGIN_MESSAGE_MAP(CReportCtrl, CWnd)
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_MESSAGE(WM_SETFONT, OnSetFont)
ON_MESSAGE(WM_GETFONT, OnGetFont)
ON_WM_NCCALCSIZE()
ON_WM_NCPAINT()
ON_WM_SYSCOLORCHANGE()
ON_WM_SETTINGCHANGE()
ON_MESSAGE(WM_QUERYNEWPALETTE, OnQueryNewPalette)
ON_MESSAGE(WM_PALETTECHANGED, OnPaletteChanged)
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_SETCURSOR()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_MOUSEWHEEL()
ON_WM_GETDLGCODE()
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_WM_LBUTTONDOWN()
ON_WM_RBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

// ---- Construction and creation ----------------------------------------------------------------------

CReportCtrl::CReportCtrl()
{
    if (!AfxRegisterNamedWndClass(kClassName, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                  reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1))))
        TRACE("CReportCtrl: the window class %s cannot be registered\n", kClassName);
    // A stock font serves until Initialize finds the parent's font.
    m_font.CreateStockObject(DEFAULT_GUI_FONT);
    m_strNoItems.LoadString(5105);
    m_strSortBy.LoadString(5104);
    CReportCellString::SetSeparator(CReportCellString::GetSeparator());
    m_uWheelScrollLines = GetWheelScrollLines();
    GetSysColors();
}

// The windows are destroyed here, while this object is still a CReportCtrl, so that OnDestroy can
// still run with the members alive. The header goes first, which is why DeleteAllItems tests its
// handle before using it.
CReportCtrl::~CReportCtrl()
{
    if (m_wndHeader.GetSafeHwnd())
        m_wndHeader.DestroyWindow();
    if (m_hWnd)
        DestroyWindow();
}

BOOL CReportCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // PreSubclassWindow also runs while the window is being created. The flag keeps it from
    // initializing then, so that Initialize runs once, below, where a failure can be returned as
    // FALSE.
    m_bCreating = TRUE;
    const BOOL bCreated = CWnd::Create(kClassName, "", dwStyle | WS_CHILD, rect, pParentWnd, nID);
    m_bCreating = FALSE;
    if (!bCreated || !Initialize())
        return FALSE;
    m_wndTip.Create(this);
    return TRUE;
}

// This path serves a control attached to an existing window, such as one from a dialog template.
// The function has no return value, so a failed Initialize is reported by an exception.
void CReportCtrl::PreSubclassWindow()
{
    CWnd::PreSubclassWindow();
    if (!m_bCreating && !Initialize())
        AfxThrowMemoryException();
}

BOOL CReportCtrl::Initialize()
{
    // The header starts with an empty rectangle; the Layout call at the end is given the client
    // size once font and style are known.
    if (!m_wndHeader.Create(HDS_BUTTONS | HDS_DRAGDROP | HDS_FULLDRAG | 0x0001 /*CCS_TOP*/ | WS_CHILD,
                            CRect(0, 0, 0, 0), this, 0))
        return FALSE;
    if (CWnd* pParent = GetParent())
    {
        if (CFont* pFont = pParent->GetFont())
        {
            LOGFONT lf = {};
            if (pFont->GetLogFont(&lf))
            {
                // The font object must let go of its present handle before a new one can be
                // created in it. The control gets its own copy of the parent's font, so it does
                // not depend on the parent's object.
                m_font.DeleteObject();
                m_font.CreateFontIndirect(&lf);
            }
        }
    }
    // As WM_SETFONT without redraw; m_dwStyle still holds 0 here, so no grid-line pixel is added.
    applyFont(static_cast<HFONT>(m_font.GetSafeHandle()));
    m_wndHeader.SetFont(&m_font, FALSE);
    m_dwStyle = GetStyle();
    CRect rect;
    GetClientRect(&rect);
    Layout(rect.Width(), rect.Height());
    GetSysColors();
    return TRUE;
}

void CReportCtrl::OnDestroy()
{
    // Items go while the window still exists, so that the owner receives RCN_ITEMDELETED with the
    // lParam of each item and can release what it points to.
    DeleteAllItems();
    if (m_wndTip.GetSafeHwnd() != nullptr)
        m_wndTip.DestroyWindow();
    CWnd::OnDestroy();
}

BOOL CReportCtrl::SetColumnListBox(CReportColumnListBox* pListBox, HWND hListBoxWnd)
{
    // The former drop target is removed first, so passing a null list box just detaches the
    // chooser. When a list box is given without a window handle, its own window becomes the
    // target.
    m_wndHeader.SetProperty(FH_PROPERTY_DROPTARGET, 0);
    m_pColumnListBox = pListBox;
    if (pListBox != nullptr)
        m_wndHeader.SetProperty(
            FH_PROPERTY_DROPTARGET,
            reinterpret_cast<DWORD_PTR>(hListBoxWnd ? hListBoxWnd : pListBox->GetSafeHwnd()));
    return TRUE;
}

BOOL CReportCtrl::SetProperty(int nProperty, DWORD_PTR dwValue)
{
    switch (nProperty)
    {
    case RCP_SPACING:
        m_iSpacing = static_cast<int>(dwValue);
        break;
    case RCP_CHECKSIZE:
        // The low word is the width and the high word the height: 0x000E000D gives a check box 13
        // wide and 14 high.
        m_sizeCheck = CSize(LOWORD(dwValue), HIWORD(dwValue));
        break;
    case RCP_NOITEMSTEXT:
        m_strNoItems = dwValue ? reinterpret_cast<LPCTSTR>(dwValue) : "";
        break;
    case RCP_GRIDSTYLE:
        // Callers pass 0, 1 or 2, not the pen styles themselves. Another value is refused before
        // anything changes.
        if (dwValue == 0)
            m_iGridStyle = PS_DOT;
        else if (dwValue == 1)
            m_iGridStyle = PS_DASH;
        else if (dwValue == 2)
            m_iGridStyle = PS_SOLID;
        else
            return FALSE;
        break;
    case RCP_SORTTIP:
        m_strSortBy = dwValue ? reinterpret_cast<LPCTSTR>(dwValue) : "";
        break;
    case RCP_NOTIFYMASK:
        m_dwNotifyMask = static_cast<DWORD>(dwValue);
        break;
    case RCP_ITEMCACHE:
        m_bCacheItems = dwValue != 0;
        break;
    case RCP_SEPARATOR:
        // The separator is set through a static function and so is not a setting of this control
        // alone. Only the low byte of the value counts.
        CReportCellString::SetSeparator(static_cast<char>(dwValue & 0xFF));
        break;
    default:
        return FALSE;
    }
    // Spacing and check size affect the geometry, so every accepted property is followed by a new
    // layout. Before the window exists the value is just stored.
    if (m_hWnd)
    {
        CRect rect;
        GetClientRect(&rect);
        Layout(rect.Width(), rect.Height());
    }
    return TRUE;
}

BOOL CReportCtrl::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    // Virtual and stored items are kept in different ways, so this style cannot be switched on a
    // living control.
    if ((dwRemove | dwAdd) & RCS_VIRTUAL)
        return FALSE;
    EndEdit(TRUE, nullptr);
    const DWORD dwOld = GetStyle();
    // The base call also returns FALSE when nothing had to change. Only when the wanted style
    // differs from the old one is that taken as a failure.
    if (!CWnd::ModifyStyle(dwRemove, dwAdd, nFlags) && ((dwOld & ~dwRemove) | dwAdd) != dwOld)
        return FALSE;
    const DWORD dwNew = GetStyle();
    // A horizontal grid line takes one pixel of the row height: 17 becomes 18 when the lines are
    // switched on and 17 again when they are switched off. Comparing the old and new style keeps a
    // repeated call from adding the pixel twice.
    if (!(dwOld & RCS_HGRIDLINES) && (dwNew & RCS_HGRIDLINES))
        ++m_iRowHeight;
    else if ((dwOld & RCS_HGRIDLINES) && !(dwNew & RCS_HGRIDLINES))
        --m_iRowHeight;
    m_dwStyle = dwNew;
    CRect rect;
    GetClientRect(&rect);
    Layout(rect.Width(), rect.Height());
    Invalidate();
    return TRUE;
}

void CReportCtrl::SetRowHeight(int nHeight)
{
    m_iRowHeight = nHeight;
    if (m_hWnd)
    {
        CRect rect;
        GetClientRect(&rect);
        Layout(rect.Width(), rect.Height());
    }
}

BOOL CReportCtrl::SetImageList(CImageList* pImageList)
{
    // Only the pointer is kept, and the header shares the same list, so the caller must keep the
    // image list alive while it is set here.
    m_pImageList = pImageList;
    if (m_wndHeader.GetSafeHwnd())
        m_wndHeader.SetImageList(pImageList);
    if (pImageList == nullptr)
    {
        m_sizeImage = CSize(0, 0);
        return TRUE;
    }
    int cx = 0;
    int cy = 0;
    if (pImageList->GetImageCount() < 1 || !pImageList->GetIconSize(&cx, &cy))
        return FALSE;
    m_sizeImage = CSize(cx, cy);
    // The row height only grows here. With rows of 16 and icons of 20 it becomes 20, and a smaller
    // list set later leaves it at 20.
    m_iRowHeight = std::max(m_iRowHeight, cy);
    if (m_hWnd)
        Invalidate();
    return TRUE;
}

int CReportCtrl::InsertColor(int iIndex, COLORREF crColor)
{
    // An index equal to the count appends. Inserting further forward moves the later colors up by
    // one, so an index the caller remembered for them then means a different color.
    if (iIndex < 0 || iIndex > GetColorCount())
        return -1;
    try
    {
        m_arrayColors.insert(m_arrayColors.begin() + iIndex, crColor);
    }
    catch (const std::bad_alloc&)
    {
        return -1;
    }
    CreatePalette();
    return iIndex;
}

BOOL CReportCtrl::SetColor(int iIndex, COLORREF crColor)
{
    if (iIndex < 0 || iIndex >= GetColorCount())
        return FALSE;
    m_arrayColors[static_cast<size_t>(iIndex)] = crColor;
    const BOOL bResult = CreatePalette();
    if (m_hWnd)
        Invalidate();
    return bResult;
}

BOOL CReportCtrl::SetBkImage(HBITMAP hBitmap)
{
    // The former bitmap is deleted, and the attached one will be deleted the same way on the next
    // call, so the caller hands over ownership of hBitmap. The size is zeroed first, so that a
    // failed attach leaves no image size behind.
    m_bitmap.DeleteObject();
    m_sizeBitmap = CSize(0, 0);
    if (hBitmap != nullptr)
    {
        BITMAP bm = {};
        if (!::GetObject(hBitmap, sizeof bm, &bm) || !m_bitmap.Attach(hBitmap))
            return FALSE;
        m_sizeBitmap = CSize(bm.bmWidth, bm.bmHeight);
    }
    CreatePalette();
    if (m_hWnd)
        Invalidate();
    return TRUE;
}

// ---- Columns ----------------------------------------------------------------------------------------

int CReportCtrl::headerItemOfColumn(int iColumn)
{
    if (!m_wndHeader.GetSafeHwnd())
        return -1;
    // Header item indexes follow the order of insertion, not the column numbers, so the column is
    // found by the lParam that ShowColumn stored. The result -1 means the column is hidden, which
    // is how IsColumnShown uses it.
    const int nCount = m_wndHeader.GetItemCount();
    for (int i = 0; i < nCount; ++i)
    {
        HDITEM hdi = {};
        hdi.mask = HDI_LPARAM;
        if (m_wndHeader.GetItem(i, &hdi) && static_cast<int>(hdi.lParam) == iColumn)
            return i;
    }
    return -1;
}

// Only defines the column; ShowColumn puts it in the header. An iColumn equal to the count
// appends, and a caption of more than 79 bytes is refused, not cut. A negative width stands for
// the default width.
int CReportCtrl::DefineColumn(int iColumn, const REPORTCOLUMN* pColumn, BOOL /*bUpdateList*/)
{
    if (pColumn == nullptr || pColumn->lpszText == nullptr || iColumn < 0 || iColumn > GetColumnCount() ||
        std::strlen(pColumn->lpszText) > static_cast<size_t>(kMaxCaption))
        return -1;
    REPORTCOLUMNDEF def;
    def.nFormat = pColumn->nFormat;
    def.iWidth = pColumn->iWidth < 0 ? m_iDefaultWidth : pColumn->iWidth;
    def.iMinWidth = pColumn->iMinWidth;
    def.iMaxWidth = pColumn->iMaxWidth;
    def.iImage = (pColumn->nFormat & HDF_IMAGE) ? pColumn->iImage : 0;
    def.strText = pColumn->lpszText;
    try
    {
        m_arrayColumns.insert(m_arrayColumns.begin() + iColumn, def);
        if (m_wndHeader.GetSafeHwnd())
        {
            const int nCount = m_wndHeader.GetItemCount();
            for (int i = 0; i < nCount; ++i)
            {
                HDITEM hdi = {};
                hdi.mask = HDI_LPARAM;
                // Shown items must go on naming the same columns: inserting column 1 turns the
                // stored values 0, 1, 2 into 0, 2, 3. Otherwise the header would show the cells of
                // the wrong column.
                if (m_wndHeader.GetItem(i, &hdi) && static_cast<int>(hdi.lParam) >= iColumn)
                {
                    ++hdi.lParam;
                    m_wndHeader.SetItem(i, &hdi);
                }
            }
        }
        // The extra row and each stored item get an empty cell at the same index, so that cell
        // numbers and column numbers stay equal. A virtual control stores no items, so its cached
        // rows are flushed instead.
        m_itemExtra.cells.InsertSubItem(iColumn, -1, -1, -1, nullptr);
        if (!(m_dwStyle & RCS_VIRTUAL))
        {
            for (REPORTROW& row : m_arrayItems)
                row.cells.InsertSubItem(iColumn, -1, -1, -1, nullptr);
        }
        else
            FlushCache(-2);
    }
    catch (const std::bad_alloc&)
    {
        return -1;
    }
    return iColumn;
}

BOOL CReportCtrl::GetColumn(int iColumn, REPORTCOLUMNDEF* pDef) const
{
    if (pDef == nullptr || iColumn < 0 || iColumn >= GetColumnCount())
        return FALSE;
    *pDef = m_arrayColumns[static_cast<size_t>(iColumn)];
    return TRUE;
}

// Returns the header item index, or -1 if the column is unknown, already shown or cannot be
// inserted. The item index and the display position are different things: the item is appended at
// the end of the index range, while iPosition goes into iOrder.
int CReportCtrl::ShowColumn(int iColumn, int iPosition)
{
    if (iColumn < 0 || iColumn >= GetColumnCount() || !m_wndHeader.GetSafeHwnd() || IsColumnShown(iColumn))
        return -1;
    REPORTCOLUMNDEF& def = m_arrayColumns[static_cast<size_t>(iColumn)];
    HDITEM hdi = {};
    hdi.mask = HDI_WIDTH | HDI_FORMAT | HDI_LPARAM | HDI_ORDER;
    hdi.iOrder = iPosition;
    hdi.lParam = iColumn;
    hdi.cxy = def.iWidth;
    // nFormat carries two things: the low 16 bits are the header's own format, and bits 16 to 23
    // become the extended style further down. For example 0x00024000 gives the format 0x4000 and
    // the style 0x02.
    hdi.fmt = static_cast<int>(def.nFormat & 0xFFFF);
    if (def.nFormat & HDF_IMAGE)
    {
        hdi.mask |= HDI_IMAGE;
        hdi.iImage = def.iImage;
    }
    if (def.nFormat & HDF_STRING)
    {
        hdi.mask |= HDI_TEXT;
        hdi.pszText = const_cast<LPTSTR>(def.strText.GetString());
    }
    const int nItem = m_wndHeader.InsertItem(GetShownColumnCount(), &hdi);
    if (nItem < 0)
        return -1;
    try
    {
        HDITEMEX ex;
        ex.nMask = HDI_EX_STYLE | HDI_EX_MINWIDTH | HDI_EX_MAXWIDTH;
        ex.nStyle = (def.nFormat >> 16) & 0xFF;
        ex.iMinWidth = def.iMinWidth;
        ex.iMaxWidth = def.iMaxWidth;
        if (def.nFormat & RCF_SORTTIP)
        {
            ex.nMask |= HDI_EX_TOOLTIP;
            ex.strToolTip.Format(m_strSortBy, def.strText.GetString());
        }
        m_wndHeader.SetItemEx(nItem, &ex);
        HDITEM width = {};
        width.mask = HDI_WIDTH;
        // The width is read back after the limits were set, because the header may hold a
        // different one. m_iVirtualWidth must grow by the width actually used, as HideColumn later
        // subtracts the header's width.
        if (m_wndHeader.GetItem(nItem, &width))
            def.iWidth = width.cxy;
        m_iVirtualWidth += def.iWidth;
        UpdateHeaderOrder();
    }
    catch (const std::bad_alloc&)
    {
        // Takes the new item out again, so that a column reported as not shown is not left in the
        // header.
        m_wndHeader.DeleteItem(nItem);
        return -1;
    }
    ScrollWindow(SB_HORZ, scrollPos(SB_HORZ));
    // The chooser lists hidden columns only, so the column just shown has to leave it.
    if (m_pColumnListBox != nullptr)
        m_pColumnListBox->RefreshColumns();
    return nItem;
}

BOOL CReportCtrl::HideColumn(int iColumn)
{
    const int nItem = headerItemOfColumn(iColumn);
    if (nItem < 0)
        return FALSE;
    HDITEM hdi = {};
    hdi.mask = HDI_WIDTH;
    // The width has to be read before the item is deleted, since afterwards the header no longer
    // knows it.
    m_wndHeader.GetItem(nItem, &hdi);
    const BOOL bDeleted = m_wndHeader.DeleteItem(nItem);
    if (bDeleted)
        m_iVirtualWidth = std::max(0, m_iVirtualWidth - hdi.cxy);
    UpdateHeaderOrder();
    ScrollWindow(SB_HORZ, scrollPos(SB_HORZ));
    if (m_pColumnListBox != nullptr)
        m_pColumnListBox->RefreshColumns();
    return bDeleted;
}

BOOL CReportCtrl::IsColumnShown(int iColumn)
{
    return headerItemOfColumn(iColumn) >= 0;
}

// Returns FALSE for a hidden column too, although its width is stored then and used when
// ShowColumn next shows it.
BOOL CReportCtrl::SetColumnWidth(int iColumn, int iWidth)
{
    if (iColumn < 0 || iColumn >= GetColumnCount())
        return FALSE;
    REPORTCOLUMNDEF& def = m_arrayColumns[static_cast<size_t>(iColumn)];
    if (iWidth < 0)
        iWidth = m_iDefaultWidth;
    // The maximum is applied last and -1 means there is none. With limits 40 and 200, a width of
    // 10 becomes 40 and 500 becomes 200.
    iWidth = std::max(iWidth, def.iMinWidth);
    if (def.iMaxWidth != -1)
        iWidth = std::min(iWidth, def.iMaxWidth);
    const int nItem = headerItemOfColumn(iColumn);
    if (nItem < 0)
    {
        def.iWidth = iWidth;
        return FALSE;
    }
    HDITEM hdi = {};
    hdi.mask = HDI_WIDTH;
    m_wndHeader.GetItem(nItem, &hdi);
    const int iOld = hdi.cxy;
    hdi.cxy = iWidth;
    // Stored first: the header's change notice then finds nothing left to add.
    def.iWidth = iWidth;
    m_wndHeader.SetItem(nItem, &hdi);
    // Only the difference counts: a total of 300 becomes 340 when a column goes from 100 to 140.
    m_iVirtualWidth = std::max(0, m_iVirtualWidth + iWidth - iOld);
    ScrollWindow(SB_HORZ, scrollPos(SB_HORZ));
    Invalidate();
    return TRUE;
}

CString CReportCtrl::GetColumnLayout()
{
    // The display order is brought up to date first, as the second half of the string depends on
    // it.
    if (m_bHeaderOrderDirty)
        UpdateHeaderOrder();
    CString strLayout;
    // Example: "(3,2) 100 80 60 2 0" means three columns defined and two shown, then the widths of
    // columns 0, 1 and 2, then column 2 at the first position and column 0 at the second. Hidden
    // columns keep their widths in the string.
    strLayout.Format("(%d,%d)", GetColumnCount(), GetShownColumnCount());
    for (const REPORTCOLUMNDEF& def : m_arrayColumns)
    {
        CString one;
        one.Format(" %d", def.iWidth);
        strLayout += one;
    }
    for (int i = 0; i < GetShownColumnCount(); ++i)
    {
        CString one;
        one.Format(" %d", GetColumnFromPosition(i));
        strLayout += one;
    }
    return strLayout;
}

BOOL CReportCtrl::SaveColumnLayout(LPCTSTR lpszSection, LPCTSTR lpszEntry)
{
    CWinApp* pApp = AfxGetApp();
    return pApp != nullptr && pApp->WriteProfileString(lpszSection, lpszEntry, GetColumnLayout());
}

BOOL CReportCtrl::LoadColumnLayout(LPCTSTR lpszSection, LPCTSTR lpszEntry)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return FALSE;
    // A missing entry yields the empty default, which SetColumnLayout refuses, so the present
    // layout stays.
    return SetColumnLayout(pApp->GetProfileString(lpszSection, lpszEntry, ""));
}

// The whole string is read and checked before anything is changed, so a refused string leaves the
// columns as they were. The columns must already be defined, in the same number as when the string
// was made.
BOOL CReportCtrl::SetColumnLayout(LPCTSTR lpszLayout)
{
    if (lpszLayout == nullptr || *lpszLayout == '\0')
        return FALSE;
    // Each number follows exactly one skipped character: "(" before the first, "," before the
    // second, ")" before the first width, then the one character after each number. The end of
    // the text is never skipped over.
    const char* p = lpszLayout;
    auto next = [&p](long& value) -> bool
    {
        if (*p == '\0')
            return false;
        ++p;
        char* end = nullptr;
        value = std::strtol(p, &end, 10);
        // Without a digit strtol leaves end at p, so malformed text ends the reading here instead
        // of passing as zero.
        if (end == p)
            return false;
        p = end;
        return true;
    };
    long nDefined = 0;
    long nShown = 0;
    if (!next(nDefined) || !next(nShown))
        return FALSE;
    // A string made for another set of columns is refused, since its widths and indexes would
    // refer to different columns. A layout that shows no column is refused as well.
    if (nDefined != GetColumnCount() || nShown <= 0 || nShown > nDefined)
        return FALSE;
    // The first width directly follows the ")": read it without skipping a further character.
    std::vector<long> widths;
    std::vector<long> columns;
    for (long i = 0; i < nDefined + nShown; ++i)
    {
        long value = 0;
        if (!next(value))
            return FALSE;
        if (i < nDefined)
        {
            if (value < 0)
                return FALSE;
            widths.push_back(value);
        }
        else
        {
            if (value < 0 || value >= nDefined)
                return FALSE;
            columns.push_back(value);
        }
    }
    for (long i = 0; i < nDefined; ++i)
        m_arrayColumns[static_cast<size_t>(i)].iWidth = static_cast<int>(widths[static_cast<size_t>(i)]);
    // The widths are set before this loop because ShowColumn takes them from the definitions. It
    // skips a column that is already shown, so the stored order takes full effect on an empty
    // header.
    for (size_t i = 0; i < columns.size(); ++i)
        ShowColumn(static_cast<int>(columns[i]), static_cast<int>(i));
    UpdateHeaderOrder();
    return TRUE;
}

// ---- Items and cells --------------------------------------------------------------------------------

int CReportCtrl::GetItemCount() const
{
    return (m_dwStyle & RCS_VIRTUAL) ? m_iRowCount : static_cast<int>(m_arrayItems.size());
}

REPORTROW* CReportCtrl::rowOf(int iItem, int iSubItem, UINT nMask)
{
    // Item -1, the extra row, is let through; only smaller numbers and those past the end give
    // null.
    if (iItem < -1 || iItem >= GetItemCount())
        return nullptr;
    return GetItemRow(iItem, iSubItem, nMask);
}

// The mask works both ways. On entry it says whether text is wanted; on return it says which
// values the row or cell really has, so callers must test it before using an image, check or
// color. A negative iSubItem asks for the row's values alone.
BOOL CReportCtrl::GetItem(REPORTITEM* pItem)
{
    if (pItem == nullptr || pItem->iItem < -1 || pItem->iItem >= GetItemCount() ||
        pItem->iSubItem >= GetColumnCount())
        return FALSE;
    const UINT nAsked = pItem->mask;
    REPORTROW* pRow = rowOf(pItem->iItem, pItem->iSubItem, nAsked);
    if (pRow == nullptr)
        return FALSE;
    int iImage = -1;
    int iCheck = -1;
    int iTextColor = -1;
    // Handed over as the buffer size and changed by the call. If it is negative afterwards,
    // RIF_TEXT stays off in the returned mask.
    int nTextMax = pItem->cchTextMax;
    LPTSTR pszText = (nAsked & RIF_TEXT) ? pItem->pszText : nullptr;
    if (pItem->iSubItem >= 0)
        pRow->cells.GetSubItem(pItem->iSubItem, &iImage, &iCheck, &iTextColor, pszText, &nTextMax);
    else
        nTextMax = -1;
    UINT nMask = RIF_STATE | RIF_DATA;
    if (pRow->nPreview != 0)
        nMask |= RIF_PREVIEW;
    if (pRow->iBkColor >= 0)
        nMask |= RIF_BKCOLOR;
    if ((nAsked & RIF_TEXT) && pszText != nullptr && pItem->cchTextMax > 0 && nTextMax >= 0)
        nMask |= RIF_TEXT;
    if (iImage >= 0)
        nMask |= RIF_IMAGE;
    if (iCheck >= 0)
        nMask |= RIF_CHECK;
    if (iTextColor >= 0)
        nMask |= RIF_TEXTCOLOR;
    pItem->mask = nMask;
    pItem->iTextColor = iTextColor;
    pItem->iImage = iImage;
    pItem->iCheck = iCheck;
    pItem->iBkColor = pRow->iBkColor;
    pItem->nPreview = pRow->nPreview;
    pItem->nState = pRow->nState;
    pItem->lParam = pRow->lParam;
    return TRUE;
}

// Changes only the values named in the mask. With a negative iSubItem the cell is left alone and
// only row values such as state, data and background color are set.
BOOL CReportCtrl::SetItem(const REPORTITEM* pItem)
{
    if ((m_dwStyle & RCS_VIRTUAL) || pItem == nullptr || pItem->iItem < -1 ||
        pItem->iItem >= GetItemCount() || pItem->iSubItem >= GetColumnCount())
        return FALSE;
    // The row the control keeps changes in place (a non-virtual control keeps every row).
    REPORTROW& row = *GetItemRow(pItem->iItem, -1, 0);
    if (pItem->iSubItem >= 0)
    {
        const CReportCellString::Cell* pCell = row.cells.GetCell(pItem->iSubItem);
        if (pCell == nullptr)
            return FALSE;
        // SetSubItem takes every value of the cell at once, so the present ones are copied and the
        // masked ones replaced. Setting just the image thus keeps text, check and color.
        CReportCellString::Cell cell = *pCell;
        if (pItem->mask & RIF_TEXT)
        {
            // A null text with RIF_TEXT removes the cell's text, which differs from storing an
            // empty one.
            cell.bText = pItem->pszText != nullptr;
            cell.strText = pItem->pszText ? CutText(pItem->pszText) : CString();
        }
        if (pItem->mask & RIF_TEXTCOLOR)
            cell.iTextColor = pItem->iTextColor;
        if (pItem->mask & RIF_IMAGE)
            cell.iImage = pItem->iImage;
        if (pItem->mask & RIF_CHECK)
            cell.iCheck = pItem->iCheck;
        row.cells.SetSubItem(pItem->iSubItem, cell.iImage, cell.iCheck, cell.iTextColor,
                             cell.bText ? cell.strText.GetString() : nullptr);
    }
    if (pItem->mask & RIF_BKCOLOR)
        row.iBkColor = pItem->iBkColor;
    if ((pItem->mask & RIF_PREVIEW) && pItem->iItem >= 0) // the preview belongs to real items
        row.nPreview = pItem->nPreview;
    // Focus and selection cannot be changed this way. If the row is selected and the caller passes
    // RIS_BOLD, the result is bold and still selected.
    if (pItem->mask & RIF_STATE)
        row.nState =
            (pItem->nState & ~(RIS_FOCUSED | RIS_SELECTED)) | (row.nState & (RIS_FOCUSED | RIS_SELECTED));
    if (pItem->mask & RIF_DATA)
        row.lParam = pItem->lParam;
    refreshVerticalBar();
    RedrawItems(pItem->iItem, pItem->iItem);
    return TRUE;
}

// Returns the length in bytes. If there is no text or the call fails, a usable buffer is emptied
// and 0 returned, so the caller can read it in any case.
int CReportCtrl::GetItemText(int iItem, int iSubItem, LPTSTR pszText, int nTextMax)
{
    REPORTITEM item;
    item.mask = RIF_TEXT;
    item.iItem = iItem;
    item.iSubItem = iSubItem;
    item.pszText = pszText;
    item.cchTextMax = nTextMax;
    if (pszText == nullptr || nTextMax <= 0 || !GetItem(&item) || !(item.mask & RIF_TEXT))
    {
        if (pszText != nullptr && nTextMax > 0)
            pszText[0] = '\0';
        return 0;
    }
    return static_cast<int>(std::strlen(pszText));
}

BOOL CReportCtrl::SetItemText(int iItem, int iSubItem, LPCTSTR pszText)
{
    REPORTITEM item;
    item.mask = RIF_TEXT;
    item.iItem = iItem;
    item.iSubItem = iSubItem;
    // The cast only satisfies the shared structure; SetItem reads the text and does not write to
    // it.
    item.pszText = const_cast<LPTSTR>(pszText);
    return SetItem(&item);
}

CString CReportCtrl::GetItemCellString(int iItem)
{
    const REPORTROW* pRow = rowOf(iItem, -1, 0);
    return pRow ? pRow->cells.GetString() : CString();
}

// Returns the new item's index or -2, because -1 is the number of the extra row. An index equal to
// the count appends. The item is first inserted with empty cells and then filled by SetItem.
int CReportCtrl::InsertItem(const REPORTITEM* pItem)
{
    if ((m_dwStyle & RCS_VIRTUAL) || pItem == nullptr)
        return -2;
    const int iItem = pItem->iItem;
    if (iItem < 0 || iItem > GetItemCount() || pItem->iSubItem >= GetColumnCount())
        return -2;
    try
    {
        REPORTROW row;
        row.cells.Create(GetColumnCount());
        m_arrayItems.insert(m_arrayItems.begin() + iItem, std::move(row));
        try
        {
            // Example: rows {2, 0, 1} with a new item 1. Numbers from 1 up are raised, giving {3,
            // 0, 2}, and then the new item goes in at row 1: {3, 1, 0, 2}. The new item appears at
            // the row equal to its index, even in a sorted list.
            for (int& r : m_arrayRows)
            {
                if (r >= iItem)
                    ++r;
            }
            m_arrayRows.insert(m_arrayRows.begin() +
                                   std::min<size_t>(static_cast<size_t>(iItem), m_arrayRows.size()),
                               iItem);
        }
        catch (const std::bad_alloc&)
        {
            // Undoes the renumbering. After the first loop no entry equals iItem, so the greater
            // ones are exactly those that were raised. Items and rows must again be equal in
            // number before the function returns.
            for (int& r : m_arrayRows)
            {
                if (r > iItem)
                    --r;
            }
            m_arrayItems.erase(m_arrayItems.begin() + iItem);
            return -2;
        }
    }
    catch (const std::bad_alloc&)
    {
        return -2;
    }
    m_bUpdateItemMap = TRUE;
    ++m_iRowCount;
    if (m_iFocusRow >= iItem)
        ++m_iFocusRow;
    // Comes after the row tables and the row count are complete, because SetItem checks the index
    // against the item count and redraws the row.
    SetItem(pItem);
    refreshVerticalBar();
    // The selection list holds item numbers, so the entries behind the new item move along with
    // their items.
    for (int& s : m_listSelection)
    {
        if (s >= iItem)
            ++s;
    }
    return iItem;
}

BOOL CReportCtrl::DeleteItem(int iItem)
{
    if ((m_dwStyle & RCS_VIRTUAL) || iItem < 0 || iItem >= GetItemCount())
        return FALSE;
    // The owner is told while the item still exists and its lParam can be read. Its handler may
    // change the items, so the index is checked again afterwards.
    Notify(RCN_ITEMDELETED, iItem, 0, 0, m_arrayItems[static_cast<size_t>(iItem)].lParam);
    if (iItem >= GetItemCount()) // the owner changed the items meanwhile
        return FALSE;
    m_arrayItems.erase(m_arrayItems.begin() + iItem);
    // Example: with rows {3, 1, 0, 2}, deleting item 1 leaves {3, 0, 2}, and closing the gap gives
    // {2, 0, 1}. Without the renumbering, rows would point to the wrong items or past the end.
    m_arrayRows.erase(std::remove(m_arrayRows.begin(), m_arrayRows.end(), iItem), m_arrayRows.end());
    for (int& r : m_arrayRows)
    {
        if (r > iItem)
            --r;
    }
    m_listSelection.erase(std::remove(m_listSelection.begin(), m_listSelection.end(), iItem),
                          m_listSelection.end());
    for (int& s : m_listSelection)
    {
        if (s > iItem)
            --s;
    }
    m_bUpdateItemMap = TRUE;
    --m_iRowCount;
    if (m_iFocusRow >= iItem)
    {
        --m_iFocusRow;
        m_iFocusRow = std::min(m_iFocusRow, m_iRowCount - 1);
    }
    const int iFirst = scrollPos(SB_VERT);
    int iLast = iFirst;
    GetVisibleRows(TRUE, nullptr, &iLast);
    if (iItem >= iFirst || iLast >= m_iRowCount - 1)
        refitVerticalPosition();
    else
        refreshVerticalBar();
    Invalidate();
    return TRUE;
}

BOOL CReportCtrl::DeleteAllItems()
{
    // The sort mark is removed even for a virtual control, which then returns FALSE because it
    // stores no items to delete.
    if (m_wndHeader.GetSafeHwnd())
        m_wndHeader.SetSortColumn(-1, TRUE);
    if (m_dwStyle & RCS_VIRTUAL)
        return FALSE;
    // Each owner notice is sent before the arrays are cleared, so the handler can still read the
    // items. The size is read anew on each pass in case a handler changes it.
    for (int i = 0; i < static_cast<int>(m_arrayItems.size()); ++i)
        Notify(RCN_ITEMDELETED, i, 0, 0, m_arrayItems[static_cast<size_t>(i)].lParam);
    m_arrayRows.clear();
    m_arrayItems.clear();
    m_listSelection.clear();
    m_bUpdateItemMap = TRUE;
    m_iRowCount = 0;
    m_iFocusRow = -2;
    if (m_hWnd)
    {
        SetScrollPos(SB_VERT, 0);
        ScrollWindow(SB_VERT, 0);
        Invalidate();
    }
    return TRUE;
}

// Only for a virtual control, whose item count is this number alone. Selected items past the new
// end are forgotten, and cached rows are flushed because their contents may no longer fit.
BOOL CReportCtrl::SetItemCount(int iCount)
{
    if (!(m_dwStyle & RCS_VIRTUAL) || iCount < 0)
        return FALSE;
    m_iRowCount = iCount;
    m_iFocusRow = std::min(m_iFocusRow, iCount - 1);
    m_listSelection.erase(std::remove_if(m_listSelection.begin(), m_listSelection.end(),
                                         [iCount](int s) { return s >= iCount; }),
                          m_listSelection.end());
    FlushCache(-2);
    if (m_hWnd)
    {
        Invalidate();
        ScrollWindow(SB_VERT, std::min(iCount, scrollPos(SB_VERT)));
    }
    return TRUE;
}

// ---- Rows, selection, focus -------------------------------------------------------------------------

int CReportCtrl::GetRowFromItem(int iItem)
{
    return GetRowFromItemPrivate(iItem);
}

int CReportCtrl::GetItemFromRow(int iRow)
{
    return GetItemFromRowPrivate(iRow);
}

int CReportCtrl::GetFirstSelectedItem()
{
    // The search starts behind the given number, so -2 makes it begin with the extra row, -1.
    return GetNextSelectedItem(-2);
}

int CReportCtrl::GetNextSelectedItem(int iItem)
{
    for (int i = iItem + 1; i < GetItemCount(); ++i)
    {
        if (i < -1)
            continue;
        REPORTITEM item;
        item.mask = RIF_STATE;
        item.iItem = i;
        if (GetItem(&item) && (item.nState & RIS_SELECTED))
            return i;
    }
    // Zero and -1 are real items, so the end of the search is reported as -2. A loop over the
    // selection must compare with -2.
    return -2;
}

void CReportCtrl::GetFocusedCell(int* piRow, int* piPosition) const
{
    if (piRow)
        *piRow = m_iFocusRow;
    if (piPosition)
        *piPosition = m_iFocusColumn;
}

// Scrolls no further than needed: a row above the view becomes the first one, a row below it
// becomes the last one, and a visible row moves nothing. The extra row counts as visible and an
// unknown item gives FALSE.
BOOL CReportCtrl::EnsureVisible(int iItem, BOOL bWholeOnly)
{
    const int iRow = GetRowFromItemPrivate(iItem);
    if (iRow == -1)
        return TRUE;
    if (iRow < 0 || iRow >= m_iRowCount)
        return FALSE;
    int iFirst = scrollPos(SB_VERT);
    int iLast = iFirst;
    GetVisibleRows(bWholeOnly, &iFirst, &iLast);
    if (iRow < iFirst)
        ScrollWindow(SB_VERT, iRow);
    else if (iRow > iLast)
    {
        int iTop = 0;
        int iEnd = iRow;
        // Here the last argument reverses the calculation: for iRow as the last visible row it
        // finds the row that has to be on top. Previews make rows unequally high, so this cannot
        // be had by subtracting a fixed number.
        GetVisibleRows(bWholeOnly, &iTop, &iEnd, TRUE);
        ScrollWindow(SB_VERT, std::max(0, iTop));
    }
    return TRUE;
}

void CReportCtrl::RedrawItems(int iFirst, int iLast)
{
    if (!m_hWnd)
        return;
    // After sorting, neighboring items may lie on rows far apart, so a range of items is handled
    // by invalidating the whole report area. Only a single item is redrawn by its row.
    if (iLast == iFirst || iLast == -2)
        RedrawRows(GetRowFromItemPrivate(iFirst), -2, FALSE);
    else
        InvalidateRect(m_rectReport, FALSE);
}

void CReportCtrl::FlushCacheItem(int iItem)
{
    if ((m_dwStyle & RCS_VIRTUAL) || m_bCacheItems)
        FlushCache(iItem);
}

// ---- Geometry and hit testing -----------------------------------------------------------------------

BOOL CReportCtrl::GetItemRect(int iItem, int iSubItem, RECT* pRect, UINT nArea)
{
    // nArea chooses the whole cell (0), the image (1), the check box (2) or the text (3). FALSE is
    // also the answer when the part is absent, does not fit, or the column is hidden.
    if (pRect == nullptr || nArea > 3)
        return FALSE;
    const int iRow = GetRowFromItemPrivate(iItem);
    const int iPosition = GetPositionFromColumn(iSubItem);
    if (iRow == -2 || iPosition < 0 || !GetRowRect(iRow, iPosition, pRect, TRUE))
        return FALSE;
    if (nArea == 0)
        return TRUE;
    REPORTITEM item;
    item.iItem = iItem;
    item.iSubItem = iSubItem;
    if (!GetItem(&item))
        return FALSE;
    CRect cell(*pRect);
    // Example: a cell from 100 to 200 with spacing 4, an image 16 wide and a check box 13 wide has
    // the image at 104 to 120, the check box at 124 to 137 and the text at 141 to 196. Absent
    // parts take no room.
    int x = cell.left + m_iSpacing;
    const bool bImage = (item.mask & RIF_IMAGE) != 0;
    const bool bCheck = (item.mask & RIF_CHECK) != 0;
    if (nArea == 1)
    {
        if (!bImage || x + m_sizeImage.cx > cell.right - m_iSpacing)
            return FALSE;
        *pRect = CRect(x, cell.top, x + m_sizeImage.cx, cell.bottom);
        return TRUE;
    }
    if (bImage)
        x += m_sizeImage.cx + m_iSpacing;
    if (nArea == 2)
    {
        if (!bCheck || x + m_sizeCheck.cx > cell.right - m_iSpacing)
            return FALSE;
        *pRect = CRect(x, cell.top, x + m_sizeCheck.cx, cell.bottom);
        return TRUE;
    }
    if (bCheck)
        x += m_sizeCheck.cx + m_iSpacing;
    if (x >= cell.right - m_iSpacing)
        return FALSE;
    *pRect = CRect(x, cell.top, cell.right - m_iSpacing, cell.bottom);
    return TRUE;
}

// Gives the size the cell needs, not the one it has, with the upper left corner at 0, 0. For
// iSubItem -1 it is the default column width and the row height.
BOOL CReportCtrl::MeasureItem(int iItem, int iSubItem, RECT* pRect)
{
    if (pRect == nullptr)
        return FALSE;
    *pRect = CRect(0, 0, m_iDefaultWidth, m_iRowHeight);
    if (iSubItem == -1)
        return TRUE;
    char szText[kMaxText + 1] = {};
    REPORTITEM item;
    item.mask = RIF_TEXT;
    item.iItem = iItem;
    item.iSubItem = iSubItem;
    item.pszText = szText;
    item.cchTextMax = sizeof szText;
    if (!GetItem(&item))
        return FALSE;
    // Each part present adds its width and one spacing: with spacing 4, an image of 16 and text of
    // 50, the result is 4 + 20 + 54 = 78.
    int cx = m_iSpacing;
    if (item.mask & RIF_IMAGE)
        cx += m_sizeImage.cx + m_iSpacing;
    if (item.mask & RIF_CHECK)
        cx += m_sizeCheck.cx + m_iSpacing;
    if (item.mask & RIF_TEXT)
    {
        CClientDC dc(this);
        // Bold rows are measured in the bold font, since their text is wider. The former font goes
        // back into the device context before that is released.
        CFont* pOld = dc.SelectObject((item.nState & RIS_BOLD) ? &m_fontBold : &m_font);
        cx += dc.GetTextExtent(szText, static_cast<int>(std::strlen(szText))).cx + m_iSpacing;
        dc.SelectObject(pOld);
    }
    pRect->right = cx;
    return TRUE;
}

// Returns the item and fills in the rest step by step: first the area, then the row, then the
// cell. The fields are set to "nothing hit" at the start, so each early return leaves valid
// values.
int CReportCtrl::HitTest(REPORTHITTEST* pHit)
{
    if (pHit == nullptr)
        return -2;
    pHit->nFlags = 0;
    pHit->iItem = -2;
    pHit->iSubItem = -1;
    pHit->iRow = -2;
    pHit->iColumn = -1;
    const CPoint pt(pHit->pt);
    CRect rectExtra = m_rectExtra;
    rectExtra.bottom -= 2 * GetSystemMetrics(SM_CYDLGFRAME);
    const bool bInExtra = (m_dwStyle & RCS_EXTRAROW) && rectExtra.PtInRect(pt);
    if (!bInExtra && !m_rectReport.PtInRect(pt))
    {
        // Outside the report two flags can be set together, for example above and to the left.
        // These are the directions in which the point misses the area.
        if (pt.y < m_rectReport.top)
            pHit->nFlags |= RHT_ABOVE;
        if (pt.y >= m_rectReport.bottom)
            pHit->nFlags |= RHT_BELOW;
        if (pt.x < m_rectReport.left)
            pHit->nFlags |= RHT_TOLEFT;
        if (pt.x >= m_rectReport.right)
            pHit->nFlags |= RHT_TORIGHT;
        return -2;
    }
    int iTop = 0;
    if (bInExtra)
    {
        pHit->iRow = -1;
        pHit->iItem = -1;
        // Set before the cell is examined, because HitTestCell adds its image, check or text flag
        // to this one.
        pHit->nFlags = RHT_ONITEMEXTRA;
        iTop = rectExtra.top;
    }
    else if (!HitTestRow(pt, pHit, iTop))
        return pHit->iItem;
    HitTestCell(pt, iTop, pHit);
    return pHit->iItem;
}

// Returns TRUE only if the cell under the point remains to be found. On a preview the row and item
// are known but there is no column, so FALSE ends the search.
BOOL CReportCtrl::HitTestRow(const CPoint& pt, REPORTHITTEST* pHit, int& iTop)
{
    int y = m_rectReport.top;
    for (int r = scrollPos(SB_VERT); r < m_iRowCount && y < m_rectReport.bottom; ++r)
    {
        REPORTROW* pRow = rowOf(GetItemFromRowPrivate(r), -1, 0);
        const int nPreview = pRow ? pRow->nPreview : 0;
        // Rows have different heights, so they are added up from the first visible one. With the
        // top at 20, a row height of 18 and a preview of 30, the row covers 20 to 67, and from 38
        // on the point is on the preview.
        const int yEnd = y + m_iRowHeight + nPreview;
        if (pt.y >= y && pt.y < yEnd)
        {
            pHit->iRow = r;
            pHit->iItem = GetItemFromRowPrivate(r);
            iTop = y;
            if (nPreview > 0 && pt.y >= y + m_iRowHeight)
            {
                pHit->nFlags = RHT_ONITEMPREVIEW;
                return FALSE;
            }
            return TRUE;
        }
        y = yEnd;
    }
    pHit->nFlags = RHT_NOWHERE;
    return FALSE;
}

void CReportCtrl::HitTestCell(const CPoint& pt, int iTop, REPORTHITTEST* pHit)
{
    // The header position under the point (header coordinates are shifted by the scroll position).
    const int xHeader = pt.x + scrollPos(SB_HORZ);
    int iPosition = -1;
    CRect rectItem;
    // Walks the display positions from left to right; m_arrayHeaderOrder turns a position into the
    // header item. Scrolled by 100, a point at x 30 is looked for at 130.
    for (int p = 0; p < GetShownColumnCount(); ++p)
    {
        CRect r;
        if (m_wndHeader.GetItemRect(m_arrayHeaderOrder[static_cast<size_t>(p)], &r) && xHeader >= r.left &&
            xHeader < r.right)
        {
            iPosition = p;
            rectItem = r;
            break;
        }
    }
    if (iPosition < 0)
    {
        pHit->iColumn = GetShownColumnCount();
        pHit->nFlags = RHT_NOWHERE;
        return;
    }
    // iColumn is the display position and iSubItem the column number; they differ once columns are
    // hidden or rearranged.
    pHit->iColumn = iPosition;
    pHit->iSubItem = GetColumnFromPosition(iPosition);
    pHit->rect = CRect(rectItem.left, iTop, rectItem.right, iTop + m_iRowHeight);
    REPORTITEM item;
    item.iItem = pHit->iItem;
    item.iSubItem = pHit->iSubItem;
    GetItem(&item);
    // The cell's parts are measured in header coordinates, like the rectangle.
    int xEnd = rectItem.left + m_iSpacing;
    if (item.mask & RIF_IMAGE)
        xEnd += m_sizeImage.cx + m_iSpacing;
    if (xHeader < xEnd)
        pHit->nFlags |= RHT_ONITEMIMAGE;
    else if ((item.mask & RIF_CHECK) && xHeader < xEnd + m_sizeCheck.cx + m_iSpacing)
        pHit->nFlags |= RHT_ONITEMCHECK;
    else
        pHit->nFlags |= RHT_ONITEMTEXT;
}

// ---- Sorting ----------------------------------------------------------------------------------------

BOOL CReportCtrl::SortItems(int iColumn, BOOL bAscending)
{
    if (m_dwStyle & RCS_VIRTUAL)
        return FALSE;
    // The header is marked even if there are no items to sort. Sorting by a hidden column passes
    // -1, so no header item is marked.
    if (m_wndHeader.GetSafeHwnd())
        m_wndHeader.SetSortColumn(headerItemOfColumn(iColumn), bAscending);
    if (GetItemCount() == 0)
        return FALSE;
    // The focus is kept as a row, which holds another item after sorting. The item is noted here
    // and its new row looked up afterwards.
    const int iFocusItem = m_iFocusRow >= 0 ? GetItemFromRowPrivate(m_iFocusRow) : -2;
    QuickSort(iColumn, 0, GetItemCount() - 1, bAscending);
    // Must be set before GetRowFromItemPrivate is called, as the rows have just changed places.
    m_bUpdateItemMap = TRUE;
    if (iFocusItem >= 0)
    {
        m_iFocusRow = GetRowFromItemPrivate(iFocusItem);
        int iTop = 0;
        int iLast = m_iRowCount - 1;
        // Finds the top row that puts the last row at the bottom. With 100 rows of which 20 fit,
        // that is 80, so a focus on row 95 scrolls to 80 and leaves no empty space below.
        GetVisibleRows(TRUE, &iTop, &iLast, TRUE);
        ScrollWindow(SB_VERT, std::max(0, std::min(m_iFocusRow, iTop)));
    }
    // Detail rows (bold) go; the owning view inserts them again for the rows it keeps expanded.
    for (int i = GetItemCount() - 1; i >= 0; --i)
    {
        if (m_arrayItems[static_cast<size_t>(i)].nState & RIS_BOLD)
            DeleteItem(i);
    }
    reexpandRows();
    if (m_hWnd)
        Invalidate();
    return TRUE;
}

void CReportCtrl::reexpandRows()
{
    if (m_pReportView == nullptr)
        return;
    // Walked by display row, the row the view is given: the detail rows it inserts lie directly
    // below, so the walk goes on after them and also looks at the row that follows the block (an
    // expanded row there keeps its details too).
    for (int iRow = 0; iRow < m_iRowCount; ++iRow)
    {
        REPORTITEM item;
        item.iItem = GetItemFromRowPrivate(iRow);
        item.iSubItem = 0;
        // Only a row whose cell 0 has the expanded image is handed to the view.
        if (item.iItem < 0 || !GetItem(&item) || !(item.mask & RIF_IMAGE) || item.iImage != kExpandedImage)
            continue;
        const int nInserted = m_pReportView->ExpandItem(iRow);
        // With four detail rows inserted below row 3, iRow becomes 7 and the loop goes on with row
        // 8. m_iRowCount is read on each pass, so the inserted rows are counted.
        if (nInserted > 0)
            iRow += nInserted;
    }
}

// Both buffers start out empty, so a cell without text sorts before one with text. Item numbers
// out of range and cells that cannot be read count as equal.
int CReportCtrl::CompareItems(int iColumn, int iItem1, int iItem2)
{
    const int nCount = GetItemCount();
    if (iItem1 < 0 || iItem2 < 0 || iItem1 >= nCount || iItem2 >= nCount)
        return 0;
    char szText1[kMaxText + 1] = {};
    char szText2[kMaxText + 1] = {};
    REPORTITEM item1;
    item1.mask = RIF_TEXT;
    item1.iItem = iItem1;
    item1.iSubItem = iColumn;
    item1.pszText = szText1;
    item1.cchTextMax = sizeof szText1;
    REPORTITEM item2 = item1;
    item2.iItem = iItem2;
    item2.pszText = szText2;
    if (!GetItem(&item1) || !GetItem(&item2))
        return 0;
    // Columns that hold only images are ordered by image number. If just one of the two cells has
    // text, the text comparison decides.
    if (!(item1.mask & RIF_TEXT) && !(item2.mask & RIF_TEXT))
        return item1.iImage < item2.iImage ? -1 : (item1.iImage > item2.iImage ? 1 : 0);
    // Compares bytes, not numbers or language rules: "10" comes before "9" and "Z" before "a".
    return std::strcmp(szText1, szText2);
}

// Compares two cells already filled in by the caller, without reading the control. Null and empty
// text count the same here, and only if both texts are empty does the image number decide.
int CReportCtrl::CompareCells(const REPORTITEM* pItem1, const REPORTITEM* pItem2)
{
    const char* psz1 = (pItem1->pszText != nullptr) ? pItem1->pszText : "";
    const char* psz2 = (pItem2->pszText != nullptr) ? pItem2->pszText : "";
    if (*psz1 != '\0' || *psz2 != '\0')
        return std::strcmp(psz1, psz2);
    return pItem1->iImage < pItem2->iImage ? -1 : (pItem1->iImage > pItem2->iImage ? 1 : 0);
}
