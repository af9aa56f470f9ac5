// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: ToolTipButton, the flat button with a tool tip (see ToolTipButton.h).
#include "Dialogs/Controls/ToolTipButton.h"

ToolTipButton::ToolTipButton() = default;

ToolTipButton::~ToolTipButton() = default;

void ToolTipButton::SetToolTipText(LPCTSTR lpszText)
{
    m_strToolTip = lpszText ? lpszText : "";
    if (m_toolTip.GetSafeHwnd())
        m_toolTip.UpdateTipText(m_strToolTip, this);
}

BOOL ToolTipButton::PreTranslateMessage(MSG* pMsg)
{
    if (!m_toolTip.GetSafeHwnd() && m_hWnd)
    {
        m_toolTip.Create(this);
        CString text = m_strToolTip;
        if (text.IsEmpty())
            GetWindowText(text);
        m_toolTip.AddTool(this, text);
        m_toolTip.Activate(TRUE);
    }
    if (m_toolTip.GetSafeHwnd())
        m_toolTip.RelayEvent(pMsg);
    return CMacButton::PreTranslateMessage(pMsg);
}
