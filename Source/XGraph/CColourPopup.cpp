// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CColourPopup, the colour button's palette (see the header).
#include "XGraph/CColourPopup.h"

#include "ui/CBrush.h"
#include "ui/CClientDC.h"
#include "ui/CColorDialog.h"
#include "ui/CPaintDC.h"
#include "ui/CPen.h"
#include "ui/SystemMetrics.h"
#include "ui/WindowFunctions.h"

#include <algorithm>

namespace
{
// Draws a small palette window, follows the mouse and the arrow keys over its cells, and sends the
// result to the parent window as colour messages. A cell is known by one number, 0 and up for the
// colours in kColours and negative for the two text boxes, and helpers convert it to a grid place
// or a rectangle. Input handlers pass the new cell to ChangeSelection, which repaints and reports
// it. A finish goes through EndSelection, which sends the last message and destroys the window.
// OnNcDestroy then deletes the object, so no member may be used afterwards.
struct NamedColour
{
    COLORREF crColour;
    LPCTSTR lpszName;
};

// The names are the cells' tool tips, as they stand ("Pale green " ends in a blank).
const NamedColour kColours[CColourPopup::kColourCount] = {
    {RGB(0, 0, 0), "Black"},
    {RGB(165, 42, 0), "Brown"},
    {RGB(0, 64, 64), "Dark Olive Green"},
    {RGB(0, 85, 0), "Dark Green"},
    {RGB(0, 0, 94), "Dark Teal"},
    {RGB(0, 0, 139), "Dark blue"},
    {RGB(75, 0, 130), "Indigo"},
    {RGB(40, 40, 40), "Dark grey"},
    {RGB(139, 0, 0), "Dark red"},
    {RGB(255, 104, 32), "Orange"},
    {RGB(139, 139, 0), "Dark yellow"},
    {RGB(0, 147, 0), "Green"},
    {RGB(56, 142, 142), "Teal"},
    {RGB(0, 0, 255), "Blue"},
    {RGB(123, 123, 192), "Blue-grey"},
    {RGB(102, 102, 102), "Grey - 40"},
    {RGB(255, 0, 0), "Red"},
    {RGB(255, 173, 91), "Light orange"},
    {RGB(50, 205, 50), "Lime"},
    {RGB(60, 179, 113), "Sea green"},
    {RGB(127, 255, 212), "Aqua"},
    {RGB(125, 158, 192), "Light blue"},
    {RGB(128, 0, 128), "Violet"},
    {RGB(127, 127, 127), "Grey - 50"},
    {RGB(255, 192, 203), "Pink"},
    {RGB(255, 215, 0), "Gold"},
    {RGB(255, 255, 0), "Yellow"},
    {RGB(0, 255, 0), "Bright green"},
    {RGB(64, 224, 208), "Turquoise"},
    {RGB(192, 255, 255), "Skyblue"},
    {RGB(72, 0, 72), "Plum"},
    {RGB(192, 192, 192), "Light grey"},
    {RGB(255, 228, 225), "Rose"},
    {RGB(210, 180, 140), "Tan"},
    {RGB(255, 255, 224), "Light yellow"},
    {RGB(152, 251, 152), "Pale green "},
    {RGB(175, 238, 238), "Pale turquoise"},
    {RGB(104, 131, 139), "Pale blue"},
    {RGB(230, 230, 250), "Lavender"},
    {RGB(255, 255, 255), "White"},
};
} // namespace

BEGIN_MESSAGE_MAP(CColourPopup, CWnd)
ON_WM_NCDESTROY()
ON_WM_LBUTTONUP()
ON_WM_PAINT()
ON_WM_MOUSEMOVE()
ON_WM_KEYDOWN()
ON_WM_KILLFOCUS()
ON_WM_ACTIVATEAPP()
ON_MESSAGE(WM_QUERYNEWPALETTE, OnQueryNewPalette)
ON_MESSAGE(WM_PALETTECHANGED, OnPaletteChanged)
END_MESSAGE_MAP()

