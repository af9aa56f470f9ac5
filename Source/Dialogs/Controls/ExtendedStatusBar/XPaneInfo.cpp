// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: XPaneInfo, the look of one status-bar pane.
#include "Dialogs/Controls/ExtendedStatusBar/XPaneInfo.h"

#include "Dialogs/Controls/ExtendedStatusBar/XStatusBar.h"

#include "ui/CGdiObject.h"
#include "ui/CProgressCtrl.h"
#include "ui/CommCtrl.h"
#include "ui/SystemMetrics.h"

// Holds a pane's colours, texts, font and mode, and owns the progress control that the progress
// kind needs. SetMode makes or destroys that control; copying and destruction go through the same
// helpers, so two panes never share one.
IMPLEMENT_DYNAMIC(XPaneInfo, CObject)

namespace
{
COLORREF HalvedMenuColour()
{
    // Each byte is halved separately, so no bit spills into its neighbour: 240 becomes 120.
    const COLORREF cr = ::GetSysColor(COLOR_MENU);
    return RGB(GetRValue(cr) / 2, GetGValue(cr) / 2, GetBValue(cr) / 2);
}
} // namespace

XPaneInfo::XPaneInfo()
{
    m_crBk[0] = m_crBk[1] = ::GetSysColor(COLOR_MENU);
    m_crFg[1] = ::GetSysColor(COLOR_MENUTEXT);
    m_crFg[0] = HalvedMenuColour();
    ::GetObject(::GetStockObject(ANSI_VAR_FONT), sizeof(LOGFONT), &m_logFont);
}

XPaneInfo::XPaneInfo(const XPaneInfo& other) : CObject()
{
    CopyFrom(other);
}

XPaneInfo& XPaneInfo::operator=(const XPaneInfo& other)
{
    // Assigning a pane to itself must not reach the deletion below, which would lose its progress
    // control.
    if (this != &other)
    {
        DeleteProgressCtrl();
        CopyFrom(other);
    }
    return *this;
}

XPaneInfo::~XPaneInfo()
{
    DeleteProgressCtrl();
}

// Leaves out m_pProgress, because two owners would delete the same control.
void XPaneInfo::CopyFrom(const XPaneInfo& other)
{
    for (int i = 0; i < 2; ++i)
    {
        m_crFg[i] = other.m_crFg[i];
        m_crBk[i] = other.m_crBk[i];
        m_strText[i] = other.m_strText[i];
    }
    m_logFont = other.m_logFont;
    m_dwMode = other.m_dwMode;
    m_nHOffset = other.m_nHOffset;
    m_nVOffset = other.m_nVOffset;
}

void XPaneInfo::DeleteProgressCtrl()
{
    if (m_pProgress == nullptr)
        return;
    // The window goes first, while its C++ object still exists.
    if (m_pProgress->GetSafeHwnd() != nullptr)
        m_pProgress->DestroyWindow();
    delete m_pProgress;
    m_pProgress = nullptr;
}

void XPaneInfo::SetFgColor(COLORREF crEnabled, COLORREF crDisabled)
{
    m_crFg[1] = crEnabled;
    m_crFg[0] = crDisabled == static_cast<COLORREF>(-1) ? HalvedMenuColour() : crDisabled;
}

void XPaneInfo::SetBkColor(COLORREF crEnabled, COLORREF crDisabled)
{
    m_crBk[1] = crEnabled;
    m_crBk[0] = crDisabled == static_cast<COLORREF>(-1) ? ::GetSysColor(COLOR_MENU) : crDisabled;
}

void XPaneInfo::SetText(LPCTSTR lpszEnabled, LPCTSTR lpszDisabled)
{
    m_strText[1] = lpszEnabled;
    m_strText[0] = lpszDisabled;
}

void XPaneInfo::SetMode(DWORD dwMode)
{
    m_dwMode = dwMode;
    // Only the kind bits decide: 0x40800000, smooth progress, masks to 0x800000.
    if ((dwMode & PaneModeKindMask) != PaneModeProgress)
    {
        DeleteProgressCtrl();
        return;
    }
    XStatusBar* pBar = XStatusBar::GetCurrent();
    // An existing control is kept, even if the smooth flag changed. Without a status bar window
    // the mode is stored but no control is made; a later SetMode call can make it.
    if (m_pProgress != nullptr || pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return;
    DWORD dwStyle = WS_CHILD | WS_VISIBLE;
    if (dwMode & PaneModeSmooth)
        dwStyle |= PBS_SMOOTH;
    m_pProgress = new CProgressCtrl;
    // The bar moves the control into its pane when it paints.
    if (!m_pProgress->Create(dwStyle, CRect(0, 0, 0, 0), pBar, 1))
        DeleteProgressCtrl();
}
