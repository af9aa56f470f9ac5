// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CFormView — a view filled from a dialog template, with the dialog keyboard and
// data exchange (see CFormView.h).
#include "ui/CFormView.h"

#include "core/Diagnostics.h"
#include "ui/CFrameWnd.h"
#include "ui/CResourceScript.h"
#include "ui/WinDialog.h"
#include "ui/WindowFunctions.h"

IMPLEMENT_DYNAMIC(CFormView, CScrollView)

BEGIN_MESSAGE_MAP(CFormView, CScrollView)
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CFormView::CFormView(LPCTSTR lpszTemplateName)
{
    if (IS_INTRESOURCE(lpszTemplateName))
        m_lpszTemplateName = lpszTemplateName;
    else
    {
        m_strTemplateName = lpszTemplateName ? lpszTemplateName : "";
        m_lpszTemplateName = m_strTemplateName;
    }
}

CFormView::CFormView(UINT nIDTemplate) : m_lpszTemplateName(MAKEINTRESOURCE(nIDTemplate)) {}

BOOL CFormView::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, UINT nID, void* pContext)
{
    CResourceScript::Dialog tmpl;
    if (!m_lpszTemplateName || !AfxFindDialogResource(m_lpszTemplateName, tmpl))
    {
        TRACE("CFormView: no dialog template for the form\n");
        PostNcDestroy(); // as a view that failed to be made
        return FALSE;
    }
    if (!CScrollView::Create(lpszClassName, lpszWindowName, dwStyle | WS_CLIPCHILDREN, rect, pParentWnd, nID,
                             pContext))
        return FALSE;
    const HWND hWnd = m_hWnd;
    HFONT hFont = AfxGetDialogTemplateFont(tmpl);
    AfxSetDialogFont(hWnd, hFont);
    if (!AfxCreateDlgItems(hWnd, tmpl, hFont))
    {
        TRACE("CFormView: the form's controls could not be made\n");
        ::DestroyWindow(hWnd); // deletes this view
        return FALSE;
    }
    // The drawing is the template's area.
    RECT size = {0, 0, tmpl.cx, tmpl.cy};
    ::MapDialogRect(hWnd, &size);
    SetScrollSizes(MM_TEXT, CSize(size.right, size.bottom));
    return TRUE;
}

void CFormView::OnInitialUpdate()
{
    if (!UpdateData(FALSE))
        TRACE("CFormView: UpdateData failed during the initial update\n");
    CScrollView::OnInitialUpdate();
}

void CFormView::OnDraw(CDC*) {}

BOOL CFormView::PreTranslateMessage(MSG* pMsg)
{
    if (CScrollView::PreTranslateMessage(pMsg))
        return TRUE;
    // The dialog keyboard would eat the frames' accelerators: the frames go first.
    for (CFrameWnd* pFrame = GetParentFrame(); pFrame; pFrame = pFrame->GetParentFrame())
    {
        if (pFrame->PreTranslateMessage(pMsg))
            return TRUE;
    }
    if (!::GetWindow(m_hWnd, GW_CHILD))
        return FALSE; // an empty form has no dialog keyboard
    if ((pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST) &&
        (pMsg->message < WM_MOUSEFIRST || pMsg->message > WM_MOUSELAST))
        return FALSE;
    // Only the form's own messages and those of its controls.
    if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd))
        return FALSE;
    return IsDialogMessage(pMsg);
}

void CFormView::saveFocusControl()
{
    const HWND hWndFocus = ::GetFocus();
    if (hWndFocus && ::IsChild(m_hWnd, hWndFocus))
        m_hWndFocus = hWndFocus;
}

void CFormView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    if (!bActivate)
        saveFocusControl();
    CScrollView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

void CFormView::OnSetFocus(CWnd* pOldWnd)
{
    // The focus goes on to a control: the one used last, else the first tab stop.
    if (m_hWndFocus && ::IsWindow(m_hWndFocus) && ::IsChild(m_hWnd, m_hWndFocus))
    {
        ::SetFocus(m_hWndFocus);
        return;
    }
    if (HWND hFirst = ::GetNextDlgTabItem(m_hWnd, nullptr, FALSE))
    {
        ::SetFocus(hFirst);
        return;
    }
    CScrollView::OnSetFocus(pOldWnd);
}