COLORREF CColourPopup::GetColour(int nIndex)
{
    // CLR_DEFAULT cannot be mistaken for a cell's colour: RGB leaves the high byte at zero, and
    // CLR_DEFAULT has it set.
    return nIndex >= 0 && nIndex < kColourCount ? kColours[nIndex].crColour : CLR_DEFAULT;
}

LPCTSTR CColourPopup::GetColourName(int nIndex)
{
    return nIndex >= 0 && nIndex < kColourCount ? kColours[nIndex].lpszName : "";
}

// Initialise has to run first, because Create sizes the window with the row count, margin, box
// size and font it sets.
CColourPopup::CColourPopup(CPoint point, COLORREF crColour, CWnd* pParentWnd, LPCTSTR lpszDefaultText,
                           LPCTSTR lpszCustomText)
{
    Initialise();
    Create(point, crColour, pParentWnd, lpszDefaultText, lpszCustomText);
}

CColourPopup::~CColourPopup() = default;

void CColourPopup::Initialise()
{
    // Rounds up, so that a partly filled last row still gets its height: 40 colours in 8 columns
    // give 5 rows, 41 would give 6.
    m_nNumRows = m_nNumColours / m_nNumColumns + (m_nNumColours % m_nNumColumns ? 1 : 0);
    // An edge width of 2 leaves 18 - 4 - 2 = 12 pixels inside a cell, so the box stays at 18. A
    // width of 7 would leave only 2, and the box grows to 14 + 7 = 21, which leaves exactly 5.
    m_nMargin = ::GetSystemMetrics(SM_CXEDGE);
    // The colour inside a cell must keep at least 5 pixels.
    if (m_nBoxSize - 2 * m_nMargin - 2 < 5)
        m_nBoxSize = 2 * m_nMargin + 7;
    NONCLIENTMETRICS metrics{};
    metrics.cbSize = sizeof metrics;
    ::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    m_Font.CreateFontIndirect(&metrics.lfMessageFont);
}

BOOL CColourPopup::Create(CPoint point, COLORREF crColour, CWnd* pParentWnd, LPCTSTR lpszDefaultText,
                          LPCTSTR lpszCustomText)
{
    m_pParent = pParentWnd;
    m_crColour = m_crInitialColour = crColour;
    // A null text becomes an empty one, and an empty text is the test used throughout for a box
    // that is not shown.
    m_strDefaultText = lpszDefaultText ? lpszDefaultText : "";
    m_strCustomText = lpszCustomText ? lpszCustomText : "";
    const LPCTSTR lpszClass =
        AfxRegisterWndClass(CS_CLASSDC | CS_SAVEBITS | CS_HREDRAW | CS_VREDRAW, nullptr,
                            reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)), nullptr);
    // The size of 100 by 100 is only a start: SetWindowSize reads the corner back from the window
    // and sets the real size. The tool tips come after that, since they need the rectangles it
    // works out.
    if (!CWnd::CreateEx(0, lpszClass, "", WS_VISIBLE | WS_POPUP, point.x, point.y, 100, 100,
                        pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr, nullptr))
        return FALSE;
    SetWindowSize();
    CreateToolTips();
    FindCellFromColour(crColour);
    // A popup shown on the desktop is the active window: the keys come to it.
    SetFocus();
    // With the capture, moves and releases outside the window arrive here too, which is how a
    // click elsewhere can cancel.
    SetCapture();
    return TRUE;
}

// ---- Geometry ---------------------------------------------------------------------------------------

