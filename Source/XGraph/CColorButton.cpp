// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CColorButton, the colour swatch button with its popup (see the header).
#include "XGraph/CColorButton.h"

#include "ui/CBrush.h"
#include "ui/CDC.h"
#include "ui/CDataExchange.h"
#include "ui/CPen.h"
#include "ui/SystemMetrics.h"

namespace
{
// The drop-down arrow: 4 pixels wide, 2 high.
constexpr int kArrowWidth = 4;
constexpr int kArrowHeight = 2;
} // namespace

IMPLEMENT_DYNCREATE(CColorButton, CButton)

BEGIN_MESSAGE_MAP(CColorButton, CButton)
ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
ON_MESSAGE(MSG_COLOUR_CHOSEN, OnSelEndOK)
ON_MESSAGE(MSG_COLOUR_CANCELLED, OnSelEndCancel)
ON_MESSAGE(MSG_COLOUR_CHANGED, OnSelChange)
ON_MESSAGE(BM_SETSTYLE, OnSetStyle)
END_MESSAGE_MAP()

CColorButton::CColorButton() : m_crDefaultColour(::GetSysColor(COLOR_APPWORKSPACE)) {}

CColorButton::~CColorButton() = default;

void CColorButton::SetColour(COLORREF crColour)
{
    // The colour is stored even without a window, so pages can set it early.
    m_crColour = crColour;
    if (GetSafeHwnd())
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CColorButton::PreSubclassWindow()
{
    ModifyStyle(0, BS_OWNERDRAW);
    CButton::PreSubclassWindow();
}

BOOL CColorButton::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= BS_OWNERDRAW;
    return CButton::PreCreateWindow(cs);
}

void CColorButton::NotifyParent(UINT message, COLORREF crColour)
{
    // SendMessage returns only after the parent has handled the news, so the notifications of one
    // event reach it strictly in the order they are sent here.
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(message, crColour, GetDlgCtrlID());
}

BOOL CColorButton::OnClicked()
{
    // Set before the popup is made, so that a repaint in between already draws the button pressed;
    // it is taken back if the popup gets no window.
    m_bPopupActive = TRUE;
    CRect rect;
    GetWindowRect(&rect);
    // Screen coordinates: the popup is placed at the button's lower left corner. Once it has a
    // window it is not deleted here.
    auto* pPopup = new CColourPopup(CPoint(rect.left, rect.bottom), GetColour(), this, m_strDefaultText,
                                    m_strCustomText);
    if (!pPopup->GetSafeHwnd())
    {
        // Without its window the popup is not its own owner.
        delete pPopup;
        m_bPopupActive = FALSE;
        return TRUE;
    }
    NotifyParent(MSG_COLOUR_DROPDOWN, GetColour());
    return TRUE; // the click is the button's own: the parent gets no command
}

LRESULT CColorButton::OnSelEndOK(WPARAM wParam, LPARAM)
{
    const auto crNew = static_cast<COLORREF>(wParam);
    // Cleared before SetColour, which redraws at once: DrawItem would otherwise still paint the
    // button pressed.
    m_bPopupActive = FALSE;
    // Read before SetColour replaces it. A change from red to blue sends close-up, chosen and
    // changed. With tracking on, highlighting blue has already set and reported it, so old and new
    // are equal here and the last message is left out.
    const COLORREF crOld = GetColour();
    SetColour(crNew);
    NotifyParent(MSG_COLOUR_CLOSEUP, crNew);
    NotifyParent(MSG_COLOUR_CHOSEN, crNew);
    if (crNew != crOld)
        NotifyParent(MSG_COLOUR_CHANGED, crNew);
    return TRUE;
}

LRESULT CColorButton::OnSelEndCancel(WPARAM wParam, LPARAM)
{
    const auto crColour = static_cast<COLORREF>(wParam);
    m_bPopupActive = FALSE;
    // Takes the colour that came with the cancel message, replacing whatever tracking may have set
    // meanwhile. No MSG_COLOUR_CHANGED follows.
    SetColour(crColour);
    NotifyParent(MSG_COLOUR_CLOSEUP, crColour);
    NotifyParent(MSG_COLOUR_CANCELLED, crColour);
    return TRUE;
}

LRESULT CColorButton::OnSelChange(WPARAM wParam, LPARAM)
{
    const auto crColour = static_cast<COLORREF>(wParam);
    // Without tracking GetColour still returns the old colour while the parent is told of the
    // highlighted one, so a parent wanting the latter must take it from wParam.
    if (m_bTrackSelection)
        SetColour(crColour);
    NotifyParent(MSG_COLOUR_CHANGED, crColour);
    return TRUE;
}

