// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Debugger bars: CallstackTree, the call-stack bar (see the header).
#include "DockableWindow/CallstackTree.h"

// Hosts the backtrace tree in a docking bar: Create builds the bar first, as the tree's parent
// window, then the tree and its font. The tree stays empty until Refresh is called with a thread.
IMPLEMENT_DYNAMIC(CallstackTree, ADockingBar)

CallstackTree::CallstackTree() : m_pFont(new CFont) {}

CallstackTree::~CallstackTree()
{
    // The bar owns the font; setting it on the tree does not hand it over.
    delete m_pFont;
}

BOOL CallstackTree::Create(LPCTSTR lpszTitle, CWnd* pParentWnd, CSize sizeDefault, UINT nID, DWORD dwStyle)
{
    if (!ADockingBar::Create(lpszTitle, pParentWnd, sizeDefault, nID, dwStyle))
        return FALSE;
    if (!m_wndTree.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | TVS_HASBUTTONS | TVS_HASLINES |
                              TVS_EDITLABELS | TVS_SHOWSELALWAYS,
                          CRect(0, 0, 440, 220), this, kIdControl))
        return FALSE;
    SetContentWindow(&m_wndTree);
    UpdateFont();
    m_wndTree.ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    return TRUE;
}

void CallstackTree::UpdateFont()
{
    // Before the tree has a window, only the font is made.
    if (CreatePreferenceFont(*m_pFont) && m_wndTree.GetSafeHwnd())
        m_wndTree.SetFont(m_pFont, TRUE);
}

void CallstackTree::Refresh(AOracleDebuggerDebug* pThread)
{
    m_wndTree.Refresh(pThread);
}