void CColourPopup::SetWindowSize()
{
    // One size serves both boxes, the larger width and height of the two texts, so the boxes come
    // out equally high. With a margin of 2 and a text of 60 by 13, it becomes 64 by 13 + 4 + 4 + 2
    // = 23.
    CSize text(0, 0);
    if (!m_strDefaultText.IsEmpty() || !m_strCustomText.IsEmpty())
    {
        CClientDC dc(this);
        CFont* pOldFont = dc.SelectObject(&m_Font);
        if (!m_strDefaultText.IsEmpty())
        {
            const CSize size = dc.GetTextExtent(m_strDefaultText);
            text.cx = std::max(text.cx, size.cx);
            text.cy = std::max(text.cy, size.cy);
        }
        if (!m_strCustomText.IsEmpty())
        {
            const CSize size = dc.GetTextExtent(m_strCustomText);
            text.cx = std::max(text.cx, size.cx);
            text.cy = std::max(text.cy, size.cy);
        }
        dc.SelectObject(pOldFont);
        text += CSize(2 * m_nMargin, 2 * m_nMargin);
        text.cy += 2 * m_nMargin + 2; // the separator line
    }

    // Only the top-left corner of the present window is kept. With a margin of 2 the colours alone
    // take 8 * 18 + 4 = 148 by 5 * 18 + 4 = 94.
    GetWindowRect(&m_WindowRect);
    m_WindowRect.right = m_WindowRect.left + m_nNumColumns * m_nBoxSize + 2 * m_nMargin;
    m_WindowRect.bottom = m_WindowRect.top + m_nNumRows * m_nBoxSize + 2 * m_nMargin;
    if (!m_strDefaultText.IsEmpty())
    {
        if (text.cx > m_WindowRect.Width())
            m_WindowRect.right = m_WindowRect.left + text.cx;
        // The box spans the inner width of the window, here 148 - 4 = 144. It runs from 2 down to
        // 4 + 23 = 27, so it is 25 high, and the window grows by 25 + 4 to 123.
        text.cx = m_WindowRect.Width() - 2 * m_nMargin;
        m_DefaultTextRect.SetRect(m_nMargin, m_nMargin, m_nMargin + text.cx, 2 * m_nMargin + text.cy);
        m_WindowRect.bottom += m_DefaultTextRect.Height() + 2 * m_nMargin;
    }
    if (!m_strCustomText.IsEmpty())
    {
        // This can widen the window only when there is no default box; otherwise text.cx has
        // already been cut to the window's inner width.
        if (text.cx > m_WindowRect.Width())
            m_WindowRect.right = m_WindowRect.left + text.cx;
        text.cx = m_WindowRect.Width() - 2 * m_nMargin;
        // The custom box starts at the height reached so far: from 123 to 123 + 2 + 23 = 148 in
        // the example, which makes the window 152 high.
        const int nHeight = m_WindowRect.Height();
        m_CustomTextRect.SetRect(m_nMargin, nHeight, m_nMargin + text.cx, nHeight + m_nMargin + text.cy);
        m_WindowRect.bottom += m_CustomTextRect.Height() + 2 * m_nMargin;
    }

    // On the screen: shifted left at its right edge, opened above the button at its bottom.
    const CSize screen(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    if (m_WindowRect.right > screen.cx)
        m_WindowRect.OffsetRect(-(m_WindowRect.right - screen.cx), 0);
    // Comes after the shift to the left, so a window wider than the screen shows its left part.
    if (m_WindowRect.left < 0)
        m_WindowRect.OffsetRect(-m_WindowRect.left, 0);
    if (m_WindowRect.bottom > screen.cy)
    {
        // Moving up by both heights clears the button when point is its lower left corner. With a
        // button from 976 to 1000 and a window 152 high, the bottom would be at 1152 on a screen
        // of 1080; moved up by 24 + 152 = 176, the window lies from 824 to 976.
        CRect parent;
        if (m_pParent && m_pParent->GetSafeHwnd())
            m_pParent->GetWindowRect(&parent);
        m_WindowRect.OffsetRect(0, -(parent.Height() + m_WindowRect.Height()));
    }
    MoveWindow(&m_WindowRect, TRUE);
}

void CColourPopup::CreateToolTips()
{
    // Without the tool tip control the popup still works, only without the names.
    if (!m_ToolTip.Create(this))
        return;
    for (int i = 0; i < m_nNumColours; ++i)
    {
        CRect rect;
        if (GetCellRect(i, rect))
            m_ToolTip.AddTool(this, GetColourName(i), &rect, static_cast<UINT_PTR>(i) + 1);
    }
}

// The boxes are tested before the range check, because their numbers are negative and would fail
// it.
BOOL CColourPopup::GetCellRect(int nIndex, CRect& rect) const
{
    if (nIndex == CUSTOM_BOX && !m_strCustomText.IsEmpty())
    {
        rect = m_CustomTextRect;
        return TRUE;
    }
    if (nIndex == DEFAULT_BOX && !m_strDefaultText.IsEmpty())
    {
        rect = m_DefaultTextRect;
        return TRUE;
    }
    if (nIndex < 0 || nIndex >= m_nNumColours)
        return FALSE;
    // Cell 18 is in column 2 and row 2. With a margin of 2 and a default box 25 high, its left is
    // 2 * 18 + 2 = 38 and its top 2 * 18 + 2 + 2 + 25 = 65.
    rect.left = GetColumn(nIndex) * m_nBoxSize + m_nMargin;
    rect.top = GetRow(nIndex) * m_nBoxSize + m_nMargin;
    if (!m_strDefaultText.IsEmpty())
        rect.top += m_nMargin + m_DefaultTextRect.Height();
    rect.right = rect.left + m_nBoxSize;
    rect.bottom = rect.top + m_nBoxSize;
    return TRUE;
}

// Turns the results of GetRow and GetColumn back into a cell number, so row 2 and column 3 give 2
// * 8 + 3 = 19. A box has its own number as both row and column, and either one is enough to
// recognise it.
int CColourPopup::GetIndex(int nRow, int nColumn) const
{
    if ((nRow == CUSTOM_BOX || nColumn == CUSTOM_BOX) && !m_strCustomText.IsEmpty())
        return CUSTOM_BOX;
    if ((nRow == DEFAULT_BOX || nColumn == DEFAULT_BOX) && !m_strDefaultText.IsEmpty())
        return DEFAULT_BOX;
    if (nRow < 0 || nColumn < 0 || nRow >= m_nNumRows || nColumn >= m_nNumColumns)
        return NO_CELL;
    // Refuses the empty places of a partly filled last row; 40 colours in 8 columns leave none.
    if (nRow * m_nNumColumns + nColumn >= m_nNumColours)
        return NO_CELL;
    return nRow * m_nNumColumns + nColumn;
}

// A box answers with its own negative number, which OnKeyDown compares with the box constants
// before it does arithmetic on the row.
int CColourPopup::GetRow(int nIndex) const
{
    if ((nIndex == CUSTOM_BOX && !m_strCustomText.IsEmpty()) ||
        (nIndex == DEFAULT_BOX && !m_strDefaultText.IsEmpty()))
        return nIndex;
    if (nIndex < 0 || nIndex >= m_nNumColours)
        return NO_CELL;
    return nIndex / m_nNumColumns;
}

int CColourPopup::GetColumn(int nIndex) const
{
    if ((nIndex == CUSTOM_BOX && !m_strCustomText.IsEmpty()) ||
        (nIndex == DEFAULT_BOX && !m_strDefaultText.IsEmpty()))
        return nIndex;
    if (nIndex < 0 || nIndex >= m_nNumColours)
        return NO_CELL;
    return nIndex % m_nNumColumns;
}

// Sets only the cell drawn as chosen. The highlight is left alone, so the popup opens with no hot
// cell.
void CColourPopup::FindCellFromColour(COLORREF crColour)
{
    if (crColour == CLR_DEFAULT && !m_strDefaultText.IsEmpty())
    {
        m_nChosenColourSel = DEFAULT_BOX;
        return;
    }
    for (int i = 0; i < m_nNumColours; ++i)
    {
        if (GetColour(i) == crColour)
        {
            m_nChosenColourSel = i;
            return;
        }
    }
    // A colour that is not in the table counts as a custom one. CLR_DEFAULT ends here too when
    // there is no default box.
    m_nChosenColourSel = m_strCustomText.IsEmpty() ? NO_CELL : CUSTOM_BOX;
}

// ---- Input ------------------------------------------------------------------------------------------

BOOL CColourPopup::PreTranslateMessage(MSG* pMsg)
{
    m_ToolTip.RelayEvent(pMsg);
    // The popup keeps the mouse while it is open (not while the colour dialog is shown): a click
    // anywhere ends it.
    if (!m_bChildWindowVisible && ::GetCapture() != m_hWnd)
    {
        // The message that finds the capture lost is used up by taking it back.
        SetCapture();
        return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

void CColourPopup::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // With no hot cell both are NO_CELL. Down and Right then go to the custom box if it is shown,
    // Up and Left to the default box if it is shown.
    int nRow = GetRow(m_nCurrentSel);
    int nColumn = GetColumn(m_nCurrentSel);
    const int nLast = m_nNumColours - 1;
    const bool bDefault = !m_strDefaultText.IsEmpty();
    const bool bCustom = !m_strCustomText.IsEmpty();
    const auto go = [&](int nIndex)
    {
        nRow = GetRow(nIndex);
        nColumn = GetColumn(nIndex);
    };
    // Where a move leaves the colours: the custom box, else the default box, else the first cell.
    const auto offTheColours = [&]
    {
        if (GetIndex(nRow, nColumn) < 0)
            go(bCustom ? CUSTOM_BOX : bDefault ? DEFAULT_BOX : 0);
    };

    // The keys walk a ring of default box, colours, custom box and default box again, passing over
    // a box that has no text.
    switch (nChar)
    {
    case VK_DOWN:
        if (nRow == DEFAULT_BOX)
            go(0);
        else if (nRow == CUSTOM_BOX)
            go(bDefault ? DEFAULT_BOX : 0);
        else
        {
            // From cell 35, row 4 and column 3, the row becomes 5. GetIndex refuses it, so the
            // highlight leaves the colours.
            ++nRow;
            offTheColours();
        }
        ChangeSelection(GetIndex(nRow, nColumn));
        break;
    case VK_UP:
        if (nRow == DEFAULT_BOX)
            go(bCustom ? CUSTOM_BOX : nLast);
        else if (nRow == CUSTOM_BOX)
            go(nLast);
        else if (nRow > 0)
            --nRow;
        else
            go(bDefault ? DEFAULT_BOX : bCustom ? CUSTOM_BOX : nLast);
        ChangeSelection(GetIndex(nRow, nColumn));
        break;
    case VK_RIGHT:
        if (nColumn == DEFAULT_BOX)
            go(0);
        else if (nColumn == CUSTOM_BOX)
            go(bDefault ? DEFAULT_BOX : 0);
        else
        {
            // At the right edge the move goes on in the next row: cell 15 is row 1, column 7 and
            // becomes row 2, column 0, which is cell 16.
            if (nColumn < m_nNumColumns - 1)
                ++nColumn;
            else
            {
                nColumn = 0;
                ++nRow;
            }
            offTheColours();
        }
        ChangeSelection(GetIndex(nRow, nColumn));
        break;
    case VK_LEFT:
        if (nColumn == DEFAULT_BOX)
            go(bCustom ? CUSTOM_BOX : nLast);
        else if (nColumn == CUSTOM_BOX)
            go(nLast);
        else if (nColumn > 0)
            --nColumn;
        else if (nRow > 0)
        {
            --nRow;
            nColumn = m_nNumColumns - 1;
        }
        else
            go(bDefault ? DEFAULT_BOX : bCustom ? CUSTOM_BOX : nLast);
        ChangeSelection(GetIndex(nRow, nColumn));
        break;
    case VK_ESCAPE:
        m_crColour = m_crInitialColour;
        EndSelection(MSG_COLOUR_CANCELLED);
        // EndSelection can destroy the window and with it this object, so the base class must not
        // be called after it.
        return;
    case VK_RETURN:
    case VK_SPACE:
        // With no hot cell, this reports the colour the popup opened on as the chosen one.
        EndSelection(MSG_COLOUR_CHOSEN);
        return;
    default:
        break;
    }
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CColourPopup::OnMouseMove(UINT nFlags, CPoint point)
{
    // Relative to the raised edge.
    point.x -= m_nMargin;
    point.y -= m_nMargin;
    int nNew;
    if (!m_strCustomText.IsEmpty() && m_CustomTextRect.PtInRect(point))
        nNew = CUSTOM_BOX;
    else if (!m_strDefaultText.IsEmpty() && m_DefaultTextRect.PtInRect(point))
        nNew = DEFAULT_BOX;
    else
    {
        // Takes the default box out of the height before dividing into rows. For the point (50,
        // 75), a margin of 2 and a default box 25 high, x is 48 and gives column 2, y is 73 - 25 =
        // 48 and gives row 2: cell 18.
        if (!m_strDefaultText.IsEmpty())
            point.y -= m_DefaultTextRect.Height();
        nNew = GetIndex(point.y / m_nBoxSize, point.x / m_nBoxSize);
        // The lower test also drops a box number that comes from plain division: a y of -36 gives
        // row -2, which equals CUSTOM_BOX. The highlight then stays on its last cell.
        if (nNew < 0 || nNew >= m_nNumColours)
        {
            CWnd::OnMouseMove(nFlags, point);
            return;
        }
    }
    // Moves within one cell are ignored, so the parent is not sent the same colour again and
    // again.
    if (nNew != m_nCurrentSel)
        ChangeSelection(nNew);
}

void CColourPopup::OnLButtonUp(UINT, CPoint point)
{
    // The popup holds the capture, so a release anywhere arrives here.
    ClientToScreen(&point);
    CRect window;
    GetWindowRect(&window);
    // A release inside the window but between the cells chooses the cell that is still
    // highlighted.
    EndSelection(window.PtInRect(point) ? MSG_COLOUR_CHOSEN : MSG_COLOUR_CANCELLED);
}

void CColourPopup::OnKillFocus(CWnd* pNewWnd)
{
    // Giving up the capture lets other windows have the mouse; PreTranslateMessage takes it back
    // if the popup goes on receiving messages.
    CWnd::OnKillFocus(pNewWnd);
    ::ReleaseCapture();
}

void CColourPopup::OnActivateApp(BOOL bActive, DWORD dwThreadID)
{
    // The base call comes first because EndSelection can delete this object. While the colour
    // dialog is open, the parent is told of a cancel here and still gets the dialog's own result
    // later.
    CWnd::OnActivateApp(bActive, dwThreadID);
    if (!bActive)
        EndSelection(MSG_COLOUR_CANCELLED);
}

LRESULT CColourPopup::OnQueryNewPalette(WPARAM wParam, LPARAM lParam)
{
    Invalidate();
    return DefWindowProc(WM_QUERYNEWPALETTE, wParam, lParam);
}

LRESULT CColourPopup::OnPaletteChanged(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = DefWindowProc(WM_PALETTECHANGED, wParam, lParam);
    // wParam is the window that caused the change; answering its own change with a repaint could
    // start an endless round.
    if (reinterpret_cast<HWND>(wParam) != m_hWnd)
        Invalidate();
    return result;
}

void CColourPopup::OnNcDestroy()
{
    // The base class still works on the object here, so the delete has to come last.
    CWnd::OnNcDestroy();
    delete this;
}

void CColourPopup::ChangeSelection(int nIndex)
{
    CClientDC dc(this);
    if (nIndex > m_nNumColours)
        nIndex = CUSTOM_BOX;
    if ((m_nCurrentSel >= 0 && m_nCurrentSel < m_nNumColours) || m_nCurrentSel == CUSTOM_BOX ||
        m_nCurrentSel == DEFAULT_BOX)
    {
        const int nOld = m_nCurrentSel;
        // Cleared before drawing, because DrawCellFrame compares m_nCurrentSel with the cell and
        // would paint the old one as hot again.
        m_nCurrentSel = NO_CELL;
        DrawCell(&dc, nOld);
    }
    m_nCurrentSel = nIndex;
    DrawCell(&dc, m_nCurrentSel);
    if (!m_pParent)
        return;
    // The custom box has no colour yet, so the parent is shown the opening one. m_crColour keeps
    // its value until EndSelection replaces it with the dialog's colour or the initial one.
    if (m_nCurrentSel == CUSTOM_BOX)
        m_pParent->SendMessage(MSG_COLOUR_CHANGED, m_crInitialColour, 0);
    else if (m_nCurrentSel == DEFAULT_BOX)
    {
        m_crColour = CLR_DEFAULT;
        m_pParent->SendMessage(MSG_COLOUR_CHANGED, CLR_DEFAULT, 0);
    }
    else if (m_nCurrentSel >= 0 && m_nCurrentSel < m_nNumColours)
    {
        m_crColour = GetColour(m_nCurrentSel);
        m_pParent->SendMessage(MSG_COLOUR_CHANGED, m_crColour, 0);
    }
}

void CColourPopup::EndSelection(UINT nMessage)
{
    ::ReleaseCapture();
    if (nMessage == MSG_COLOUR_CHOSEN && m_nCurrentSel == CUSTOM_BOX)
    {
        // Set before the dialog opens. It keeps PreTranslateMessage from taking the mouse away
        // from the dialog, and a nested EndSelection from destroying the window the dialog belongs
        // to.
        m_bChildWindowVisible = TRUE;
        CColorDialog dialog(m_crInitialColour, CC_FULLOPEN | CC_ANYCOLOR, this);
        if (dialog.DoModal() == IDOK)
            m_crColour = dialog.GetColor();
        else
            nMessage = MSG_COLOUR_CANCELLED;
        m_bChildWindowVisible = FALSE;
    }
    // Undoes what ChangeSelection stored on the way; a colour dialog left without OK ends here as
    // well.
    if (nMessage == MSG_COLOUR_CANCELLED)
        m_crColour = m_crInitialColour;
    // SendMessage returns only when the parent has handled the message, so the popup still exists
    // during that time.
    if (m_pParent)
        m_pParent->SendMessage(nMessage, m_crColour, 0);
    // A finish that comes while the colour dialog is shown only reports; the dialog's own ends it.
    if (!m_bChildWindowVisible)
        DestroyWindow();
}

// ---- Painting ---------------------------------------------------------------------------------------

void CColourPopup::OnPaint()
{
    CPaintDC dc(this);
    if (!m_strDefaultText.IsEmpty())
        DrawCell(&dc, DEFAULT_BOX);
    for (int i = 0; i < m_nNumColours; ++i)
        DrawCell(&dc, i);
    if (!m_strCustomText.IsEmpty())
        DrawCell(&dc, CUSTOM_BOX);
    // Cells and boxes begin m_nMargin inside the client area, which leaves the room for this edge.
    CRect rect;
    GetClientRect(&rect);
    dc.DrawEdge(&rect, EDGE_RAISED, BF_RECT);
}

void CColourPopup::DrawCellFrame(CDC* pDC, int nIndex, CRect& rect, bool bBox)
{
    // Hot wins over chosen: a chosen cell shows its lighter fill and sunken edge only while the
    // highlight is elsewhere.
    const bool bHot = m_nCurrentSel == nIndex;
    const bool bChosen = m_nChosenColourSel == nIndex;
    if (bChosen && !bHot)
        pDC->FillSolidRect(&rect, ::GetSysColor(bBox ? COLOR_3DLIGHT : COLOR_3DHILIGHT));
    else
        pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_3DFACE));
    if (bHot)
        pDC->DrawEdge(&rect, BDR_RAISEDINNER, BF_RECT);
    else if (bChosen)
        pDC->DrawEdge(&rect, BDR_SUNKENOUTER, BF_RECT);
}

void CColourPopup::DrawBoxText(CDC* pDC, const CString& strText, CRect& rect)
{
    CFont* pOldFont = pDC->SelectObject(&m_Font);
    pDC->SetBkMode(TRANSPARENT);
    // DT_VCENTER works only together with DT_SINGLELINE.
    pDC->DrawText(strText, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SelectObject(pOldFont);
}

void CColourPopup::DrawCell(CDC* pDC, int nIndex)
{
    if (nIndex == CUSTOM_BOX && !m_strCustomText.IsEmpty())
    {
        CRect rect = m_CustomTextRect;
        // The strip above the box holds the separator. For a rectangle from 123 to 148 and a
        // margin of 2, its two lines are at 123 and 124 and the box starts at 127.
        rect.top += 2 * m_nMargin;
        pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_3DFACE));
        const int nLeft = m_CustomTextRect.left + 2 * m_nMargin;
        const int nWidth = m_CustomTextRect.Width() - 4 * m_nMargin;
        pDC->FillSolidRect(nLeft, m_CustomTextRect.top, nWidth, 1, ::GetSysColor(COLOR_3DSHADOW));
        pDC->FillSolidRect(nLeft, m_CustomTextRect.top + 1, nWidth, 1, ::GetSysColor(COLOR_3DHILIGHT));
        rect.DeflateRect(1, 1);
        DrawCellFrame(pDC, nIndex, rect, true);
        DrawBoxText(pDC, m_strCustomText, rect);
        return;
    }
    if (nIndex == DEFAULT_BOX && !m_strDefaultText.IsEmpty())
    {
        pDC->FillSolidRect(&m_DefaultTextRect, ::GetSysColor(COLOR_3DFACE));
        CRect rect = m_DefaultTextRect;
        rect.DeflateRect(1, 1);
        DrawCellFrame(pDC, nIndex, rect, true);
        CRect outline = rect;
        outline.DeflateRect(2 * m_nMargin, 2 * m_nMargin);
        CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_3DSHADOW));
        CPen* pOldPen = pDC->SelectObject(&pen);
        // With the null brush, Rectangle draws only the outline and leaves the background of the
        // frame as it is.
        CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
        pDC->Rectangle(&outline);
        // The pen must be out of the device context before its destructor deletes it.
        pDC->SelectObject(pOldBrush);
        pDC->SelectObject(pOldPen);
        DrawBoxText(pDC, m_strDefaultText, rect);
        return;
    }
    CRect rect;
    // NO_CELL and a box without text end here, so ChangeSelection can pass its index on untested.
    if (nIndex < 0 || !GetCellRect(nIndex, rect))
        return;
    // No device of this platform works with a palette: the cell's colour is drawn as it is.
    DrawCellFrame(pDC, nIndex, rect, false);
    // With a margin of 2, 18 pixels less 3 on each side leave a swatch of 12 by 12 and keep the
    // frame visible around it.
    rect.DeflateRect(m_nMargin + 1, m_nMargin + 1);
    CBrush brush(
        PALETTERGB(GetRValue(GetColour(nIndex)), GetGValue(GetColour(nIndex)), GetBValue(GetColour(nIndex))));
    CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_3DSHADOW));
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->Rectangle(&rect);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}
