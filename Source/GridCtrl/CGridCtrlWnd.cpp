// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: CGridCtrl as a window: its class "MFCGridCtrl", the message map, creation, the
// defaults of colours, images and wheel lines, the font (WM_SETFONT / WM_GETFONT), system colour
// changes, switching painting off and on, sizing and the notifications to the owner window
// (see CGridCtrl.h).
#include "GridCtrl/CGridCtrl.h"

#include "GridCtrl/GridDropTarget.h"
#include "GridCtrl/InPlaceEdit.h"
#include "GridCtrl/TitleTip.h"

#include "core/CCmdUI.h"
#include "core/Registry.h"
#include "ui/CClientDC.h"
#include "ui/CResourceManager.h"
#include "ui/CWinApp.h"
#include "ui/SystemMetrics.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// Makes the grid a window and works out the values the rest of the grid draws and measures with:
// font, margin, default sizes and system colours. Create and PreSubclassWindow both lead through
// SetGridFontFromDescription to OnSetFont, which derives the margin and the default sizes from the
// font's metrics; Create then gives those sizes to the rows and columns that already exist. Later
// WM_SIZE and colour messages adjust this state in place. Events for the owner window leave
// through SendMessageToParent, which waits for the answer.
constexpr LPCTSTR kGridClassName = "MFCGridCtrl";

// Icons of the grid's own image lists.
constexpr UINT kIconUnchecked = 320;
constexpr UINT kIconChecked = 321;
constexpr UINT kIconSortDescending = 322;
constexpr UINT kIconSortAscending = 323;
constexpr UINT kIconDropLeft = 5227;
constexpr UINT kIconDropRight = 5228;

// Nested WM_SIZE messages of any grid return at once.
bool g_bInOnSize = false;

void AddIcon(CImageList& list, UINT nIcon)
{
    if (HICON hIcon = AfxLoadIcon(nIcon))
        list.Add(hIcon);
}

// The desktop's wheel lines: "WheelScrollLines" under Control Panel\Desktop, 3 when missing.
UINT ReadWheelScrollLines()
{
    UINT nLines = 3;
    HKEY hKey = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, KEY_QUERY_VALUE, &hKey) == ERROR_SUCCESS)
    {
        char szData[128] = {};
        // One byte stays out of the query, so the zeroed buffer ends in a zero even when the
        // stored string has no terminator.
        DWORD dwSize = sizeof(szData) - 1;
        DWORD dwType = 0;
        // A value that is missing or longer than 127 bytes fails here and leaves 3. Otherwise the
        // text is read as decimal: "5" gives 5, and text without leading digits gives 0.
        if (RegQueryValueEx(hKey, "WheelScrollLines", nullptr, &dwType, reinterpret_cast<LPBYTE>(szData),
                            &dwSize) == ERROR_SUCCESS)
            nLines = static_cast<UINT>(std::strtoul(szData, nullptr, 10));
        RegCloseKey(hKey);
    }
    return nLines;
}
} // namespace

BEGIN_MESSAGE_MAP(CGridCtrl, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_SYSCOLORCHANGE()
ON_MESSAGE(WM_SETFONT, OnSetFont)
ON_MESSAGE(WM_GETFONT, OnGetFont)
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_WM_GETDLGCODE()
ON_WM_TIMER()
ON_WM_CAPTURECHANGED()
ON_WM_SETCURSOR()
ON_WM_MOUSEWHEEL()
ON_WM_MOUSEMOVE()
ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_NOTIFY(GVN_ENDLABELEDIT, IDC_INPLACE_CONTROL, OnEndInPlaceEdit)
ON_COMMAND(ID_EDIT_COPY, OnEditCopyCommand)
ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopy)
ON_COMMAND(ID_EDIT_CUT, OnEditCutCommand)
ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCut)
ON_COMMAND(ID_EDIT_PASTE, OnEditPasteCommand)
ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
ON_COMMAND(ID_EDIT_SELECT_ALL, OnEditSelectAllCommand)
ON_UPDATE_COMMAND_UI(ID_EDIT_SELECT_ALL, OnUpdateEditSelectAll)
END_MESSAGE_MAP()

// ---- Construction and creation ----

BOOL CGridCtrl::RegisterWindowClass()
{
    // Without CS_DBLCLKS the window would get no WM_LBUTTONDBLCLK. A class brush made from a
    // system colour is its index plus one, because COLOR_SCROLLBAR is 0 and would read as no
    // brush.
    if (AfxRegisterNamedWndClass(kGridClassName, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                 reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1))))
        return TRUE;
    TRACE("CGridCtrl: the window class %s cannot be registered\n", kGridClassName);
    return FALSE;
}

