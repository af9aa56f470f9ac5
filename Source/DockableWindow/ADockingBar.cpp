// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the sizing docking bar of the main frame's work, output and debugger bars —
// its saved sizes, its share of a docked row and the parts of its client area.
#include "DockableWindow/ADockingBar.h"

#include "AMenu/AMenu.h"
#include "Services/ATarvikAppServices.h"
#include "Registry/APreferenceStore.h"

#include "core/Diagnostics.h"
#include "ui/CDockBar.h"
#include "ui/CFrameWnd.h"
#include "ui/CWinApp.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <cstdlib>

// Keeps three stored sizes for a bar, one for a horizontal row, one for a column and one for
// floating, and answers the framework's layout questions from them. While docked, its length comes
// from FittedLength, which divides the room among the visible bars that RowBars finds. The client
// area is described by rectangles for the sizing edges, the gripper and the inside, and hit
// testing, the close button and the content window all use them. Resizing the bar moves the
// content window along. The last functions prepare fonts, lists, texts and a delete menu.
IMPLEMENT_DYNAMIC(ADockingBar, CControlBar)

BEGIN_MESSAGE_MAP(ADockingBar, CControlBar)
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
ON_WM_SETCURSOR()
ON_WM_CANCELMODE()
END_MESSAGE_MAP()

namespace
{
constexpr int kEdge = 5;         // thickness of a sizing edge
constexpr int kGripper = 18;     // thickness of the gripper strip
constexpr int kCloseButton = 12; // side of the close button
constexpr int kPadding = 2;      // between the inside and the edges
} // namespace

ADockingBar::ADockingBar()
{
    // The edges and the gripper are the bar's own; the base's borders would only add to them.
    SetBorders(0, 0, 0, 0);
}

ADockingBar::~ADockingBar() = default;

BOOL ADockingBar::Create(LPCTSTR lpszTitle, CWnd* pParentWnd, CSize sizeDefault, UINT nID, DWORD dwStyle)
{
    SOFT_ASSERT(pParentWnd, return FALSE);
    // All three sizes start equal; LoadState can replace them one by one afterwards.
    m_sizeHorz = m_sizeVert = m_sizeFloat = sizeDefault;
    // dwStyle mixes two kinds of bits: the CBRS_ ones describe the bar and stay in m_dwStyle, the
    // rest go to the window.
    m_dwStyle = dwStyle & CBRS_ALL;
    const DWORD dwWndStyle = (dwStyle & ~CBRS_ALL) | WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    if (!CWnd::CreateEx(0, nullptr, lpszTitle, dwWndStyle, CRect(CPoint(0, 0), sizeDefault), pParentWnd, nID))
        return FALSE;
    SetBarStyleHelper(m_dwStyle);
    return TRUE;
}

// ---- Saved sizes ---------------------------------------------------------------------------------

CString ADockingBar::StateSection(LPCTSTR lpszProfileName) const
{
    // The control ID keeps bars saved under one profile name apart: "Main" and ID 42 give
    // "Main-SCBar-42".
    CString strSection;
    strSection.Format("%s-SCBar-%d", CString(lpszProfileName), int(GetDlgCtrlID()));
    return strSection;
}

// Call it after Create, which resets the sizes and gives the window the control ID used in the
// section name. A missing entry falls back to the current value, and a pair is taken only when
// both numbers are positive.
void ADockingBar::LoadState(LPCTSTR lpszProfileName)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return;
    const CString strSection = StateSection(lpszProfileName);
    auto read = [&](LPCTSTR lpszCX, LPCTSTR lpszCY, CSize& size)
    {
        const int cx = int(pApp->GetProfileInt(strSection, lpszCX, size.cx));
        const int cy = int(pApp->GetProfileInt(strSection, lpszCY, size.cy));
        // A damaged entry must not make the bar vanish or fill the screen with a negative size.
        if (cx > 0 && cy > 0)
            size = CSize(cx, cy);
    };
    read("sizeHorzCX", "sizeHorzCY", m_sizeHorz);
    read("sizeVertCX", "sizeVertCY", m_sizeVert);
    read("sizeFloatCX", "sizeFloatCY", m_sizeFloat);
}

// Tells a saved column size from a default one, which LoadState cannot do. The default of 0 makes
// a missing entry count as not stored.
BOOL ADockingBar::IsVertSizeStored(LPCTSTR lpszProfileName) const
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return FALSE;
    const CString strSection = StateSection(lpszProfileName);
    return int(pApp->GetProfileInt(strSection, "sizeVertCX", 0)) > 0 &&
           int(pApp->GetProfileInt(strSection, "sizeVertCY", 0)) > 0;
}