LRESULT CColorButton::OnSetStyle(WPARAM wParam, LPARAM lParam)
{
    // The dialog manager gives a focused push button the default look by its style; this button
    // keeps drawing itself.
    return DefWindowProc(BM_SETSTYLE, (wParam & ~BS_TYPEMASK) | BS_OWNERDRAW, lParam);
}

void CColorButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (!pDC)
        return;
    UINT state = lpDrawItemStruct->itemState;
    CRect rect = lpDrawItemStruct->rcItem;
    // While the popup is open the button stays pressed.
    if (m_bPopupActive)
        state |= ODS_SELECTED | ODS_FOCUS;
    const bool bDisabled = (state & ODS_DISABLED) != 0;

    UINT nFrame = DFCS_BUTTONPUSH | DFCS_ADJUSTRECT;
    if (state & ODS_SELECTED)
        nFrame |= DFCS_PUSHED;
    if (bDisabled)
        nFrame |= DFCS_INACTIVE;
    // DFCS_ADJUSTRECT shrinks rect to the inside of the frame, and all later drawing is laid out
    // in what remains.
    pDC->DrawFrameControl(&rect, DFC_BUTTON, nFrame);
    // Moves the contents one pixel right and down, so they appear pressed in with the frame.
    if (state & ODS_SELECTED)
        rect.OffsetRect(1, 1);
    if (state & ODS_FOCUS)
    {
        const CRect focus(rect.left, rect.top, rect.right - 1, rect.bottom);
        pDC->DrawFocusRect(&focus);
    }
    const int cxEdge = ::GetSystemMetrics(SM_CXEDGE);
    const int cyEdge = ::GetSystemMetrics(SM_CYEDGE);
    rect.DeflateRect(cxEdge, cyEdge);

    // The arrow, pointing down, vertically centred.
    const int nLeft = rect.right - kArrowWidth - cxEdge / 2;
    // With rect.right 60, top 4, bottom 20 and an edge width of 2, nLeft is 60 - 4 - 1 = 55 and
    // nMiddle is 12, giving the points (55, 11), (59, 11) and (57, 13).
    const int nMiddle = (rect.top + rect.bottom) / 2;
    const POINT arrow[3] = {{nLeft, nMiddle - kArrowHeight / 2},
                            {nLeft + kArrowWidth, nMiddle - kArrowHeight / 2},
                            {nLeft + kArrowWidth / 2, nMiddle + kArrowHeight / 2}};
    const COLORREF crArrow = bDisabled ? ::GetSysColor(COLOR_GRAYTEXT) : RGB(0, 0, 0);
    {
        // The inner block ends the life of the pen and brush; the old objects must be selected
        // back before that, as a GDI object should not be deleted while selected.
        CPen pen(PS_SOLID, 1, crArrow);
        CBrush brush(crArrow);
        CPen* pOldPen = pDC->SelectObject(&pen);
        CBrush* pOldBrush = pDC->SelectObject(&brush);
        const int nOldFill = pDC->SetPolyFillMode(WINDING);
        pDC->Polygon(arrow, 3);
        pDC->SetPolyFillMode(nOldFill);
        pDC->SelectObject(pOldBrush);
        pDC->SelectObject(pOldPen);
    }

    // The etched line before the arrow, then the swatch.
    rect.right = nLeft - cxEdge / 2;
    pDC->DrawEdge(&rect, EDGE_ETCHED, BF_RIGHT);
    // Leaves a gap after the line: in the example above the line's right side is at 54 and the
    // swatch ends at 49.
    rect.right -= 2 * cxEdge + 1;
    // A disabled button shows no swatch, just the frame, the line and a grey arrow.
    if (!bDisabled)
    {
        pDC->FillSolidRect(&rect, m_crColour == CLR_DEFAULT ? m_crDefaultColour : m_crColour);
        CBrush black(RGB(0, 0, 0));
        pDC->FrameRect(&rect, &black);
    }
}

void ExchangeColourButton(CDataExchange* pDX, int nIDC, COLORREF& crColour)
{
    const HWND hWnd = pDX->PrepareCtrl(nIDC);
    // Looks only among windows attached to a lasting object, so the button must be subclassed
    // before this exchange. For any other control the cast gives null and crColour stays as it
    // was.
    auto* pButton = dynamic_cast<CColorButton*>(CWnd::FromHandlePermanent(hWnd));
    if (!pButton)
        return;
    if (pDX->m_bSaveAndValidate)
        crColour = pButton->GetColour();
    else
        pButton->SetColour(crColour);
}