void CGridCtrl::SetWindowDefaults()
{
    m_CheckImages.Create(15, 15, ILC_MASK | ILC_COLOR8, 2, 10);
    // The order of adding sets the index in the list: unchecked is 0, checked is 1. The sort and
    // drop lists below work the same way.
    AddIcon(m_CheckImages, kIconUnchecked);
    AddIcon(m_CheckImages, kIconChecked);
    m_SortImages.Create(8, 7, ILC_MASK | ILC_COLOR8, 2, 10);
    AddIcon(m_SortImages, kIconSortDescending);
    AddIcon(m_SortImages, kIconSortAscending);
    m_DropImages.Create(10, 9, ILC_MASK | ILC_COLOR24, 2, 1);
    AddIcon(m_DropImages, kIconDropLeft);
    AddIcon(m_DropImages, kIconDropRight);

    m_nRowsPerWheelNotch = ReadWheelScrollLines();

    // Each system colour is kept twice: as the plain system value here, and as the colour in use
    // below. OnSysColorChange compares the two to tell a default from a colour set otherwise.
    m_crWindowText = ::GetSysColor(COLOR_WINDOWTEXT);
    m_crWindowColour = ::GetSysColor(COLOR_WINDOW);
    m_cr3DFace = ::GetSysColor(COLOR_3DFACE);
    m_crShadowSys = ::GetSysColor(COLOR_3DSHADOW);
    m_crTextColour = m_crWindowText;
    m_crTextBkColour = m_crWindowColour;
    m_crShadow = m_crShadowSys;
    m_crFixedTextColour = m_crWindowText;
    m_crFixedBkColour = m_cr3DFace;
    m_crGridColour = RGB(192, 192, 192);
    m_SelectedCellMap.clear();
    m_PrevSelectedCellMap.clear();
}

BOOL CGridCtrl::Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle)
{
    if (pParentWnd == nullptr || pParentWnd->GetSafeHwnd() == nullptr)
        return FALSE;
    // The class must be registered by now: Create does not call RegisterWindowClass itself.
    if (!CWnd::Create(kGridClassName, nullptr, dwStyle, rect, pParentWnd, nID))
        return FALSE;
    // Windows made here do not pass through PreSubclassWindow: give them the grid font now.
    if (m_Font.GetSafeHandle() == nullptr)
        SetGridFontFromDescription();
    // Rows and columns made before the window take the defaults of the window's font.
    std::fill(m_arRowHeights.begin(), m_arRowHeights.end(), static_cast<UINT>(m_nDefaultRowHeight));
    std::fill(m_arColWidths.begin(), m_arColWidths.end(), static_cast<UINT>(m_nDefaultColumnWidth));
    // Row tops cached before the window existed were summed from the old heights, so all but the
    // top of row 0 are dropped.
    RowHeightsChanged(0);
    ResetScrollBars();
    if (m_pDropTarget == nullptr)
        m_pDropTarget = std::make_unique<CGridDropTarget>();
    m_pDropTarget->Register(this);
    if (m_bTitleTips)
    {
        m_pTitleTip = std::make_unique<CTitleTip>();
        m_pTitleTip->Create(this);
    }
    return TRUE;
}

void CGridCtrl::PreSubclassWindow()
{
    CWnd::PreSubclassWindow();
    SetGridFontFromDescription();
}

void CGridCtrl::SetGridFontFromDescription()
{
    CFont font;
    font.CreateFontIndirect(&m_Logfont);
    // OnSetFont takes only the description from this handle and builds m_Font from it, so the
    // temporary font can be deleted right after.
    OnSetFont(reinterpret_cast<WPARAM>(font.GetSafeHandle()), 0);
    font.DeleteObject();
    ResetScrollBars();
}

// ---- Painting switch ----

void CGridCtrl::SetRedraw(BOOL bAllowDraw, BOOL bResetScrollBars)
{
    TRACE("%s: Setting redraw to %s\n", GetRuntimeClass()->m_lpszClassName, bAllowDraw ? "TRUE" : "FALSE");
    // Only the change from off to on repaints; a repeated TRUE does not invalidate the window
    // again.
    if (bAllowDraw && !m_bAllowDraw && GetSafeHwnd())
        Invalidate(TRUE);
    m_bAllowDraw = bAllowDraw;
    if (bResetScrollBars)
        ResetScrollBars();
}

// ---- Messages ----