// Writes the stored sizes, not the window's present ones, so a length squeezed by FittedLength is
// not saved. The key names must match those in LoadState.
void ADockingBar::SaveState(LPCTSTR lpszProfileName) const
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return;
    const CString strSection = StateSection(lpszProfileName);
    pApp->WriteProfileInt(strSection, "sizeHorzCX", m_sizeHorz.cx);
    pApp->WriteProfileInt(strSection, "sizeHorzCY", m_sizeHorz.cy);
    pApp->WriteProfileInt(strSection, "sizeVertCX", m_sizeVert.cx);
    pApp->WriteProfileInt(strSection, "sizeVertCY", m_sizeVert.cy);
    pApp->WriteProfileInt(strSection, "sizeFloatCX", m_sizeFloat.cx);
    pApp->WriteProfileInt(strSection, "sizeFloatCY", m_sizeFloat.cy);
}

// ---- Place in the row ----------------------------------------------------------------------------

DWORD ADockingBar::DockedSide() const
{
    // A floating bar has a dock bar too, that of its small frame, so testing the pointer alone
    // would not do.
    if (m_pDockBar == nullptr || m_pDockBar->m_bFloating)
        return 0;
    return m_dwStyle & CBRS_ALIGN_ANY;
}

// Null entries in the dock bar's array separate the rows. In {null, A, B, null, C, null} a call on
// B steps back to A, then collects A and B and stops at the next null. The result is empty when
// the bar is in no dock bar.
std::vector<CControlBar*> ADockingBar::RowBars(BOOL bVisibleOnly) const
{
    std::vector<CControlBar*> row;
    if (m_pDockBar == nullptr)
        return row;
    const CPtrArray& arr = m_pDockBar->m_arrBars;
    const int nPos = m_pDockBar->FindBar(const_cast<ADockingBar*>(this));
    if (nPos < 0)
        return row;
    int nFirst = nPos;
    while (nFirst > 0 && arr.GetAt(nFirst - 1) != nullptr)
        --nFirst;
    for (INT_PTR i = nFirst; i < arr.GetSize() && arr.GetAt(i) != nullptr; ++i)
    {
        auto* pBar = static_cast<CControlBar*>(arr.GetAt(i));
        if (!bVisibleOnly || pBar->IsVisible())
            row.push_back(pBar);
    }
    return row;
}

// Looks at the direct visible neighbour only. If that is an ordinary toolbar the cast gives null,
// so no trailing edge is offered against a bar that cannot be sized.
ADockingBar* ADockingBar::NextInRow() const
{
    if (DockedSide() == 0)
        return nullptr;
    const std::vector<CControlBar*> row = RowBars(TRUE);
    const auto it = std::find(row.begin(), row.end(), static_cast<const CControlBar*>(this));
    if (it == row.end() || it + 1 == row.end())
        return nullptr;
    return dynamic_cast<ADockingBar*>(*(it + 1));
}

// The caller must have checked that the bar is docked, since m_pDockBar is used without a test.
// The stored lengths act as weights and are not changed, so the proportions return when the room
// grows again.
int ADockingBar::FittedLength(BOOL bHorz) const
{
    const int nOwn = bHorz ? m_sizeHorz.cx : m_sizeVert.cy;
    const CRect& rectRoom = m_pDockBar->m_rectLayout;
    const int nRoom = bHorz ? rectRoom.Width() : rectRoom.Height();
    if (nRoom <= 0)
        return nOwn; // no layout yet
    // The sizing bars share what the other bars of the row leave, in proportion to their stored
    // lengths; each one's share is cut from running totals so that the shares add up exactly.
    long long nBefore = 0;
    long long nTotal = 0;
    long long nMine = -1;
    int nFixed = 0;
    for (CControlBar* pBar : RowBars(TRUE))
    {
        if (auto* pSizing = dynamic_cast<ADockingBar*>(pBar))
        {
            // At least 1, so that the total used as divisor cannot be zero once this bar has been
            // found.
            const int nWeight = std::max(1, bHorz ? pSizing->m_sizeHorz.cx : pSizing->m_sizeVert.cy);
            if (pSizing == this)
            {
                nBefore = nTotal;
                nMine = nWeight;
            }
            nTotal += nWeight;
        }
        else
        {
            const CSize size = pBar->CalcFixedLayout(FALSE, bHorz);
            nFixed += bHorz ? size.cx : size.cy;
        }
    }
    if (nMine < 0)
        return nOwn; // hidden: it takes no room
    // Fixed bars can need more than the whole room; the shares then become 0 instead of negative.
    const long long nShared = std::max(0, nRoom - nFixed);
    // Three equal weights of 1 in a room of 100 give the cuts 33, 66 and 100, hence lengths 33, 33
    // and 34. Rounding each share alone would give 99 and leave a gap. The products are long long
    // to avoid overflow.
    return int((nBefore + nMine) * nShared / nTotal - nBefore * nShared / nTotal);
}

