// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: XPaneText, a text shown in a status-bar pane for a scope.
#include "Dialogs/Controls/ExtendedStatusBar/XPaneText.h"

#include "Dialogs/Controls/ExtendedStatusBar/XStatusBar.h"

#include "core/Diagnostics.h"

XPaneText::XPaneText(LPCTSTR lpszText, int nPane, XStatusBar* pBar)
    : m_pBar(pBar != nullptr ? pBar : XStatusBar::GetCurrent()), m_nPane(nPane)
{
    ASSERT(m_pBar != nullptr);
    m_pBar->SavePane(nPane);
    XPaneInfo& info = m_pBar->GetXPaneInfo(nPane);
    info.SetMode((info.GetMode() & PaneModeFormatMask) | PaneModeText);
    info.SetFgColor(info.GetFgColor(TRUE), info.GetFgColor(TRUE));
    info.SetBkColor(info.GetBkColor(TRUE), info.GetBkColor(TRUE));
    info.SetText(lpszText, lpszText);
    if (m_pBar->GetSafeHwnd() != nullptr)
        m_pBar->Invalidate(FALSE);
}

XPaneText::~XPaneText()
{
    m_pBar->RestorePane(m_nPane);
}