void CGridCtrl::OnSize(UINT nType, int cx, int cy)
{
    if (g_bInOnSize || GetSafeHwnd() == nullptr)
        return;
    // Showing or hiding a scroll bar changes the client area and can send another WM_SIZE from
    // inside ResetScrollBars; the flag stops that recursion.
    g_bInOnSize = true;
    SetFocus(); // ends an in-place edit
    CWnd::OnSize(nType, cx, cy);
    ResetScrollBars();
    g_bInOnSize = false;
}

LRESULT CGridCtrl::OnSetFont(WPARAM hFont, LPARAM /*lParam*/)
{
    const LRESULT result = Default();
    CFont* pFont = CFont::FromHandle(reinterpret_cast<HFONT>(hFont));
    LOGFONT lf = {};
    // A null or unreadable font leaves the grid's font, cell fonts and sizes as they were.
    if (pFont == nullptr || !pFont->GetLogFont(&lf))
        return result;
    m_Logfont = lf;
    // Every cell uses the grid font again.
    for (int row = 0; row < m_nRows; ++row)
        for (int col = 0; col < m_nCols; ++col)
            if (AGridCell* pCell = GetCell(row, col); pCell && pCell->GetOwnFont())
                pCell->SetOwnFont(nullptr);
    // AutoSizeNewRows looks at the use counts in this pool to find cells with a font of their own;
    // with the pool empty it finds none.
    m_fonts.clear();
    // Without a window only the description changes. Margin and default sizes wait until Create or
    // PreSubclassWindow comes through here again.
    if (GetSafeHwnd() == nullptr)
        return result;
    CClientDC dc(this);
    m_Font.DeleteObject();
    m_Font.CreateFontIndirect(&m_Logfont);
    CFont* pOld = dc.SelectObject(&m_Font);
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    // The margin is the width of one blank, so it grows with the font.
    m_nMargin = dc.GetTextExtent(" ", 1).cx;
    // m_Font must not stay selected in a DC, or a later DeleteObject on it could fail.
    dc.SelectObject(pOld);
    // With a text height of 16, no external leading and a margin of 4, a row gets 16 + 0 + 8 = 24;
    // with an average character width of 7, a column gets 12 * 7 + 8 = 92. Existing rows and
    // columns keep their sizes here.
    m_nDefaultRowHeight = tm.tmHeight + tm.tmExternalLeading + 2 * m_nMargin;
    m_nDefaultColumnWidth = 12 * tm.tmAveCharWidth + 2 * m_nMargin;
    Invalidate();
    return result;
}

LRESULT CGridCtrl::OnGetFont(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(m_Font.GetSafeHandle());
}

void CGridCtrl::OnSysColorChange()
{
    CWnd::OnSysColorChange();
    // A colour still equal to the old system value follows the new one; a different one stays.
    if (m_crTextColour == m_crWindowText)
        m_crTextColour = ::GetSysColor(COLOR_WINDOWTEXT);
    if (m_crTextBkColour == m_crWindowColour)
        m_crTextBkColour = ::GetSysColor(COLOR_WINDOW);
    if (m_crShadow == m_crShadowSys)
        m_crShadow = ::GetSysColor(COLOR_3DSHADOW);
    if (m_crFixedTextColour == m_crWindowText)
        m_crFixedTextColour = ::GetSysColor(COLOR_WINDOWTEXT);
    if (m_crFixedBkColour == m_cr3DFace)
        m_crFixedBkColour = ::GetSysColor(COLOR_3DFACE);
    // The stored system values change last, since the comparisons above need the old ones.
    m_crWindowText = ::GetSysColor(COLOR_WINDOWTEXT);
    m_crWindowColour = ::GetSysColor(COLOR_WINDOW);
    m_cr3DFace = ::GetSysColor(COLOR_3DFACE);
    m_crShadowSys = ::GetSysColor(COLOR_3DSHADOW);
}

// ---- Notifications ----

LRESULT CGridCtrl::SendMessageToParent(int nRow, int nCol, int nMessage)
{
    if (GetSafeHwnd() == nullptr)
        return 0;
    // The owner can be another window than the parent, and it is the owner that gets the message.
    CWnd* pOwner = GetOwner();
    if (pOwner == nullptr || pOwner->GetSafeHwnd() == nullptr)
        return 0;
    AGridNotify nm = {};
    nm.hdr.hwndFrom = m_hWnd;
    nm.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    nm.hdr.code = static_cast<UINT>(nMessage);
    nm.iRow = nRow;
    nm.iColumn = nCol;
    // The structure lives on this stack frame, so the receiver may use the pointer only during the
    // call. The owner's answer is returned; 0 also stands for no window or no owner.
    return pOwner->SendMessage(WM_NOTIFY, static_cast<WPARAM>(nm.hdr.idFrom), reinterpret_cast<LPARAM>(&nm));
}