// ---- Layout --------------------------------------------------------------------------------------

CSize ADockingBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    // Only the length stretches; the thickness is the stored one in both directions.
    if (bHorz)
        return CSize(bStretch ? 32767 : m_sizeHorz.cx, m_sizeHorz.cy);
    return CSize(m_sizeVert.cx, bStretch ? 32767 : m_sizeVert.cy);
}

CSize ADockingBar::CalcDynamicLayout(int nLength, DWORD dwMode)
{
    (void)nLength;
    // Tested first, so a request for the floating size gets it even while the bar is docked.
    if (IsFloating() || (dwMode & LM_MRUWIDTH) != 0)
        return m_sizeFloat;
    // A request about docking made before the bar has a docked side cannot be fitted to a row and
    // falls through to the fixed layout.
    if ((dwMode & (LM_HORZDOCK | LM_VERTDOCK)) != 0 && DockedSide() != 0)
    {
        if (dwMode & LM_HORZDOCK)
            return CSize(FittedLength(TRUE), m_sizeHorz.cy);
        return CSize(m_sizeVert.cx, FittedLength(FALSE));
    }
    return CalcFixedLayout((dwMode & LM_STRETCH) != 0, (dwMode & LM_HORZ) != 0);
}

// The edge faces the middle of the frame, where dragging changes the thickness: a bar docked at
// the bottom has it on top. A floating bar gets an empty rectangle.
CRect ADockingBar::InnerEdgeRect(const CRect& rc) const
{
    switch (DockedSide())
    {
    case CBRS_ALIGN_BOTTOM:
        return CRect(rc.left, rc.top, rc.right, rc.top + kEdge);
    case CBRS_ALIGN_TOP:
        return CRect(rc.left, rc.bottom - kEdge, rc.right, rc.bottom);
    case CBRS_ALIGN_LEFT:
        return CRect(rc.right - kEdge, rc.top, rc.right, rc.bottom);
    case CBRS_ALIGN_RIGHT:
        return CRect(rc.left, rc.top, rc.left + kEdge, rc.bottom);
    default:
        return CRect(0, 0, 0, 0);
    }
}

CRect ADockingBar::TrailingEdgeRect(const CRect& rc) const
{
    if (NextInRow() == nullptr)
        return CRect(0, 0, 0, 0);
    if (IsHorzDocked())
        return CRect(rc.right - kEdge, rc.top, rc.right, rc.bottom);
    return CRect(rc.left, rc.bottom - kEdge, rc.right, rc.bottom);
}

namespace
{
// rect without the strip edge, which lies on one of its sides.
void CutStrip(CRect& rect, const CRect& edge)
{
    // An empty strip stands for a part the bar does not have at present.
    if (edge.IsRectEmpty())
        return;
    if (edge.Width() == rect.Width())
    {
        if (edge.top <= rect.top)
            rect.top = edge.bottom;
        else
            rect.bottom = edge.top;
    }
    else if (edge.left <= rect.left)
        rect.left = edge.right;
    else
        rect.right = edge.left;
}
} // namespace

// Empty unless docked. The minimum keeps the gripper within the bar when the bar is narrower than
// kGripper.
CRect ADockingBar::GripperRect(const CRect& rectClient) const
{
    if (DockedSide() == 0)
        return CRect(0, 0, 0, 0);
    CRect rect(rectClient);
    CutStrip(rect, InnerEdgeRect(rectClient));
    CutStrip(rect, TrailingEdgeRect(rectClient));
    // Across a top or bottom row the gripper stands at the bar's start; in a column it lies on top.
    if (IsHorzDocked())
        rect.right = std::min<LONG>(rect.right, rect.left + kGripper);
    else
        rect.bottom = std::min<LONG>(rect.bottom, rect.top + kGripper);
    return rect;
}

CRect ADockingBar::GetCloseButtonRect() const
{
    if (!m_hWnd)
        return CRect(0, 0, 0, 0);
    CRect rectClient;
    GetClientRect(&rectClient);
    const CRect rect = GripperRect(rectClient);
    if (rect.IsRectEmpty())
        return rect;
    if (IsHorzDocked())
    {
        // Centred across the strip: (18 - 12) / 2 leaves 3 pixels on both sides, the same as the
        // fixed distance from the top.
        const int x = rect.left + (rect.Width() - kCloseButton) / 2;
        return CRect(x, rect.top + 3, x + kCloseButton, rect.top + 3 + kCloseButton);
    }
    const int y = rect.top + (rect.Height() - kCloseButton) / 2;
    return CRect(rect.right - 3 - kCloseButton, y, rect.right - 3, y + kCloseButton);
}

