// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CDialogBar — a control bar made from a dialog template (see CDialogBar.h).
#include "ui/CDialogBar.h"

#include "core/Diagnostics.h"
#include "ui/CResourceScript.h"
#include "ui/dialog/DialogState_p.h"
#include "ui/WinDialog.h"

// Builds a control bar from a dialog template: Create turns the template's size into pixels, makes
// the bar's window and fills it with the template's controls, and the stored size then serves as
// the bar's fixed layout.
IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

CDialogBar::CDialogBar()
{
    SetBorders(0, 0, 0, 0);
}

CDialogBar::~CDialogBar() = default;

BOOL CDialogBar::Create(CWnd* pParentWnd, LPCTSTR lpszTemplateName, UINT nStyle, UINT nID)
{
    SOFT_ASSERT(pParentWnd, return FALSE);
    CResourceScript::Dialog tmpl;
    if (!AfxFindDialogResource(lpszTemplateName, tmpl))
    {
        TRACE("CDialogBar: no dialog template\n");
        return FALSE;
    }
    const HFONT hFont = AfxGetDialogTemplateFont(tmpl);
    SIZE units = {0, 0};
    if (!AfxGetDialogBaseUnits(hFont, &units))
        return FALSE;
    // Template sizes count quarters of the base width and eighths of the base height: with base
    // units of 6 by 13, a template of 100 by 40 becomes 150 by 65 pixels.
    m_sizeDefault =
        CSize(tarvik::ui::DialogMulDiv(tmpl.cx, units.cx, 4), tarvik::ui::DialogMulDiv(tmpl.cy, units.cy, 8));
    m_dwStyle = nStyle & CBRS_ALL;
    // The bar is a plain child whatever the template says; it shows unless the caller hides it.
    const DWORD dwStyle = (nStyle & ~CBRS_ALL) | WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
    if (!CWnd::CreateEx(tmpl.dwExStyle | WS_EX_CONTROLPARENT, nullptr, tmpl.strCaption, dwStyle,
                        CRect(CPoint(0, 0), m_sizeDefault), pParentWnd, nID))
        return FALSE;
    AfxSetDialogFont(m_hWnd, hFont);
    if (!AfxCreateDlgItems(m_hWnd, tmpl, hFont))
    {
        // A bar with only some of its controls is not left behind.
        DestroyWindow();
        return FALSE;
    }
    // Has to follow the creation, since the helper does nothing without a window.
    SetBarStyleHelper(m_dwStyle);
    return TRUE;
}

CSize CDialogBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    if (bStretch)
        return bHorz ? CSize(32767, m_sizeDefault.cy) : CSize(m_sizeDefault.cx, 32767);
    return m_sizeDefault;
}

void CDialogBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    UpdateChildControls(pTarget, bDisableIfNoHndler);
}

BOOL CDialogBar::PreTranslateMessage(MSG* pMsg)
{
    // Only keys meant for a control inside the bar get dialog handling, such as Tab moving the
    // focus.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && ::IsChild(m_hWnd, pMsg->hwnd) &&
        ::IsDialogMessage(m_hWnd, pMsg))
        return TRUE;
    return CControlBar::PreTranslateMessage(pMsg);
}