// Turns the client rectangle into the content's place. For a bottom bar of 400 by 150 that is last
// in its row, the inner edge moves the top to 5, the gripper moves the left to 18, and the padding
// leaves (20, 7) to (398, 148). A floating bar loses only the padding.
void ADockingBar::CalcInsideRect(CRect& rect, BOOL) const
{
    const CRect rectClient(rect);
    CutStrip(rect, InnerEdgeRect(rectClient));
    CutStrip(rect, TrailingEdgeRect(rectClient));
    CutStrip(rect, GripperRect(rectClient));
    rect.DeflateRect(kPadding, kPadding);
    // A very small bar would otherwise yield a negative width or height.
    rect.right = std::max(rect.left, rect.right);
    rect.bottom = std::max(rect.top, rect.bottom);
}

ADockingBar::HitPart ADockingBar::HitTest(CPoint point) const
{
    if (!m_hWnd)
        return hitNone;
    CRect rectClient;
    GetClientRect(&rectClient);
    // The inner edge wins in the corner where both edges overlap.
    if (InnerEdgeRect(rectClient).PtInRect(point))
        return hitInner;
    if (TrailingEdgeRect(rectClient).PtInRect(point))
        return hitTrailing;
    return hitNone;
}

void ADockingBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    UpdateChildControls(pTarget, bDisableIfNoHndler);
}

// Null is accepted and leaves nothing to place. Only the pointer is stored here, so the window
// must stay valid while it is set.
void ADockingBar::SetContentWindow(CWnd* pContent)
{
    m_pContent = pContent;
    RepositionContent();
}

void ADockingBar::RepositionContent()
{
    // Either window may not exist yet; OnSize places the content later.
    if (m_pContent == nullptr || !m_pContent->GetSafeHwnd() || !m_hWnd)
        return;
    CRect rect;
    GetClientRect(&rect);
    CalcInsideRect(rect, IsHorzDocked());
    CRect rectOld;
    // GetWindowRect answers in screen coordinates, which must become the bar's own before the
    // comparison. An unchanged place then causes no move.
    m_pContent->GetWindowRect(&rectOld);
    ScreenToClient(&rectOld);
    if (rectOld != rect)
        m_pContent->MoveWindow(&rect);
}

void ADockingBar::OnSize(UINT nType, int cx, int cy)
{
    CControlBar::OnSize(nType, cx, cy);
    RepositionContent();
    Invalidate();
}

// The caller's font is replaced only after the new one exists, so FALSE leaves it as it was.
BOOL ADockingBar::CreatePreferenceFont(CFont& font)
{
    ATarvikAppServices* pApp = TarvikApp();
    APreferenceStore* pStore = pApp ? pApp->GetPreferenceStore() : nullptr;
    if (pStore == nullptr)
        return FALSE;
    const APreferenceSettings& settings = pStore->GetSettings();
    CFont made;
    // CreatePointFont counts in tenths of a point: a setting of "9" becomes 90.
    if (!made.CreatePointFont(std::atoi(settings.m_sOutputWindowFontHeight) * 10,
                              settings.m_sOutputWindowFontType))
        return FALSE;
    // Attach does not free an earlier handle, so it goes first.
    if (font.GetSafeHandle())
        font.DeleteObject();
    // Detach keeps the destructor of the local font from deleting the handle just handed over.
    font.Attach(made.Detach());
    return TRUE;
}

// Expects a list without columns: insertion starts at index 0 and would push existing ones to the
// right. The order in columns becomes the column index.
void ADockingBar::SetUpReportList(CListCtrl& list, std::initializer_list<ReportColumn> columns)
{
    list.ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_LABELTIP | LVS_EX_FULLROWSELECT |
                          LVS_EX_HEADERDRAGDROP | LVS_EX_GRIDLINES);
    int nColumn = 0;
    for (const ReportColumn& column : columns)
        list.InsertColumn(nColumn++, column.strTitle, LVCFMT_LEFT, column.nWidth);
}

CString ADockingBar::Text(UINT nID, const char* pszFallback)
{
    CString text;
    if (!text.LoadString(nID))
        text = pszFallback;
    return text;
}

void ADockingBar::TrackDeleteMenu(CWnd* pOwner, CPoint point, UINT nDelete, UINT nDeleteAll)
{
    // WM_CONTEXTMENU reports (-1, -1) when the menu was called from the keyboard, so the cursor's
    // place is used. Other points must be screen coordinates.
    if (point.x == -1 && point.y == -1)
        ::GetCursorPos(&point);
    AMenu menu;
    menu.CreatePopupMenu();
    menu.AppendCommand(nDelete, 761);
    menu.AppendCommand(nDeleteAll, 762);
    menu.TrackPopupMenu(TPM_LEFTBUTTON, point.x, point.y, pOwner);
}
